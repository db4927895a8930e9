#pragma once

#include "analysis/AnalysisResult.h"

#include <QDateTime>

// The targets: every role, key person and category with a target, the roles first, each in list
// order under a line that names its kind, with its target, the minutes done in the current week
// (Sunday to Saturday) or month at `now`, whatever the period, the balance and the share done.
AnalysisResult RunTargetAnalysis(int kind, const QDateTime& now);
