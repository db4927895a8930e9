/*
 * Runs the basic analyses: it sums the minutes of a period's entries by item or level and makes
 * list rows of them. RunBasicAnalysis first settles the divisor, then calls one Fill function,
 * which appends its rows to the shared BasicRun, and builds the labels last from the run's count
 * and total. For roles, people and categories the sums are gathered before the items are listed,
 * so a listed item without entries still gets a row with a zero figure.
 */
#include "analysis/BasicAnalysis.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/AnalysisText.h"
#include "analysis/CAnalysisRecords.h"
#include "data/AnalysisStatements.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/ShortDate.h"
#include "data/SqlHelpers.h"
#include "data/model/CPeriod.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The state of one run: the divisor of the averages, the lines and the total of their minutes.
// Minutes are signed 64-bit (a file edited elsewhere may hold any durations); an average is
// their quotient by the days, toward zero.
struct BasicRun {
    // Must not be 0 when Figure runs; 1 leaves the minutes as they are, which is what the totals
    // use.
    int64_t days = 1;
    int64_t total = 0;
    int counted = 0;  // the lines the count label counts
    AnalysisResult result;

    int64_t Figure(AnalysisRow& line, int64_t minutes) {
        const int64_t m = minutes / days;
        line.figure = MinutesFigure(m);
        return m;
    }
    // Adds the figure already divided, so the total agrees with the rows shown: two lines of 50
    // minutes over 3 days give 16 each and a total of 32, not 33.
    void Count(AnalysisRow& line, int64_t minutes) { total = AddMinutes(total, Figure(line, minutes)); }
};

// Day number and time of day kept apart, so the difference is exact whatever the date.
double DaysBetween(const QDateTime& from, const QDateTime& to) {
    const qint64 days = to.date().toJulianDay() - from.date().toJulianDay();
    // Negative when the end is earlier in its day: from 18:00 to 06:00 the next day is 1 - 0.5 =
    // 0.5 days.
    const int msecs = to.time().msecsSinceStartOfDay() - from.time().msecsSinceStartOfDay();
    return double(days) + double(msecs) / 86400000.0;
}

// Counts a begun day as a whole one: midnight on the 1st to 15:00 on the 3rd is 2.625 days, which
// gives 3. An end more than a day before the start gives 0 or less.
int WholeDaysPlusOne(const QDateTime& from, const QDateTime& to) {
    return int(std::trunc(DaysBetween(from, to))) + 1;
}

// Both the grouping and the look-ups use `by`; a look-up by another grouping than the records'
// would find nothing and show zero.
void FillItems(BasicRun& run, AnalysisBy by, CountedItems items, const CPeriod& period,
               const QDateTime& now) {
    CAnalysisRecords records(by);
    LoadRecords(items, EntryFigures::Minutes, period, now, records);
    CAdoRecordset rs(AppDatabase);
    ForEachRow(rs, CountedItemsQuery(items, EntryFigures::Minutes), [&](CAdoRecordset& row) {
        AnalysisRow line;
        line.id = row.GetFieldText(0);
        line.name = DisplayName(row.GetFieldText(1));
        // Sets the line's figure as well as the total, so it has to come before the line is moved
        // into the rows.
        run.Count(line, records.SumDuration(by, TextToInt64(line.id)));
        run.result.rows.push_back(std::move(line));
        ++run.counted;
    });
}

void FillCategories(BasicRun& run, const CPeriod& period, const QDateTime& now) {
    CAnalysisRecords records(AnalysisBy::Category);
    LoadRecords(CountedItems::Categories, EntryFigures::Minutes, period, now, records);
    const Subcategories subcategories = ReadSubcategories();
    CAdoRecordset rs(AppDatabase);
    ForEachRow(
        rs, CountedItemsQuery(CountedItems::Categories, EntryFigures::Minutes), [&](CAdoRecordset& row) {
            AnalysisRow line;
            line.id = row.GetFieldText(0);
            line.name = DisplayName(row.GetFieldText(1));
            // Marks a category's own line; the subcategory lines that follow it directly carry
            // "1".
            line.type = QStringLiteral("0");
            const int64_t category = TextToInt64(line.id);
            run.Count(line, records.SumDuration(AnalysisBy::Category, category));
            run.result.rows.push_back(std::move(line));
            ++run.counted;
            // Subcategory minutes are already in the category's, so they stay out of the total.
            for (const SubcategoryRow& sub : subcategories.value(category)) {
                AnalysisRow subLine;
                subLine.id = sub.id;
                subLine.name = SubcategoryLineName(sub.name);
                subLine.type = QStringLiteral("1");
                // The category goes along as the parent, because subcategory sums are kept under
                // the pair of both identifiers. These lines are not counted either, so the count
                // label tells the number of categories.
                run.Figure(subLine,
                           records.SumDuration(AnalysisBy::Subcategory, TextToInt64(subLine.id), category));
                run.result.rows.push_back(std::move(subLine));
            }
        });
}

