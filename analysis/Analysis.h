#pragma once

#include "analysis/AnalysisResult.h"

#include <QDateTime>

class CPeriod;

// Runs analysis `kind` over the entries of `period` as it stands at `now`.
AnalysisResult RunAnalysis(int kind, const CPeriod& period, const QDateTime& now);
