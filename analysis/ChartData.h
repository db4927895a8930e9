#pragma once

#include "analysis/AnalysisRow.h"

#include <QStringList>

#include <vector>

class CChart;

// Fills the chart's series from the lines of the Analysis list (their name, figure and type
// texts, and a trend's texts of its `steps`): each line with time becomes an entry, up to
// MaxGraphItems entries, the last of which folds every further line into "Others". False for the
// kinds without a chart (10 to 15), which leave the series as they are.
bool FillChartSeries(int kind, const std::vector<AnalysisRow>& rows, CChart& chart,
                     const QStringList& steps = {});
