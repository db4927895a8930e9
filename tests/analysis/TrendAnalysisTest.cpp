// The trend kinds against SQL GROUP BY queries on strftime weeks and months over a generated
// database, for periods across a year's end, around a leap day, in weeks from Sunday to Saturday,
// without entries and reaching past today; and the days kept between runs against changes.
#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "data/CAdoConnection.h"
#include "data/CTransaction.h"
#include "data/model/CPeriod.h"
#include "tests/analysis/AnalysisFixture.h"

#include <QHash>
#include <QLocale>

#include <gtest/gtest.h>
#include <random>
#include <sqlite3.h>

using namespace AnalysisFixture;

namespace {

const QDateTime kNow(QDate(2024, 3, 13), QTime(10, 30));  // a Wednesday

// Entries from Sunday 6 June 2021 to today and one planned for 2 April 2024, with days on both
// sides of a year's end, a leap day and a weekend; entries of two roles and of none, and items
// without any time (the role Idle, the person Cyd, the category Empty).
class TrendTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        AddNamedItem("Role", 2, "Lead", 1);
        AddNamedItem("Role", 3, "Coach", 2);
        AddNamedItem("Role", 4, "Idle", 1);
        AddNamedItem("People", 2, "Ann", 2);
        AddNamedItem("People", 3, "Ben", 1);
        AddNamedItem("People", 4, "Cyd", 1);
        AddNamedItem("Category", 2, "Work", 1);
        AddNamedItem("Category", 3, "Home", 1);
        AddNamedItem("Category", 4, "Empty", 3);
        CTransaction transaction(AppDatabase);  // one write to the disk, not one per entry
        std::mt19937 random(20240313);
        auto between = [&random](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        const QDate first(2021, 6, 6);
        for (const QDate& day :
             {first, QDate(2023, 12, 30), QDate(2023, 12, 31), QDate(2024, 1, 1), QDate(2024, 2, 29),
              QDate(2024, 3, 2), QDate(2024, 3, 3), kNow.date(), QDate(2024, 4, 2)})
            AddTimeEntry({.date = day, .duration = 45, .roles = {2, 3}, .people = 2, .category = 2});
        for (int n = 0; n < 400; ++n) {
            Entry entry;
            entry.date = between(1, 3) == 1 ? kNow.date().addDays(-between(0, 100))
                                            : first.addDays(between(0, int(first.daysTo(kNow.date()))));
            entry.duration = between(1, 20) == 1 ? 1440 : between(1, 240);
            entry.people = between(1, 3);
            entry.category = between(1, 3);
            if (between(1, 5) > 1)
                entry.roles.push_back(between(2, 3));
            if (between(1, 4) == 1)
                entry.roles.push_back(1);
            AddTimeEntry(entry);
        }
        ASSERT_TRUE(transaction.Commit());
    }
};

// The expected table of a trend kind, from the database through a second connection.
class CTrendOracle {
public:
    CTrendOracle(const TestEnv& env, const QString& where) : m_env(env), m_where(where) {}

