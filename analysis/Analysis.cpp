#include "analysis/Analysis.h"

#include "analysis/AdvancedAnalysis.h"
#include "analysis/AnalysisKinds.h"
#include "analysis/BasicAnalysis.h"

AnalysisResult RunAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    if (kind < 0 || kind >= kAnalysisKindCount)
        return AnalysisResult();
    if (kind >= kBasicKindCount)
        return RunAdvancedAnalysis(kind, period, now);
    return RunBasicAnalysis(kind, period, now);
}
