#pragma once

#include "ui/main/ListCells.h"
#include "ui/main/TimeEntryRow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class CAdoRecordset;
struct SavedEntry;

// The rows of the Time Register and Search results lists: the entries of a period in list order,
// then those that New adds at the end, with Edit's changes in place, until the next fill.
class CTimeEntryRows final : public ListCells {
public:
    // Lists the entries that pass `condition` (a WHERE clause on TimeRegister whose `?` marks are
    // bound to `params`, or empty) in place of the rows: the sum of their minutes, or nothing when
    // the query did not open.
    std::optional<qint64> Fill(CAdoRecordset& rs, const QString& condition, const QStringList& params);
    // Takes every row; with `keepRoom` their room stays for the next fill of the same list.
    void Clear(bool keepRoom);

    // A stored entry as the list shows it, at the end or over `row`.
    void Append(const SavedEntry& saved);
    void Update(int row, const SavedEntry& saved);
    // Deletes the entry of `row` with its role links from the file; false when nothing was deleted.
    bool DeleteEntry(int row) const;
    void Remove(int row);

    int Count() const { return int(m_rows.size()); }
    const std::vector<TimeEntryRow>& Rows() const { return m_rows; }
    // The count label's text.
    QString CountText() const;
    // The minutes of a row's Amount text, as the duration label counts them.
    qint64 AmountMinutes(int row) const;
    // The minutes of the rows of each of the seven days from `first` on.
    std::array<qint64, 7> WeekMinutes(const QDate& first) const;
    // The first row of `day` in list order; -1 when no row is of that day.
    int FirstRowOn(const QDate& day) const;

    QString CellText(int row, int column) const override;
    int RowStatus(int row) const override;

private:
    std::vector<TimeEntryRow> m_rows;
};