    // "name|minutes of each step|total" per line with time, the steps from `firstStep` (a
    // Sunday, or the first of a month) on.
    QStringList Lines(AnalysisSubject subject, TrendStep step, const QString& firstStep, int steps) const {
        const QString key = subject == AnalysisSubject::Role     ? "RoleTime.Role"
                            : subject == AnalysisSubject::People ? "People"
                                                                 : "Category";
        const QString table = subject == AnalysisSubject::Role     ? "Role"
                              : subject == AnalysisSubject::People ? "People"
                                                                   : "Category";
        const QString stepKey = step == TrendStep::Week
                                    ? "date(OccurTime, '-' || strftime('%w', OccurTime) || ' days')"
                                    : "strftime('%Y-%m-01', OccurTime)";
        const QString from =
            subject == AnalysisSubject::Role
                ? " FROM RoleTime JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID"
                : " FROM TimeRegister";
        QHash<QString, qint64> sums;
        for (const QString& row : Rows("SELECT " + key + ", " + stepKey + ", SUM(Duration)" + from +
                                       " WHERE 1 = 1" + m_where + " GROUP BY 1, 2")) {
            const QStringList fields = row.split(u'|');
            sums.insert(fields[0] + u'|' + fields[1], fields[2].toLongLong());
        }
        QStringList keys;
        for (int i = 0; i < steps; ++i)
            keys << m_env.Query(
                step == TrendStep::Week
                    ? QStringLiteral("SELECT date('%1', '+%2 days')").arg(firstStep).arg(7 * i)
                    : QStringLiteral("SELECT date('%1', '+%2 months')").arg(firstStep).arg(i));
        QStringList lines;
        for (const QString& item : Rows("SELECT ID, Name FROM " + table + " ORDER BY Priority, Name")) {
            const QString id = item.section(u'|', 0, 0);
            const QString name = item.section(u'|', 1) == "~" ? QString() : item.section(u'|', 1);
            QStringList figures;
            qint64 total = 0;
            bool any = false;
            for (const QString& stepDay : keys) {
                const qint64 m = sums.value(id + u'|' + stepDay);
                any = any || m != 0;
                total += m;
                figures << Figure(m);
            }
            if (any)
                lines << name + u'|' + figures.join(u' ') + u'|' + Figure(total);
        }
        return lines;
    }

private:
    QStringList Rows(const QString& sql) const {
        const QString text = m_env.Query(sql);
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    static QString Figure(qint64 m) { return QString::asprintf("%lld:%2lld", m / 60, m % 60); }

    const TestEnv& m_env;
    QString m_where;  // " AND ..." on TimeRegister.OccurTime, or empty
};

QStringList Lines(const AnalysisResult& result) {
    QStringList lines;
    for (const AnalysisRow& row : result.rows)
        lines << row.name + u'|' + row.steps.join(u' ') + u'|' + row.figure;
    return lines;
}

CPeriod Range(const QDate& from, const QDate& to) {
    CPeriod range;
    range.SetRange(from.isValid(), QDateTime(from, QTime(9, 0)), to.isValid(), QDateTime(to, QTime(18, 0)));
    return range;
}

CPeriod Command(int command) {
    CPeriod period;
    period.SetCommand(command);
    return period;
}

struct TrendCase {
    const char* name;
    CPeriod period;
    QString where;
    QString firstWeek;  // the Sunday of the first week shown
    int weeks;          // more than 104: the weekly kinds show months
    QString firstMonth;
    int months;
};

}  // namespace

