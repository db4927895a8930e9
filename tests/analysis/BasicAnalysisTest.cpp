/*
 * Checks the analyses that add up or average time. The tests put named items and time entries into
 * the fixture's database, call RunAnalysis with a kind, a period and a fixed clock, and compare
 * the rows and labels that come back; the day count has a test of its own through
 * CountAnalysisDays. Rows must match in order as well as content. Minutes go in as numbers and
 * come out as hours and minutes: a row's figure pads the minutes with a blank, as in "1: 5", while
 * the total label does not, as in "3:0".
 */
#include "analysis/Analysis.h"
#include "analysis/BasicAnalysis.h"
#include "data/model/CPeriod.h"
#include "tests/analysis/AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace AnalysisFixture;

namespace {

// The expected day counts hang on this date: the week began on Sunday the 10th, 4 days counting
// today, the month has 13 days so far and the year 31 + 29 + 13 = 73.
const QDateTime kNow(QDate(2024, 3, 13), QTime(15, 20));  // a Wednesday

using BasicAnalysisTest = AnalysisTest;

}  // namespace

TEST_F(BasicAnalysisTest, RoleTotalsCountAnEntryFullyForEachOfItsRoles) {
    AddNamedItem("Role", 2, "B");
    AddNamedItem("Role", 3, "A");
    AddNamedItem("Role", 4, "Idle", 5);
    // One entry of 90 minutes gives both of its roles 1:30. The total adds up the rows, not the
    // entries, and so comes to 180 minutes, "3:0".
    AddTimeEntry({.date = kNow.date(), .duration = 90, .roles = {2, 3}});
    const AnalysisResult result = RunAnalysis(0, AllPeriod(), kNow);
    EXPECT_EQ(result.columnSet, ColumnSet::Durations);
    // Priority, then name ("~" after the letters); the reserved row is listed with an empty name,
    // idle roles with '0: 0'.
    EXPECT_EQ(FullLines(result), QStringList({"3|A||1:30||", "2|B||1:30||", "1|||0: 0||", "4|Idle||0: 0||"}));
    EXPECT_EQ(result.countLabel, "Total: 4 Items");
    EXPECT_EQ(result.durationLabel, "3:0");
    EXPECT_FALSE(result.cannotProcess);
}

TEST_F(BasicAnalysisTest, PersonTotalsKeepTheReservedPersonOnAnEmptyLine) {
    AddNamedItem("People", 2, "Ann");
    // An entry that names no person counts for the reserved one, which is the row with the empty
    // name.
    AddTimeEntry({.date = kNow.date(), .duration = 65});
    AddTimeEntry({.date = kNow.date(), .duration = 605, .people = 2});
    // Ten days back is 3 March, before the current week. Ann therefore has 605 + 5 = 610 minutes
    // over the whole period but 605 in the week.
    AddTimeEntry({.date = kNow.date().addDays(-10), .duration = 5, .people = 2});
    const AnalysisResult all = RunAnalysis(1, AllPeriod(), kNow);
    EXPECT_EQ(NameFigures(all), QStringList({"Ann=10:10", "=1: 5"}));
    EXPECT_EQ(all.countLabel, "Total: 2 Items");
    EXPECT_EQ(all.durationLabel, "11:15");

    // The period condition limits the data, not the list of people.
    const AnalysisResult week = RunAnalysis(1, CPeriod(), kNow);
    EXPECT_EQ(NameFigures(week), QStringList({"Ann=10: 5", "=1: 5"}));
}

TEST_F(BasicAnalysisTest, CategoriesListTheirSubcategoriesWithoutCountingThemTwice) {
    AddNamedItem("Category", 2, "Work");
    AddNamedItem("Category", 3, "Home", 2);
    // The number after the name is the priority, which puts Home behind the reserved category. For
    // a subcategory the category's id follows it, so Work lists Calls, Mail and then the one named
    // "~", which is shown without a name.
    AddNamedItem("Subcategory", 2, "Mail", 2, 2);
    AddNamedItem("Subcategory", 3, "Calls", 1, 2);
    AddNamedItem("Subcategory", 4, "~", 3, 2);
    AddTimeEntry({.date = kNow.date(), .duration = 120, .category = 2, .subcategory = 2});
    AddTimeEntry({.date = kNow.date(), .duration = 30, .category = 2, .subcategory = 3});
    AddTimeEntry({.date = kNow.date(), .duration = 10, .category = 2});
    // A subcategory counts only under the category its entry names.
    AddTimeEntry({.date = kNow.date(), .duration = 45, .category = 3, .subcategory = 3});
    // Work has 120 + 30 + 10 = 160 minutes, although its subcategories show 150, because the last
    // entry names none of them. The 45 minutes filed under Home with Work's subcategory 3 leave
    // Calls at 0:30.
    const AnalysisResult result = RunAnalysis(2, AllPeriod(), kNow);
    EXPECT_EQ(result.columnSet, ColumnSet::DurationsWithType);
    EXPECT_EQ(FullLines(result),
              QStringList({"2|Work|0|2:40||", "3|  - Calls|1|0:30||", "2|  - Mail|1|2: 0||",
                           "4|  - |1|0: 0||", "1||0|0: 0||", "1|  - |1|0: 0||", "3|Home|0|0:45||"}));
    // Both labels leave out the subcategory rows, which have type 1: three categories, and 160 +
    // 45 = 205 minutes.
    EXPECT_EQ(result.countLabel, "Total: 3 Categories");
    EXPECT_EQ(result.durationLabel, "3:25");
}

