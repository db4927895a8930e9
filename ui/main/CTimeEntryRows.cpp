#include "ui/main/CTimeEntryRows.h"

#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "data/DeleteCascade.h"
#include "data/ShortDate.h"
#include "data/TimeEntries.h"
#include "ui/edit/TimeEntrySave.h"

#include <algorithm>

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

std::optional<qint64> CTimeEntryRows::Fill(CAdoRecordset& rs, const QString& condition,
                                           const QStringList& params) {
    m_rows.clear();
    const bool alterColor = AppSettings.alterColor;
    qint64 total = 0;
    const bool listed = ListEntries(rs, condition, params, [&](ListedEntry& entry) {
        TimeEntryRow row;
        row.id = entry.id;
        row.date = std::move(entry.dayText);
        row.description = std::move(entry.description);
        row.minutes = entry.minutes;
        if (alterColor)
            row.status = entry.status >= 0 && entry.status <= 3 ? uint8_t(entry.status) : 0;
        total = AddMinutes(total, row.minutes);
        m_rows.push_back(std::move(row));
    });
    if (m_rows.empty())
        m_rows.shrink_to_fit();
    if (!listed)
        return std::nullopt;
    return total;
}

void CTimeEntryRows::Clear(bool keepRoom) {
    m_rows.clear();
    if (!keepRoom)
        m_rows.shrink_to_fit();
}

void CTimeEntryRows::Append(const SavedEntry& saved) {
    m_rows.push_back(RowOf(saved));
}

void CTimeEntryRows::Update(int row, const SavedEntry& saved) {
    m_rows[size_t(row)] = RowOf(saved);
}

bool CTimeEntryRows::DeleteEntry(int row) const {
    return DeleteWithDependants(DeleteKind::TimeEntry, m_rows[size_t(row)].IdText());
}

void CTimeEntryRows::Remove(int row) {
    m_rows.erase(m_rows.begin() + row);
}

QString CTimeEntryRows::CountText() const {
    return CountLabelText(Count());
}

qint64 CTimeEntryRows::AmountMinutes(int row) const {
    return DurationTextMinutes(m_rows[size_t(row)].AmountText());
}

// The rows hold their dates as the list shows them, so the days are found by their texts.
std::array<qint64, 7> CTimeEntryRows::WeekMinutes(const QDate& first) const {
    std::array<QString, 7> days;
    for (size_t day = 0; day < days.size(); ++day) days[day] = ShortDateText(first.addDays(qint64(day)));
    std::array<qint64, 7> minutes{};
    for (const TimeEntryRow& row : m_rows) {
        const auto day = std::find(days.begin(), days.end(), row.date);
        if (day != days.end())
            minutes[size_t(day - days.begin())] =
                AddMinutes(minutes[size_t(day - days.begin())], row.minutes);
    }
    return minutes;
}

int CTimeEntryRows::FirstRowOn(const QDate& day) const {
    const QString text = ShortDateText(day);
    const auto row =
        std::find_if(m_rows.begin(), m_rows.end(), [&](const TimeEntryRow& r) { return r.date == text; });
    return row == m_rows.end() ? -1 : int(row - m_rows.begin());
}

QString CTimeEntryRows::CellText(int row, int column) const {
    if (row < 0 || row >= Count())
        return QString();
    const TimeEntryRow& entry = m_rows[size_t(row)];
    switch (column) {
        case 0:
            return entry.IdText();
        case 1:
            return entry.date;
        case 2:
            return entry.description;
        case 3:
            return entry.AmountText();
        default:
            return QString();
    }
}

int CTimeEntryRows::RowStatus(int row) const {
    return row >= 0 && row < Count() ? m_rows[size_t(row)].status : 0;
}
