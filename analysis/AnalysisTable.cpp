#include "analysis/AnalysisTable.h"

#include "analysis/AnalysisCells.h"
#include "analysis/AnalysisKinds.h"
#include "data/CsvWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

AnalysisTable AnalysisTableOf(int kind, const AnalysisResult& result) {
    AnalysisTable table;
    table.count = result.countLabel;
    table.total = result.durationLabel;
    const ListColumns columns = ListColumnsOf(AnalysisKindOf(kind).columnSet, 0, result.stepHeadings);
    QList<int> shown;
    for (int i = 0; i < int(columns.columns.size()); ++i) {
        const ListColumn& column = columns.columns[size_t(i)];
        if (!column.IsShown())
            continue;
        shown << i;
        table.headings << column.heading;
        table.rightAligned << column.rightAligned;
    }
    table.rows.reserve(result.rows.size());
    for (const AnalysisRow& row : result.rows) {
        QStringList cells;
        for (const int column : shown) cells << AnalysisCellText(kind, row, column);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

QByteArray AnalysisCsv(const AnalysisTable& table) {
    QString csv = CsvRecord(table.headings);
    for (const QStringList& row : table.rows) csv += CsvRecord(row);
    return csv.toUtf8();
}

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
