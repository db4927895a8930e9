#pragma once

#include "ui/main/ColumnSet.h"

#include <QString>

// The sixteen analyses: 0 to 9 are the basic ones (totals and per-day averages, with a chart),
// 10 to 15 the advanced ones (priority against importance and urgency, counts by status).
constexpr int kBasicKindCount = 10;
constexpr int kAdvancedKindCount = 6;
constexpr int kAnalysisKindCount = kBasicKindCount + kAdvancedKindCount;

// The text under which the analysis dialog offers the kind.
QString AnalysisKindText(int kind);

// The title of the kind's chart; empty for the kinds without a chart (10 to 15).
QString AnalysisChartTitle(int kind);

// The main list's column set for the kind's table.
ColumnSet AnalysisColumnSet(int kind);

// True for the kinds that divide by the day count of the period (3, 4, 5, 8, 9).
bool IsAverageKind(int kind);
