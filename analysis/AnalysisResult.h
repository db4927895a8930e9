#pragma once

#include "analysis/AnalysisRow.h"
#include "data/model/ColumnSet.h"

#include <QString>
#include <QStringList>

#include <vector>

// What an analysis run leaves for the main view: the column set and rows of its table, the two
// totals labels, and whether the view must warn that the action cannot be processed.
struct AnalysisResult {
    ColumnSet columnSet = ColumnSet::Durations;
    std::vector<AnalysisRow> rows;
    QString countLabel;
    QString durationLabel;
    // Trends: the heading of each week or month, the oldest first; and the kind whose chart title
    // fits the steps shown (a trend of weeks over a long period is shown in months).
    QStringList stepHeadings;
    int shownKind = -1;
    bool cannotProcess = false;
    // A query found the database unusable (locked, unreadable, damaged): the view says so once.
    bool databaseError = false;
};
