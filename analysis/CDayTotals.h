#pragma once

#include "data/AnalysisStatements.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The minutes of each item on each day over the entries of a period, an entry of several roles
// counted for each, read in one query; or by month, where the file's kept totals give the minutes
// of the whole months on their first days. They are kept while the file stays as it was read (no
// change on this program's connection, no commit by another program), so that the next trend over
// the same items and period reads nothing again.
class CDayTotals {
public:
    struct DayMinutes {
        qint64 day;  // Julian day number
        qint64 minutes;
    };
    // One item's days with time, earliest first, each once.
    struct ItemDays {
        qint64 item;
        std::vector<DayMinutes> days;
    };

    // Reads the totals of `items` over the entries of `days` unless the ones held are still those,
    // with `keptMonths` those of the whole months from the kept totals; an entry whose day cannot be
    // read has no place in them. False when the query failed, and then none are held.
    bool Read(CountedItems items, const EntryDays& days, bool keptMonths);

    // In the order the items were first met.
    const std::vector<ItemDays>& Items() const { return m_items; }
    // The earliest and the latest day of any item; 0 when there is none.
    qint64 FirstDay() const { return m_firstDay; }
    qint64 LastDay() const { return m_lastDay; }

private:
    // What the held totals were read from.
    struct Source {
        QString path;
        CountedItems items;
        QDate from;
        QDate to;
        bool toIncluded;
        bool keptMonths;
        quint64 entriesVersion;
        quint64 linksVersion;
        qint64 dataVersion;
        bool operator==(const Source&) const = default;
    };

    static Source Current(CountedItems items, const EntryDays& days, bool keptMonths);
    // The index of `item` in m_items, made when it is new.
    size_t ItemIndex(qint64 item);
    void Add(size_t index, qint64 day, qint64 minutes);
    // Puts the days of the items whose rows came out of order in order, each day once.
    void Finish();

    std::optional<Source> m_source;
    std::vector<ItemDays> m_items;
    qint64 m_firstDay = 0;
    qint64 m_lastDay = 0;
    // While reading: the index of each item (the program's IDs are small, so most are looked up in
    // the array), and the items whose days came out of order.
    std::vector<int> m_smallIds;
    QHash<qint64, size_t> m_otherIds;
    std::vector<bool> m_unordered;
};
