/*
 * Reads a period's minutes per item and day in one query and holds them until the period, the item
 * kind or the database's versions change. Each row goes through ItemIndex, which finds or makes
 * the item's place, and Add, which appends to that item's days. Finish then puts right the items
 * whose rows came out of day order and drops the lookup tables, so it has to run after the last
 * row.
 */
#include "analysis/CDayTotals.h"

#include "analysis/AnalysisQuery.h"
#include "analysis/AnalysisText.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"

#include <algorithm>

namespace {

// Items below this ID are looked up in an array.
constexpr qint64 kSmallIds = 1 << 16;

}  // namespace

CDayTotals::Source CDayTotals::Current(CountedItems items, const EntryDays& days, bool keptMonths) {
    return Source{AppDatabase.Path(),
                  items,
                  days.from,
                  days.to,
                  days.toIncluded,
                  keptMonths,
                  AppDatabase.TableVersion("TimeRegister"),
                  AppDatabase.TableVersion("RoleTime"),
                  AppDatabase.DataVersion()};
}

bool CDayTotals::Read(CountedItems items, const EntryDays& days, bool keptMonths) {
    const Source source = Current(items, days, keptMonths);
    // A negative data version never counts as a match, so the totals are then read again on each
    // call.
    if (m_source == source && source.dataVersion >= 0)
        return true;
    // Forgotten before the query runs, so that a failed read can't leave an old source standing
    // for new or missing items.
    m_source.reset();
    m_items.clear();
    m_firstDay = m_lastDay = 0;
    CAdoRecordset rs(AppDatabase);
    const BoundQuery query = EntryFiguresQuery(items, EntryFigures::DayMinutes, days, keptMonths);
    const bool read = ForEachRow(rs, query, [this](CAdoRecordset& row) {
        const QDate day = row.GetFieldDay(2);
        if (day.isValid())
            Add(ItemIndex(row.GetFieldInt64(0)), day.toJulianDay(), row.GetFieldInt64(3));
    });
    // Runs after a failed query too, since the next read must start with empty lookup tables.
    Finish();
    if (!read) {
        m_items.clear();
        return false;
    }
    // These versions were taken before the query, so a change made during the read shows as a
    // mismatch next time.
    m_source = source;
    return true;
}

size_t CDayTotals::ItemIndex(qint64 item) {
    int* small = nullptr;
    if (item >= 0 && item < kSmallIds) {
        if (m_smallIds.size() <= size_t(item))
            m_smallIds.resize(size_t(item) + 1, -1);
        // Stays valid until the index is stored below, because the array isn't resized again in
        // between; -1 marks an ID not met yet.
        small = &m_smallIds[size_t(item)];
        if (*small >= 0)
            return size_t(*small);
    } else if (const auto found = m_otherIds.constFind(item); found != m_otherIds.cend()) {
        return *found;
    }
    const size_t index = m_items.size();
    m_items.push_back(ItemDays{item, {}});
    m_unordered.push_back(false);
    if (small)
        *small = int(index);
    else
        m_otherIds.insert(item, index);
    return index;
}

// Only the last day is compared, which is enough while rows come in day order. Days 10, 12, 10 are
// kept as three entries and the item is flagged for Finish.
void CDayTotals::Add(size_t index, qint64 day, qint64 minutes) {
    std::vector<DayMinutes>& days = m_items[index].days;
    if (!days.empty() && days.back().day == day) {
        days.back().minutes = AddMinutes(days.back().minutes, minutes);
        return;
    }
    if (!days.empty() && day < days.back().day)
        m_unordered[index] = true;
    days.push_back(DayMinutes{day, minutes});
    m_firstDay = m_firstDay == 0 ? day : std::min(m_firstDay, day);
    m_lastDay = std::max(m_lastDay, day);
}

void CDayTotals::Finish() {
    for (size_t i = 0; i < m_items.size(); ++i) {
        std::vector<DayMinutes>& days = m_items[i].days;
        if (m_unordered[i]) {
            std::stable_sort(days.begin(), days.end(),
                             [](const DayMinutes& a, const DayMinutes& b) { return a.day < b.day; });
            // `kept` is the last merged day: 10, 10, 12 after sorting becomes 10, 12 with kept =
            // 1. A flagged item has at least two entries, so days[0] exists.
            size_t kept = 0;
            for (size_t j = 1; j < days.size(); ++j) {
                if (days[j].day == days[kept].day)
                    days[kept].minutes = AddMinutes(days[kept].minutes, days[j].minutes);
                else
                    days[++kept] = days[j];
            }
            days.resize(kept + 1);
        }
        days.shrink_to_fit();
    }
    m_smallIds.clear();
    m_smallIds.shrink_to_fit();
    m_otherIds.clear();
    m_unordered.clear();
}
