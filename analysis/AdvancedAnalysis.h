#pragma once

#include "analysis/AnalysisResult.h"

#include <QDateTime>

class CPeriod;

// Kinds 10 to 15: each role's, key person's or category's priority beside the minute-weighted
// importance and urgency of its time, and the number of entries by status.
AnalysisResult RunAdvancedAnalysis(int kind, const CPeriod& period, const QDateTime& now);
