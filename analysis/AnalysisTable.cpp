/*
 * Turns the rows of an analysis into a plain table of texts, with the headings and cells of the
 * shown columns only, and writes such a table as CSV or JSON.
 */
#include "analysis/AnalysisTable.h"

#include "analysis/AnalysisCells.h"
#include "analysis/AnalysisKinds.h"
#include "data/CsvWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

AnalysisTable AnalysisTableOf(int kind, const AnalysisResult& result) {
    return AnalysisTableOf(kind, result.rows, result.stepHeadings, result.countLabel, result.durationLabel);
}

// The rows must be those of `kind`, which decides both the columns and the field each cell is read
// from.
AnalysisTable AnalysisTableOf(int kind, const std::vector<AnalysisRow>& rows, const QStringList& steps,
                              const QString& count, const QString& total) {
    AnalysisTable table;
    table.count = count;
    table.total = total;
    const ListColumns columns = ListColumnsOf(AnalysisKindOf(kind).columnSet, 0, steps);
    // Keeps positions in the full column set, because AnalysisCellText counts hidden columns too:
    // with column 0 hidden, the first cell is still asked for as column 1.
    QList<int> shown;
    for (int i = 0; i < int(columns.columns.size()); ++i) {
        const ListColumn& column = columns.columns[size_t(i)];
        if (!column.IsShown())
            continue;
        shown << i;
        table.headings << column.heading;
        table.rightAligned << column.rightAligned;
    }
    table.rows.reserve(rows.size());
    for (const AnalysisRow& row : rows) {
        QStringList cells;
        for (const int column : shown) cells << AnalysisCellText(kind, row, column);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

// The heading record comes first; the count and total labels are left out.
QByteArray AnalysisCsv(const AnalysisTable& table) {
    QString csv = CsvRecord(table.headings);
    for (const QStringList& row : table.rows) csv += CsvRecord(row);
    return csv.toUtf8();
}

// Cells are written as JSON strings, figures included. QJsonObject sorts its keys, so the output
// does not follow the order given here.
QByteArray AnalysisJson(int kind, const AnalysisTable& table) {
    QJsonArray rows;
    for (const QStringList& row : table.rows) rows.append(QJsonArray::fromStringList(row));
    const QJsonObject object{{QStringLiteral("kind"), AnalysisKindName(kind)},
                             {QStringLiteral("columns"), QJsonArray::fromStringList(table.headings)},
                             {QStringLiteral("rows"), rows},
                             {QStringLiteral("count"), table.count},
                             {QStringLiteral("total"), table.total}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
