#include "analysis/TrendAnalysis.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/AnalysisText.h"
#include "analysis/CDayTotals.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/ShortDate.h"
#include "data/model/CPeriod.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// The weeks or months of a trend, numbered from 0 for the one of its first day.
class TrendSteps {
public:
    TrendSteps(TrendStep step, const QDate& first, const QDate& last)
        : m_step(step),
          m_first(first),
          m_origin(Number(step, first)),
          m_count(int(Number(step, last) - m_origin + 1)) {}

    TrendStep Step() const { return m_step; }
    int Count() const { return std::max(m_count, 0); }
    int IndexOf(const QDate& day) const { return int(Number(m_step, day) - m_origin); }

    // A week is headed by its Sunday, or by the period's first day when the period starts within it.
    QString Heading(int index) const {
        if (m_step == TrendStep::Month)
            return QLocale().toString(QDate(m_first.year(), m_first.month(), 1).addMonths(index),
                                      QStringLiteral("MMM yyyy"));
        const QDate sunday = m_first.addDays(-(m_first.dayOfWeek() % 7) + 7 * qint64(index));
        return ShortDayMonthText(std::max(sunday, m_first));
    }

private:
    // Weeks start on Sunday: a Julian day number plus one is a multiple of seven on Sundays.
    static qint64 Number(TrendStep step, const QDate& day) {
        return step == TrendStep::Week ? (day.toJulianDay() + 1) / 7
                                       : qint64(day.year()) * 12 + day.month() - 1;
    }

    TrendStep m_step;
    QDate m_first;
    qint64 m_origin;
    int m_count;
};

// The totals held for each kind of item, kept from one run to the next.
CDayTotals& HeldTotals(CountedItems items) {
    static CDayTotals held[3];
    return held[int(items)];
}

// The earliest or the latest day of an entry within `days`; invalid when there is none.
QDate EntryDay(const EntryDays& days, bool latest) {
    CAdoRecordset rs(AppDatabase);
    QDate day;
    ForEachRow(rs, EntryDayQuery(days, latest), [&day](CAdoRecordset& row) { day = row.GetFieldDay(0); });
    return day;
}

// From the period's first day, or its first entry's, to its last day, which is today or the last
// entry's where the period reaches further; nothing when there is neither. More weeks than a trend
// shows are months.
std::optional<TrendSteps> StepsOf(TrendStep step, const EntryDays& days, const QDateTime& now) {
    const QDate first = days.from.isValid() ? days.from : EntryDay(days, false);
    const QDate latest = EntryDay(days, true);
    const QDate end = latest.isValid() ? std::max(now.date(), latest) : now.date();
    const QDate periodLast = days.toIncluded ? days.to : days.to.addDays(-1);
    const QDate last = periodLast.isValid() ? std::min(periodLast, end) : end;
    if (!first.isValid() || last < first)
        return std::nullopt;
    if (step == TrendStep::Week && TrendSteps(step, first, last).Count() > kMostTrendWeeks)
        step = TrendStep::Month;
    return TrendSteps(step, first, last);
}

// The minutes of each item in each step, `count` steps an item, the items in the totals' order.
struct StepSums {
    int count = 0;
    QHash<qint64, size_t> rowOfItem;
    std::vector<qint64> sums;
};

StepSums SumSteps(const CDayTotals& totals, const TrendSteps& steps) {
    StepSums result;
    result.count = steps.Count();
    const size_t count = size_t(result.count);
    // The step of each day the totals span, looked up once.
    const qint64 firstDay = totals.FirstDay();
    std::vector<int> stepOfDay(size_t(totals.LastDay() - firstDay + 1));
    for (size_t i = 0; i < stepOfDay.size(); ++i)
        stepOfDay[i] = steps.IndexOf(QDate::fromJulianDay(firstDay + qint64(i)));
    result.sums.assign(totals.Items().size() * count, 0);
    for (size_t row = 0; row < totals.Items().size(); ++row) {
        const CDayTotals::ItemDays& item = totals.Items()[row];
        result.rowOfItem.insert(item.item, row);
        qint64* sums = result.sums.data() + row * count;
        for (const CDayTotals::DayMinutes& day : item.days) {
            const int step = stepOfDay[size_t(day.day - firstDay)];
            if (step >= 0 && step < result.count)
                sums[step] = AddMinutes(sums[step], day.minutes);
        }
    }
    return result;
}

// The item's line, or nothing when it has no minutes in any step.
std::optional<AnalysisRow> ItemLine(const StepSums& sums, qint64 id, const QString& name, qint64& minutes) {
    const auto row = sums.rowOfItem.constFind(id);
    if (row == sums.rowOfItem.cend())
        return std::nullopt;
    const auto first = sums.sums.begin() + qsizetype(*row) * sums.count;
    const auto last = first + sums.count;
    if (std::all_of(first, last, [](qint64 m) { return m == 0; }))
        return std::nullopt;
    AnalysisRow line;
    line.id = QString::number(id);
    line.name = DisplayName(name);
    minutes = 0;
    for (auto it = first; it != last; ++it) {
        line.steps << MinutesFigure(*it);
        minutes = AddMinutes(minutes, *it);
    }
    line.figure = MinutesFigure(minutes);
    return line;
}

}  // namespace

AnalysisResult RunTrendAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    const AnalysisKindRow& analysis = AnalysisKindOf(kind);
    AnalysisResult result;
    result.columnSet = analysis.columnSet;
    result.shownKind = kind;
    const CountedItems items = CountedItemsOf(analysis.subject);
    const EntryDays days = period.Days(now);
    const std::optional<TrendSteps> steps = StepsOf(analysis.step, days, now);
    CDayTotals& totals = HeldTotals(items);
    qint64 total = 0;
    // Months may come whole from the kept totals; weeks need the entries' days.
    if (steps && totals.Read(items, days, steps->Step() == TrendStep::Month && KeptTotalsInRun())) {
        result.shownKind = TrendKindOf(kind, steps->Step());
        for (int i = 0; i < steps->Count(); ++i) result.stepHeadings << steps->Heading(i);
        const StepSums sums = SumSteps(totals, *steps);
        CAdoRecordset rs(AppDatabase);
        ForEachRow(rs, CountedItemsQuery(items, EntryFigures::Minutes), [&](CAdoRecordset& row) {
            qint64 minutes = 0;
            if (auto line = ItemLine(sums, row.GetFieldInt64(0), row.GetFieldText(1), minutes)) {
                result.rows.push_back(std::move(*line));
                total = AddMinutes(total, minutes);
            }
        });
    }
    result.countLabel = CountLabelText(int(result.rows.size()), analysis.ByCategory());
    result.durationLabel = MinutesTotal(total);
    return result;
}
