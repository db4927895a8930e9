/*
 * Presents three sources as one run of row numbers: pages read from the file, edited copies laid
 * over them, and added rows after them. Row turns a number into an entry, while Update and Remove
 * split the numbers at the same border, the page count. Where Row finds no entry, its callers
 * answer with zero, false or an empty text, or pass over the row.
 */
#include "ui/main/CTimeEntryRows.h"

#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/DeleteCascade.h"
#include "data/ShortDate.h"
#include "data/TimeEntries.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/RowNumbers.h"

#include <algorithm>
#include <climits>

namespace {

// A row added or edited in place: its Amount in the totals' form, its status only with AlterColor.
TimeEntryRow RowOf(const SavedEntry& saved) {
    TimeEntryRow row;
    row.id = saved.id.toLongLong();
    row.description = saved.description;
    row.minutes = saved.minutes;
    row.date = saved.dateText;
    row.status = AppSettings.alterColor ? uint8_t(saved.status) : 0;
    row.editedInPlace = true;
    return row;
}

}  // namespace

std::optional<qint64> CTimeEntryRows::Fill(const QString& condition, const QStringList& params,
                                           const std::optional<EntryDays>& days) {
    // The old rows go first, so a count that fails does not leave the previous listing on show.
    Clear();
    EntryListing listing{condition, params};
    CAdoRecordset rs(AppDatabase);
    const std::optional<EntryCount> count = CountEntries(rs, listing, days ? &*days : nullptr);
    // `count` is tested before it is read, and the listing is moved away only after the count has
    // used it. Row numbers are int, so 3,000,000,000 entries would be held to 2,147,483,647.
    if (!count || !m_pages.Reset(std::move(listing), int(std::min<qint64>(count->entries, INT_MAX))))
        return std::nullopt;
    return count->minutes;
}

void CTimeEntryRows::Clear() {
    m_pages.Clear();
    std::vector<TimeEntryRow>().swap(m_added);
    m_edited.clear();
}

void CTimeEntryRows::Append(const SavedEntry& saved) {
    m_added.push_back(RowOf(saved));
}

void CTimeEntryRows::Update(int row, const SavedEntry& saved) {
    // Added rows are numbered on from the file's: with 100 file rows, row 102 is m_added[2].
    if (row >= m_pages.Count())
        m_added[size_t(row - m_pages.Count())] = RowOf(saved);
    else
        m_edited[row] = RowOf(saved);
}

// The row itself stays in the list until Remove. Call this first, since after Remove the same
// number means the next entry.
bool CTimeEntryRows::DeleteEntry(int row) const {
    const TimeEntryRow* entry = Row(row);
    return entry && DeleteWithDependants(DeleteKind::TimeEntry, entry->IdText());
}

void CTimeEntryRows::Remove(int row) {
    // An added row has no entry in m_edited, and erasing it from the vector already moves the
    // later ones up.
    if (row >= m_pages.Count()) {
        m_added.erase(m_added.begin() + (row - m_pages.Count()));
        return;
    }
    m_pages.Remove(row);
    // The removed row's edit must go before the later ones are renumbered: with edits at 5 and 6,
    // removing row 5 has to leave the old 6 under key 5.
    m_edited.erase(row);
    MoveUpBelow(m_edited, row);
}

// The pointer leads into the containers, so it must not be kept across a change of the rows; an
// Append may move all the added ones.
const TimeEntryRow* CTimeEntryRows::Row(int row) const {
    if (row < 0 || row >= Count())
        return nullptr;
    if (row >= m_pages.Count())
        return &m_added[size_t(row - m_pages.Count())];
    // An edit wins over the file's row, and the pages are not asked for a row that has one.
    const auto edited = m_edited.find(row);
    return edited != m_edited.end() ? &edited->second : m_pages.Row(row);
}

qint64 CTimeEntryRows::IdAt(int row) const {
    const TimeEntryRow* entry = Row(row);
    return entry ? entry->id : 0;
}

QString CTimeEntryRows::CountText() const {
    return CountLabelText(Count());
}

qint64 CTimeEntryRows::AmountMinutes(int row) const {
    const TimeEntryRow* entry = Row(row);
    // Parsed back from the shown text instead of taken from `minutes`, so the result follows what
    // the user sees.
    return entry ? DurationTextMinutes(entry->AmountText()) : 0;
}

// The rows hold their dates as the list shows them, so the days are found by their texts.
std::array<qint64, 7> CTimeEntryRows::WeekMinutes(const QDate& first) const {
    std::array<QString, 7> days;
    for (size_t day = 0; day < days.size(); ++day) days[day] = ShortDateText(first.addDays(qint64(day)));
    std::array<qint64, 7> minutes{};
    for (int row = 0; row < Count(); ++row) {
        const TimeEntryRow* entry = Row(row);
        // The position found is the day's index: with `first` on the 3rd, a row of the 5th adds to
        // minutes[2]. Unreadable rows and other dates end at days.end() and add nothing.
        const auto day = entry ? std::find(days.begin(), days.end(), entry->date) : days.end();
        if (day != days.end())
            minutes[size_t(day - days.begin())] =
                AddMinutes(minutes[size_t(day - days.begin())], entry->minutes);
    }
    return minutes;
}

int CTimeEntryRows::FirstRowOn(const QDate& day) const {
    const QString text = ShortDateText(day);
    // Stops at the first match, but a day without entries makes it go through every row.
    for (int row = 0; row < Count(); ++row) {
        const TimeEntryRow* entry = Row(row);
        if (entry && entry->date == text)
            return row;
    }
    return -1;
}

QString CTimeEntryRows::CellText(int row, int column) const {
    const TimeEntryRow* entry = Row(row);
    if (!entry)
        return QString();
    switch (column) {
        case 0:
            return entry->IdText();
        case 1:
            return entry->date;
        case 2:
            return entry->description;
        case 3:
            return entry->AmountText();
        default:
            return QString();
    }
}

int CTimeEntryRows::RowStatus(int row) const {
    const TimeEntryRow* entry = Row(row);
    return entry ? entry->status : 0;
}
