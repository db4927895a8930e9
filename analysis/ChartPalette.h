#pragma once

#include "analysis/ChartDevice.h"

// The colour of chart entry `index` (also its legend swatch and label). The table holds twenty
// colours; later entries take it again from its start.
ChartColor ChartPalette(int index);

constexpr int kChartPaletteSize = 20;
