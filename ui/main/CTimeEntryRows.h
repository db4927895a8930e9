#pragma once

#include "data/EntryDays.h"
#include "ui/main/CEntryPages.h"
#include "ui/main/ListCells.h"
#include "ui/main/TimeEntryRow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct SavedEntry;

// The rows of the Time Register and Search results lists: the entries of a period in list order,
// read a page at a time as the list shows them, then those that New adds at the end, with Edit's
// changes in place, until the next fill.
class CTimeEntryRows final : public ListCells {
public:
    // Lists the entries that pass `condition` (a WHERE clause on TimeRegister whose `?` marks are
    // bound to `params`, or empty) in place of the rows: the sum of their minutes, or nothing when
    // the query did not open. `days`, where the condition is the period's alone, lets the count read
    // the file's kept totals.
    std::optional<qint64> Fill(const QString& condition, const QStringList& params,
                               const std::optional<EntryDays>& days = std::nullopt);
    void Clear();
    // Called once when a later page of the rows cannot be read (CEntryPages::SetReadFailed).
    void SetReadFailed(std::function<void()> told) { m_pages.SetReadFailed(std::move(told)); }

    // A stored entry as the list shows it, at the end or over `row`.
    void Append(const SavedEntry& saved);
    void Update(int row, const SavedEntry& saved);
    // Deletes the entry of `row` with its role links from the file; false when nothing was deleted.
    bool DeleteEntry(int row) const;
    void Remove(int row);

    int Count() const { return m_pages.Count() + int(m_added.size()); }
    // The ID of the entry of `row`; 0 where none could be read.
    qint64 IdAt(int row) const;
    // The rows read and kept from the file, which stay few however long the list.
    int KeptRows() const { return m_pages.KeptRows(); }
    // The count label's text.
    QString CountText() const;
    // The minutes of a row's Amount text, as the duration label counts them.
    qint64 AmountMinutes(int row) const;
    // The minutes of the rows of each of the seven days from `first` on (every row read: the
    // strip that asks shows above the week's list alone).
    std::array<qint64, 7> WeekMinutes(const QDate& first) const;
    // The first row of `day` in list order; -1 when no row is of that day.
    int FirstRowOn(const QDate& day) const;

    QString CellText(int row, int column) const override;
    int RowStatus(int row) const override;

private:
    const TimeEntryRow* Row(int row) const;

    // Read as the list asks for rows, which it does through the const cells.
    mutable CEntryPages m_pages;
    std::vector<TimeEntryRow> m_added;
    // Edit's rows over the file's, by row.
    std::map<int, TimeEntryRow> m_edited;
};