TEST_F(BasicAnalysisTest, LevelsListAllFiveLevels) {
    AddTimeEntry({.date = kNow.date(), .duration = 30, .importance = 1, .urgency = 4});
    AddTimeEntry({.date = kNow.date(), .duration = 45, .importance = 3, .urgency = 4});
    AddTimeEntry({.date = kNow.date(), .duration = 20, .importance = 0, .urgency = 9});  // outside 1 to 5
    const AnalysisResult importance = RunAnalysis(6, AllPeriod(), kNow);
    EXPECT_EQ(FullLines(importance),
              QStringList({"1|Important level 1||0:30||", "2|Important level 2||0: 0||",
                           "3|Important level 3||0:45||", "4|Important level 4||0: 0||",
                           "5|Important level 5||0: 0||"}));
    EXPECT_EQ(importance.countLabel, "Total: 5 Items");
    // The entry with importance 0 and urgency 9 fits no row and is missing from the total too: 30
    // + 45 = 75 minutes.
    EXPECT_EQ(importance.durationLabel, "1:15");
    const AnalysisResult urgency = RunAnalysis(7, AllPeriod(), kNow);
    EXPECT_EQ(NameFigures(urgency),
              QStringList({"Urgent level 1=0: 0", "Urgent level 2=0: 0", "Urgent level 3=0: 0",
                           "Urgent level 4=1:15", "Urgent level 5=0: 0"}));
}

TEST_F(BasicAnalysisTest, AveragesDivideByTheDaysDroppingTheRemainder) {
    AddNamedItem("Role", 2, "A");
    AddTimeEntry({.date = QDate(2024, 3, 11), .duration = 130, .roles = {2}});
    // This entry has no role, and unlike a missing person that gives the reserved row nothing, so
    // the role total stays at 0:32.
    AddTimeEntry({.date = QDate(2024, 3, 11), .duration = 40, .importance = 2});
    // Wednesday of the current week: 4 days.
    const AnalysisResult roles = RunAnalysis(3, CPeriod(), kNow);
    EXPECT_EQ(NameFigures(roles), QStringList({"A=0:32", "=0: 0"}));
    EXPECT_EQ(roles.durationLabel, "0:32");
    const AnalysisResult levels = RunAnalysis(8, CPeriod(), kNow);
    // The division is by whole minutes: 130 / 4 is 32.5 and becomes 32. The first entry sets no
    // importance and counts as level 1; the second gives level 2 its 40 / 4 = 10.
    EXPECT_EQ(levels.rows[0].figure, "0:32");
    EXPECT_EQ(levels.rows[1].figure, "0:10");
}

