#pragma once

#include "analysis/AnalysisResult.h"

#include <QDateTime>

class CPeriod;

// A trend of weeks over more weeks than this is shown in months.
constexpr int kMostTrendWeeks = 104;

// The trend kinds: the minutes of each role, key person or category in each week (Sunday to
// Saturday) or calendar month of the period, the oldest first, and in the whole period. One line
// per item with time in the period, in list order. The weeks or months run from the period's first
// day (an open period's from its first entry) to its last, which is today or the last entry where
// the period reaches further.
AnalysisResult RunTrendAnalysis(int kind, const CPeriod& period, const QDateTime& now);
