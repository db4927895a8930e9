#pragma once

#include "analysis/AnalysisResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// What the Analysis list shows of a run: the headings and cells of the visible columns, exactly
// as the list has them, and the two labels below it.
struct AnalysisTable {
    QStringList headings;
    QList<bool> rightAligned;
    std::vector<QStringList> rows;
    QString count;
    QString total;
};

// The table of a run of analysis `kind` with the labels the list shows below it.
AnalysisTable AnalysisTableOf(int kind, const AnalysisResult& result);
// The same of rows kept from a run: its rows, a trend's step headings and the two labels.
AnalysisTable AnalysisTableOf(int kind, const std::vector<AnalysisRow>& rows, const QStringList& steps,
                              const QString& count, const QString& total);

// As CSV: a header of the headings, then the rows (RFC 4180, UTF-8).
QByteArray AnalysisCsv(const AnalysisTable& table);

// As JSON: an object with the kind's short name, the "columns" headings, the "rows" as arrays of
// cell texts, and the "count" and "total" labels.
QByteArray AnalysisJson(int kind, const AnalysisTable& table);
