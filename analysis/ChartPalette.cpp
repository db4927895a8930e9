/*
 * Looks up an entry's colour in a fixed table, wrapping the index at both ends.
 */
#include "analysis/ChartPalette.h"

ChartColor ChartPalette(int index) {
    static const ChartColor colors[kChartPaletteSize] = {
        {255, 0, 0},     {0, 204, 0},     {0, 0, 255},   {255, 153, 51}, {51, 204, 255},
        {153, 0, 255},   {255, 0, 255},   {165, 0, 33},  {0, 0, 0},      {204, 204, 0},
        {192, 192, 192}, {255, 153, 153}, {153, 0, 153}, {0, 128, 0},    {255, 51, 153},
        {51, 153, 255},  {0, 204, 153},   {204, 0, 255}, {0, 153, 204},  {214, 0, 147},
    };
    // The remainder keeps the index's sign, so 23 gives 3 while -1 stays -1 and needs the table
    // size added to become 19.
    const int wrapped = index % kChartPaletteSize;
    return colors[wrapped < 0 ? wrapped + kChartPaletteSize : wrapped];
}