// A file edited elsewhere may hold durations outside a day, negative ones too: the figures are
// their exact 64-bit sums, a negative one shown with its sign.
TEST_F(BasicAnalysisTest, DurationsOutsideADaySumExactly) {
    AddNamedItem("People", 2, "Ann");
    AddNamedItem("People", 3, "Bob");
    // The last value, two to the power of 40, does not fit in 32 bits, so a narrower sum anywhere
    // on the way would show in the figures.
    for (const qint64 minutes : {qint64(0), qint64(1441), qint64(1) << 40})
        AddTimeEntry({.date = kNow.date(), .duration = minutes, .people = 2});
    AddTimeEntry({.date = kNow.date(), .duration = -8, .people = 3});
    // Ann's 1099511629217 minutes are 18325193820 hours and 17 minutes, and Bob's -8 bring the
    // total down to 9 minutes past. Divided by 4 days, Ann keeps 4 minutes past the hour and Bob
    // has -2.
    const struct {
        int kind;
        QStringList lines;
        QString total;
    } cases[] = {
        {1, {"Ann=18325193820:17", "Bob=-0: 8", "=0: 0"}, "18325193820:9"},
        {4, {"Ann=4581298455: 4", "Bob=-0: 2", "=0: 0"}, "4581298455:2"},  // by the week's 4 days
        {6,
         {"Important level 1=18325193820: 9", "Important level 2=0: 0", "Important level 3=0: 0",
          "Important level 4=0: 0", "Important level 5=0: 0"},
         "18325193820:9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const AnalysisResult result = RunAnalysis(c.kind, CPeriod(), kNow);
        EXPECT_EQ(NameFigures(result), c.lines);
        EXPECT_EQ(result.durationLabel, c.total);
    }
}

TEST_F(BasicAnalysisTest, DayCountFollowsThePeriod) {
    // The earliest entry is where "all" begins, and a range that starts before it is cut to it.
    // The later entry shows that the first one decides.
    AddTimeEntry({.date = QDate(2023, 3, 1)});
    AddTimeEntry({.date = QDate(2024, 3, 1)});
    struct Case {
        const char* what;
        QDateTime now;
        int command;
        bool fromEnabled;
        QDateTime from;
        bool toEnabled;
        QDateTime to;
        int days;
    };
    const QDateTime march3(QDate(2024, 3, 3), QTime(23, 59));
    // Both end days count, whatever the time of day. From 1 March 2023 to 3 March 2024 are 368
    // days plus one, 369. Three months on 15 January begin on 1 November: 30 + 31 + 15 = 76. A
    // range that ends before it starts gives 0, not a negative count.
    const Case cases[] = {
        {"week on a Wednesday", kNow, ID_PERIOD_WEEK, false, {}, false, {}, 4},
        {"week on a Saturday",
         QDateTime(QDate(2024, 3, 16), QTime(9, 0)),
         ID_PERIOD_WEEK,
         false,
         {},
         false,
         {},
         7},
        {"month", kNow, ID_PERIOD_MONTH, false, {}, false, {}, 13},
        {"year", kNow, ID_PERIOD_YEAR, false, {}, false, {}, 73},
        {"3 months on 15 January",
         QDateTime(QDate(2024, 1, 15), QTime(8, 0)),
         ID_PERIOD_3MONTHS,
         false,
         {},
         false,
         {},
         76},
        {"all, first entry a year back", march3, ID_PERIOD_ALL, false, {}, false, {}, 369},
        {"range from before the first entry, to now",
         march3,
         ID_PERIOD_RANGE,
         true,
         QDateTime(QDate(2020, 1, 1), QTime(12, 0)),
         false,
         {},
         369},
        {"range from a later day at noon",
         march3,
         ID_PERIOD_RANGE,
         true,
         QDateTime(QDate(2024, 3, 1), QTime(12, 0)),
         false,
         {},
         3},
        {"range with both bounds", march3, ID_PERIOD_RANGE, true, QDateTime(QDate(2024, 2, 1), QTime(0, 0)),
         true, QDateTime(QDate(2024, 2, 10), QTime(6, 0)), 10},
        {"range starting after it ends", march3, ID_PERIOD_RANGE, true,
         QDateTime(QDate(2024, 2, 10), QTime(0, 0)), true, QDateTime(QDate(2024, 2, 1), QTime(0, 0)), 0},
    };
    for (const Case& c : cases) {
        CPeriod period;
        // The bounds in a case matter for a range alone; the other commands work out their start
        // from the clock.
        if (c.command == ID_PERIOD_RANGE)
            period.SetRange(c.fromEnabled, c.from, c.toEnabled, c.to);
        else
            period.SetCommand(c.command);
        EXPECT_EQ(CountAnalysisDays(period, c.now), c.days) << c.what;
    }
}

TEST_F(BasicAnalysisTest, AllCountsWholeDaysFromTheFirstEntryPlusOne) {
    AddNamedItem("People", 2, "Ann");
    AddTimeEntry({.date = QDate(2024, 3, 1), .duration = 91, .people = 2});
    // The first and the last second of the day must both give 3 days, and 91 / 3 drops its
    // remainder to 30 minutes.
    for (const QTime time : {QTime(0, 0), QTime(23, 59, 59)}) {
        const AnalysisResult result = RunAnalysis(4, AllPeriod(), QDateTime(QDate(2024, 3, 3), time));
        EXPECT_EQ(NameFigures(result), QStringList({"Ann=0:30", "=0: 0"})) << time.toString().toStdString();
    }
}

TEST_F(BasicAnalysisTest, NoDaysToDivideByWarnsAndListsNothing) {
    // No entries at all: every average kind warns; the totals list zeros.
    for (const int kind : {3, 4, 5, 8, 9}) {
        // Without a first entry the whole period has no days, and an average would divide by zero.
        // The result is flagged and left without rows instead.
        const AnalysisResult result = RunAnalysis(kind, AllPeriod(), kNow);
        EXPECT_TRUE(result.cannotProcess) << kind;
        EXPECT_TRUE(result.rows.empty()) << kind;
        // The label keeps the singular below two, for 0 as for 1.
        EXPECT_EQ(result.countLabel, kind == 5 ? "Total: 0 Category" : "Total: 0 Item") << kind;
        EXPECT_EQ(result.durationLabel, "0:0") << kind;
    }
    // Totals need no divisor, so the same empty data still lists the reserved role.
    const AnalysisResult totals = RunAnalysis(0, AllPeriod(), kNow);
    EXPECT_FALSE(totals.cannotProcess);
    EXPECT_EQ(NameFigures(totals), QStringList({"=0: 0"}));
    EXPECT_EQ(totals.countLabel, "Total: 1 Item");

    // A range that starts after it ends: the same warning instead of zero averages.
    AddTimeEntry({.date = QDate(2024, 3, 1)});
    // The range starts five days after now and has no end of its own, so it stops at now and holds
    // no day. The entry added above makes sure that the warning comes from the range and not from
    // a lack of entries.
    CPeriod backwards;
    backwards.SetRange(true, kNow.addDays(5), false, kNow);
    EXPECT_TRUE(RunAnalysis(3, backwards, kNow).cannotProcess);
}

TEST_F(BasicAnalysisTest, FailedQueriesLeaveZerosOrNothing) {
    AddNamedItem("Role", 2, "A");
    AddTimeEntry({.date = kNow.date(), .duration = 30, .roles = {2}});
    // The tables go one by one. Without the links between roles and entries the names can still be
    // listed, with zeros; once the role table is gone too there is nothing left to list.
    ExecSql("DROP TABLE RoleTime");
    EXPECT_EQ(NameFigures(RunAnalysis(0, AllPeriod(), kNow)), QStringList({"A=0: 0", "=0: 0"}));
    ExecSql("DROP TABLE Role");
    const AnalysisResult noRoles = RunAnalysis(0, AllPeriod(), kNow);
    EXPECT_TRUE(noRoles.rows.empty());
    EXPECT_EQ(noRoles.countLabel, "Total: 0 Item");
    EXPECT_EQ(noRoles.durationLabel, "0:0");
    ExecSql("DROP TABLE Category");
    EXPECT_EQ(RunAnalysis(2, AllPeriod(), kNow).countLabel, "Total: 0 Category");
}

// Another program may store a day that is no text: a number sorts before every day and a blob
// after every one, so a period that is open on that side counts it. It has no month in the kept
// totals and is read from the entries themselves.
TEST_F(BasicAnalysisTest, DaysThatAreNoTextCountWhereThePeriodIsOpenOnTheirSide) {
    AddNamedItem("People", 2, "Ann");
    // Durations of 1, 10 and 100 minutes make the sum tell which entries were counted: 111 is all
    // three, 101 lacks the blob and 110 lacks the number.
    AddTimeEntry({.date = QDate(2023, 6, 10), .duration = 1, .people = 2});
    // The entries are changed by id right after they are added, which relies on ids being given
    // out from 1 in that order.
    ExecSql("UPDATE TimeRegister SET OccurTime = 45000 WHERE ID = 1");
    AddTimeEntry({.date = QDate(2023, 6, 10), .duration = 10, .people = 2});
    ExecSql("UPDATE TimeRegister SET OccurTime = x'07' WHERE ID = 2");
    AddTimeEntry({.date = QDate(2023, 6, 10), .duration = 100, .people = 2});
    CPeriod upTo;
    upTo.SetRange(false, kNow, true, QDateTime(QDate(2023, 12, 31), QTime(0, 0)));
    CPeriod fromOn;
    fromOn.SetRange(true, QDateTime(QDate(2023, 1, 1), QTime(0, 0)), false, kNow);
    const struct {
        const char* name;
        CPeriod period;
        const char* ann;
    } cases[] = {{"All", AllPeriod(), "Ann=1:51"},
                 {"up to a day", upTo, "Ann=1:41"},
                 {"from a day", fromOn, "Ann=1:50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // value(0) yields an empty string for an empty list, so a missing row fails the comparison
        // instead of reading past the end. Ann's row comes before the reserved one.
        EXPECT_EQ(NameFigures(RunAnalysis(1, c.period, kNow)).value(0), c.ann);
    }
}
