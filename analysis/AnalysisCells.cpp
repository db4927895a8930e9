/*
 * Maps a column number to the field of a row that the kind shows there; id and name come first for
 * every kind, and columns past the last one give an empty text.
 */
#include "analysis/AnalysisCells.h"

#include "analysis/AnalysisKinds.h"

QString AnalysisCellText(int kind, const AnalysisRow& row, int column) {
    const AnalysisKindRow& kindRow = AnalysisKindOf(kind);
    if (column == 0)
        return kindRow.ByLevel() ? QStringLiteral("0") : row.id;
    if (column == 1)
        return row.name;
    if (kindRow.IsTrend()) {
        // Each week or month, then the total.
        const qsizetype step = column - 2;
        // With 3 steps, columns 2 to 4 are the steps, column 5 is the total and column 6 is empty.
        return step < row.steps.size() ? row.steps[step] : step == row.steps.size() ? row.figure : QString();
    }
    if (kindRow.IsTarget()) {
        const QString fields[] = {row.target, row.figure, row.balance, row.share, row.type};
        // The bound is tested before indexing: five fields fill columns 2 to 6.
        return column <= 6 ? fields[column - 2] : QString();
    }
    if (kindRow.figure == AnalysisFigure::Priority) {
        const bool typed = kindRow.columnSet == ColumnSet::PrioritiesWithType;
        const QString fields[] = {row.priority, row.figure, row.urgent, typed ? row.type : QString()};
        return column <= 5 ? fields[column - 2] : QString();
    }
    if (column == 2)
        return row.figure;
    const bool typed = kindRow.columnSet == ColumnSet::DurationsWithType;
    return column == 3 && typed ? row.type : QString();
}
