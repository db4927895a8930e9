#pragma once

#include "analysis/AnalysisRecord.h"
#include "analysis/AnalysisResult.h"

#include <QDateTime>
#include <QString>

#include <vector>

class CAnalysisRecords;
class CPeriod;

// Kinds 10 to 15: each role's, key person's or category's priority beside the minute-weighted
// importance and urgency of its time, and the number of entries by status.
AnalysisResult RunAdvancedAnalysis(int kind, const CPeriod& period, const QDateTime& now);

// Appends the status line "  - <status>" (under a subcategory, with `parent` not -1:
// "      + <status>") with the item's number of entries of that status, when there are any.
void AddStatusRow(std::vector<AnalysisRow>& rows, const CAnalysisRecords& records, AnalysisBy by,
                  const QString& idText, int status, int64_t parent);
