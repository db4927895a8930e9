#include "analysis/Analysis.h"

#include "analysis/AdvancedAnalysis.h"
#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/BasicAnalysis.h"

AnalysisResult RunAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    if (!IsAnalysisKind(kind))
        return AnalysisResult();
    BeginAnalysisRun();
    AnalysisResult result = AnalysisKindOf(kind).IsAdvanced() ? RunAdvancedAnalysis(kind, period, now)
                                                              : RunBasicAnalysis(kind, period, now);
    result.databaseError = DatabaseUnusableInRun();
    return result;
}
