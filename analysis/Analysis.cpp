/*
 * Passes an analysis to the runner of its group, starting a fresh database run first and reading
 * afterwards whether that run found the database unusable.
 */
#include "analysis/Analysis.h"

#include "analysis/AdvancedAnalysis.h"
#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/BasicAnalysis.h"
#include "analysis/TargetAnalysis.h"
#include "analysis/TrendAnalysis.h"

AnalysisResult RunAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    if (!IsAnalysisKind(kind))
        return AnalysisResult();
    // Must come before any runner's queries: an unusable mark left by the last run would make them
    // all fail at once.
    BeginAnalysisRun();
    AnalysisResult result;
    switch (AnalysisKindOf(kind).Group()) {
        case AnalysisGroup::Basic:
            result = RunBasicAnalysis(kind, period, now);
            break;
        case AnalysisGroup::Advanced:
            result = RunAdvancedAnalysis(kind, period, now);
            break;
        case AnalysisGroup::Trends:
            result = AnalysisKindOf(kind).IsTarget() ? RunTargetAnalysis(kind, now)
                                                     : RunTrendAnalysis(kind, period, now);
            break;
    }
    // Still -1 unless the runner chose another kind to show.
    if (result.shownKind < 0)
        result.shownKind = kind;
    result.databaseError = DatabaseUnusableInRun();
    return result;
}