TEST_F(TrendTest, EveryTrendKindMatchesGroupedQueriesOfWeeksAndMonths) {
    const QString on = " AND TimeRegister.OccurTime ";
    const std::vector<TrendCase> cases = {
        {"Current week", Command(ID_PERIOD_WEEK), on + ">= '2024-03-10'" + on + "<= '2024-03-16'",
         "2024-03-10", 1, "2024-03-01", 1},
        // The weeks of a month begin on the Sunday before its first day.
        {"Current month", Command(ID_PERIOD_MONTH), on + ">= '2024-03-01'" + on + "< '2024-04-01'",
         "2024-02-25", 3, "2024-03-01", 1},
        {"In 3 months", Command(ID_PERIOD_3MONTHS), on + ">= '2024-01-01'" + on + "< '2024-04-01'",
         "2023-12-31", 11, "2024-01-01", 3},
        // The planned entry in April takes the year past today.
        {"Current year", Command(ID_PERIOD_YEAR), on + ">= '2024-01-01'" + on + "< '2025-01-01'",
         "2023-12-31", 14, "2024-01-01", 4},
        // Saturday 30 December and Sunday 31 December are in two weeks; 31 December and 1 January in one.
        {"Across the year's end", Range(QDate(2023, 12, 20), QDate(2024, 1, 10)),
         on + ">= '2023-12-20'" + on + "<= '2024-01-10'", "2023-12-17", 4, "2023-12-01", 2},
        {"Around the leap day", Range(QDate(2024, 2, 25), QDate(2024, 3, 9)),
         on + ">= '2024-02-25'" + on + "<= '2024-03-09'", "2024-02-25", 2, "2024-02-01", 2},
        {"Without entries", Range(QDate(2019, 1, 1), QDate(2019, 2, 1)),
         on + ">= '2019-01-01'" + on + "<= '2019-02-01'", "2018-12-30", 5, "2019-01-01", 2},
        {"All", Command(ID_PERIOD_ALL), "", "2021-06-06", 148, "2021-06-01", 35},
        {"From a day on", Range(QDate(2023, 6, 1), QDate()), on + ">= '2023-06-01'", "2023-05-28", 45,
         "2023-06-01", 11},
    };
    const auto expectEveryCase = [&](const char* file) {
        for (const TrendCase& c : cases) {
            const CTrendOracle oracle(m_env, c.where);
            for (const int kind : KindsOfGroup(AnalysisGroup::Trends)) {
                if (!AnalysisKindOf(kind).IsTrend())
                    continue;
                SCOPED_TRACE(QStringLiteral("%1, %2, kind %3").arg(file, c.name).arg(kind).toStdString());
                const AnalysisKindRow& row = AnalysisKindOf(kind);
                const bool weeks = row.step == TrendStep::Week && c.weeks <= 104;
                const AnalysisResult result = RunAnalysis(kind, c.period, kNow);
                const QStringList expected =
                    weeks ? oracle.Lines(row.subject, TrendStep::Week, c.firstWeek, c.weeks)
                          : oracle.Lines(row.subject, TrendStep::Month, c.firstMonth, c.months);
                EXPECT_EQ(Lines(result), expected);
                EXPECT_EQ(result.stepHeadings.size(), weeks ? c.weeks : c.months);
                EXPECT_EQ(AnalysisKindOf(result.shownKind).step, weeks ? TrendStep::Week : TrendStep::Month);
                EXPECT_EQ(result.columnSet, ColumnSet::Trend);
                qint64 total = 0;
                for (const AnalysisRow& line : result.rows) total += DurationTextMinutes(line.figure);
                EXPECT_EQ(result.durationLabel, QString::asprintf("%lld:%lld", total / 60, total % 60));
                const int n = int(result.rows.size());
                EXPECT_EQ(result.countLabel, QStringLiteral("Total: %1 %2")
                                                 .arg(n)
                                                 .arg(row.ByCategory() ? (n >= 2 ? "Categories" : "Category")
                                                                       : (n >= 2 ? "Items" : "Item")));
            }
        }
    };
    expectEveryCase("kept totals");
    // A file of the first format has no kept totals of whole months, nor the views that read the
    // entries.
    for (const QString& object :
         m_env
             .Query(
                 "SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('view', 'trigger') OR name = "
                 "'EntryTotals' ORDER BY type = 'trigger' DESC")
             .split(u'\n'))
        ExecSql("DROP " + object);
    expectEveryCase("no kept totals");
}

TEST_F(TrendTest, WeeksAreHeadedByTheirFirstDayAndMonthsByNameInTheUsersLanguage) {
    const CPeriod yearsEnd = Range(QDate(2023, 12, 20), QDate(2024, 1, 10));
    // A period that starts within a week heads that week with its own first day.
    EXPECT_EQ(RunAnalysis(16, yearsEnd, kNow).stepHeadings, QStringList({"12/20", "12/24", "12/31", "1/7"}));
    EXPECT_EQ(RunAnalysis(17, yearsEnd, kNow).stepHeadings, QStringList({"Dec 2023", "Jan 2024"}));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(RunAnalysis(18, yearsEnd, kNow).stepHeadings,
              QStringList({"20.12.", "24.12.", "31.12.", "07.01."}));
    EXPECT_EQ(RunAnalysis(19, yearsEnd, kNow).stepHeadings,
              QStringList({QLocale().toString(QDate(2023, 12, 1), "MMM yyyy"), "Jan. 2024"}));
}

TEST_F(TrendTest, ATrendFollowsEveryChangeOfTheEntriesByThisProgramOrAnother) {
    const CPeriod week = Command(ID_PERIOD_WEEK);
    // Lead's week and month (the month from the kept totals), Lead being the first role with time.
    const auto lead = [&](int kind) {
        return DurationTextMinutes(RunAnalysis(kind, week, kNow).rows.front().steps.back());
    };
    const qint64 weekBefore = lead(16), monthBefore = lead(17);
    // A change on the program's own connection, and one another program commits.
    const int id = AddTimeEntry({.date = kNow.date(), .duration = 60, .roles = {2}});
    EXPECT_EQ(lead(16), weekBefore + 60);
    EXPECT_EQ(lead(17), monthBefore + 60);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_env.DatabasePath().toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           QStringLiteral("UPDATE TimeRegister SET Duration = 120 WHERE ID = %1")
                               .arg(id)
                               .toUtf8()
                               .constData(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(lead(16), weekBefore + 120);
    EXPECT_EQ(lead(17), monthBefore + 120);
}
