#pragma once

#include "analysis/AnalysisResult.h"

#include <QDateTime>

class CPeriod;

// The number of days the averages divide by: the days of the period up to `now`, counted from the
// earliest entry where the period reaches back further. 0 when there is no entry at all, and also
// when the period starts after it ends.
int CountAnalysisDays(const CPeriod& period, const QDateTime& now);

// Kinds 0 to 9: the minutes of the period's entries by role, key person, category (with its
// subcategories), importance or urgency level; totals or per-day averages.
AnalysisResult RunBasicAnalysis(int kind, const CPeriod& period, const QDateTime& now);
