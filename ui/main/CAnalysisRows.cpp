/*
 * Keeps the last analysis run and serves its cells to the list. Fill replaces everything stored;
 * the cell readers format from the stored rows on each call, with the kind deciding how.
 */
#include "ui/main/CAnalysisRows.h"

#include "analysis/Analysis.h"
#include "analysis/AnalysisCells.h"

AnalysisResult CAnalysisRows::Fill(int kind, const CPeriod& period, const QDateTime& now) {
    AnalysisResult result = RunAnalysis(kind, period, now);
    // The rows leave the returned result here; afterwards they are read through this object.
    m_rows = std::move(result.rows);
    m_steps = result.stepHeadings;
    m_countLabel = result.countLabel;
    m_totalLabel = result.durationLabel;
    m_kind = kind;
    m_chartKind = result.shownKind;
    return result;
}

void CAnalysisRows::Clear() {
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<AnalysisRow>().swap(m_rows);
    m_steps.clear();
    m_countLabel.clear();
    m_totalLabel.clear();
}

AnalysisTable CAnalysisRows::Table() const {
    return AnalysisTableOf(m_kind, m_rows, m_steps, m_countLabel, m_totalLabel);
}

QStringList CAnalysisRows::ColumnTexts(int column) const {
    QStringList texts;
    for (const AnalysisRow& row : m_rows) texts << AnalysisCellText(m_kind, row, column);
    return texts;
}

QString CAnalysisRows::CellText(int row, int column) const {
    if (row < 0 || row >= Count())
        return QString();
    return AnalysisCellText(m_kind, m_rows[size_t(row)], column);
}

int CAnalysisRows::RowStatus(int row) const {
    return row >= 0 && row < Count() ? m_rows[size_t(row)].status : 0;
}