void FillLevels(BasicRun& run, const CPeriod& period, const QDateTime& now, bool importance) {
    int64_t sums[5] = {};
    const bool opened = ForEachFiguresRow(
        CountedItems::Levels, EntryFigures::Minutes, period, now, [&](const AnalysisRecord& record) {
            // For levels, a record brings the importance in `item` and the urgency in `sub`; a run
            // sums by one of them.
            const int64_t level = importance ? record.item : record.sub;
            // Keeps the index inside the five sums; minutes at another level appear in no row and
            // not in the total.
            if (level >= 1 && level <= 5)
                sums[level - 1] = AddMinutes(sums[level - 1], record.minutes);
        });
    if (!opened)
        return;
    const char* name = importance ? QT_TRANSLATE_NOOP("Kairova", "Important level %1")
                                  : QT_TRANSLATE_NOOP("Kairova", "Urgent level %1");
    // Every level gets a row, even one without minutes, so the count is 5 whenever the figures
    // could be read.
    for (int level = 1; level <= 5; ++level) {
        AnalysisRow line;
        line.id = QString::number(level);
        line.name = QCoreApplication::translate("Kairova", name).arg(level);
        run.Count(line, sums[level - 1]);
        run.result.rows.push_back(std::move(line));
        ++run.counted;
    }
}

}  // namespace

int CountAnalysisDays(const CPeriod& period, const QDateTime& now) {
    CAdoRecordset rs(AppDatabase);
    if (!OpenInRun(rs, EntryDaysQuery()))
        return 0;
    rs.MoveFirst();
    if (rs.IsEOF())
        return 0;
    // The earliest entry, read back from its list text; what cannot be read is the zero date.
    QDateTime first(QDate(1899, 12, 30), QTime(0, 0));
    const QDate firstDate = ParseShortDate(rs.GetFieldText(0));
    if (firstDate.isValid())
        first = QDateTime(firstDate, QTime(0, 0));
    rs.Close();

    const QDate today = now.date();
    int days = 0;
    switch (period.Command()) {
        case ID_PERIOD_WEEK:
            // Qt numbers Monday 1 to Sunday 7, so the remainder makes the week start on Sunday:
            // Monday gives 2, Saturday 7.
            days = today.dayOfWeek() % 7 + 1;  // 1 for Sunday
            break;
        case ID_PERIOD_MONTH:
            days = today.day();
            break;
        case ID_PERIOD_YEAR:
            days = today.dayOfYear();
            break;
        case ID_PERIOD_3MONTHS:
            // From the first of the month two months back, so on 15 May from 1 March: 75 whole
            // days, plus one, is 76. Going to day 1 before stepping back keeps addMonths from
            // shortening the day in a shorter month.
            days = WholeDaysPlusOne(
                QDateTime(QDate(today.year(), today.month(), 1).addMonths(-2), QTime(0, 0)), now);
            break;
        case ID_PERIOD_RANGE: {
            const QDateTime from = period.RangeFrom();
            // A start before the earliest entry does not count; the days then run from that entry,
            // so empty time ahead of it does not lower the average.
            const bool fromCounts =
                period.RangeFromEnabled() && from.isValid() && DaysBetween(first, from) >= 0;
            const bool toCounts = period.RangeToEnabled() && period.RangeTo().isValid();
            days = WholeDaysPlusOne(fromCounts ? from : first, toCounts ? period.RangeTo() : now);
            break;
        }
        default:
            days = WholeDaysPlusOne(first, now);
            break;
    }
    // A range that starts after it ends has no days to divide by.
    return days < 0 ? 0 : days;
}

AnalysisResult RunBasicAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    const AnalysisKindRow& analysis = AnalysisKindOf(kind);
    BasicRun run;
    run.result.columnSet = analysis.columnSet;
    // Totals never ask for the days, so they are not refused when the day count would be 0.
    const int days = analysis.IsAverage() ? CountAnalysisDays(period, now) : 1;
    if (days == 0) {
        run.result.cannotProcess = true;
    } else {
        run.days = days;
        switch (analysis.subject) {
            case AnalysisSubject::Role:
                FillItems(run, AnalysisBy::Role, CountedItems::Roles, period, now);
                break;
            case AnalysisSubject::People:
                FillItems(run, AnalysisBy::People, CountedItems::People, period, now);
                break;
            case AnalysisSubject::Category:
                FillCategories(run, period, now);
                break;
            case AnalysisSubject::Importance:
            case AnalysisSubject::Urgency:
                FillLevels(run, period, now, analysis.subject == AnalysisSubject::Importance);
                break;
            case AnalysisSubject::Items:
                break;  // the targets, not a basic kind
        }
    }
    // Set for a refused run too, which then has no rows, a count of 0 and a total of "0:0".
    run.result.countLabel = CountLabelText(run.counted, analysis.ByCategory());
    run.result.durationLabel = MinutesTotal(run.total);
    // The result is a member of a local, which a plain return would copy.
    return std::move(run.result);
}
