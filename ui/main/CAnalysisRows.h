#pragma once

#include "analysis/AnalysisResult.h"
#include "analysis/AnalysisRow.h"
#include "analysis/AnalysisTable.h"
#include "ui/main/ListCells.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class CPeriod;

// The rows of the Analysis list: the table of the analysis last run, its cells as the kind shows
// them.
class CAnalysisRows final : public ListCells {
public:
    // Runs analysis `kind` over `period` as it stands at `now` and keeps its table's rows; the
    // result tells the rest (the column set, the totals labels' texts, what went wrong).
    AnalysisResult Fill(int kind, const CPeriod& period, const QDateTime& now);
    void Clear();

    int Count() const { return int(m_rows.size()); }
    const std::vector<AnalysisRow>& Rows() const { return m_rows; }
    // The texts of one column, top to bottom.
    QStringList ColumnTexts(int column) const;
    // A trend's heading of each week or month; and the kind whose chart title fits what the table
    // shows (a trend of weeks over a long period is shown in months).
    const QStringList& Steps() const { return m_steps; }
    int ChartKind() const { return m_chartKind; }
    // The visible columns' headings and cells and the two labels below the list, as the command
    // line's report writes them.
    AnalysisTable Table() const;

    QString CellText(int row, int column) const override;
    int RowStatus(int row) const override;

private:
    std::vector<AnalysisRow> m_rows;
    QStringList m_steps;
    QString m_countLabel;
    QString m_totalLabel;
    int m_kind = -1;
    int m_chartKind = -1;
};
