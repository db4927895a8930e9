/*
 * Turns the span between two moments into entries that each fit in one day. Both ends are brought
 * to local time first, so the dates and midnights are those of the local calendar.
 */
#include "data/IntervalEntries.h"

#include <algorithm>

namespace {

constexpr qint64 kSecondsPerMinute = 60;
constexpr qint64 kMinutesPerDay = 24 * 60;

// Whole minutes of `seconds`, rounded to the nearest, and at least one.
int Minutes(qint64 seconds) {
    return int(std::max<qint64>(1, (seconds + kSecondsPerMinute / 2) / kSecondsPerMinute));
}

NamedEntry OnDay(const NamedEntry& what, const QDate& day, int minutes) {
    NamedEntry entry = what;
    entry.day = day;
    entry.minutes = minutes;
    return entry;
}

}  // namespace

bool IsTooLong(const QDateTime& start, const QDateTime& end) {
    return start.secsTo(end) > kLongestIntervalDays * kMinutesPerDay * kSecondsPerMinute;
}

std::vector<NamedEntry> EntriesOfInterval(const NamedEntry& what, const QDateTime& start,
                                          const QDateTime& end) {
    const QDateTime from = start.toLocalTime();
    const QDateTime to = end.toLocalTime();
    const qint64 seconds = from.secsTo(to);
    if (seconds <= 0)
        return {};
    // The test is on rounded minutes: 24:00:29 gives (86429 + 30) / 60 = 1440 and stays whole.
    // Crossing midnight alone does not split: 23:00 to 01:00 is 120 minutes on the first day.
    if (Minutes(seconds) <= kMinutesPerDay)
        return {OnDay(what, from.date(), Minutes(seconds))};
    std::vector<NamedEntry> days;
    for (QDateTime partStart = from; partStart < to;) {
        const QDateTime midnight = partStart.date().addDays(1).startOfDay();
        const QDateTime partEnd = std::min(midnight, to);
        // A day on which the clocks go back lasts 25 hours, 1500 minutes. It is capped at 1440,
        // because StoreNamedEntries refuses more.
        days.push_back(
            OnDay(what, partStart.date(), std::min<int>(Minutes(partStart.secsTo(partEnd)), kMinutesPerDay)));
        partStart = partEnd;
    }
    return days;
}
