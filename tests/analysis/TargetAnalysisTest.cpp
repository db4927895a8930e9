// The targets against SQL GROUP BY strftime queries of the current week (Sunday to Saturday) and
// month: targets a week and a month, met and not, on days around a month's and a year's end.
#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "tests/analysis/AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace AnalysisFixture;

namespace {

constexpr int kTargetsKind = 22;

struct SetTarget {
    const char* table;
    int id;
    const char* name;
    Target target;
};

// Lead 5 h a week, Coach 10 h a month, Idle 1 h a week (and no time), Ann 1 h a week, Work 3 h a
// month; Home has no target.
const SetTarget kTargets[] = {
    {"Role", 2, "Lead", {5, TargetPer::Week}},      {"Role", 3, "Coach", {10, TargetPer::Month}},
    {"Role", 4, "Idle", {1, TargetPer::Week}},      {"People", 2, "Ann", {1, TargetPer::Week}},
    {"Category", 2, "Work", {3, TargetPer::Month}},
};

class TargetTest : public AnalysisTest {
protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        AddNamedItem("Role", 2, "Lead", 1);
        AddNamedItem("Role", 3, "Coach", 2);
        AddNamedItem("Role", 4, "Idle", 3);
        AddNamedItem("People", 2, "Ann");
        AddNamedItem("Category", 2, "Work");
        AddNamedItem("Category", 3, "Home");
        // Days around the end of February, of a week in March and of the year.
        int n = 0;
        for (const QDate& day :
             {QDate(2024, 2, 24), QDate(2024, 2, 25), QDate(2024, 2, 29), QDate(2024, 3, 1),
              QDate(2024, 3, 2), QDate(2024, 3, 3), QDate(2024, 3, 9), QDate(2024, 3, 10), QDate(2024, 3, 13),
              QDate(2024, 3, 20), QDate(2024, 12, 28), QDate(2024, 12, 29), QDate(2024, 12, 31),
              QDate(2025, 1, 4), QDate(2025, 1, 5)}) {
            ++n;
            AddTimeEntry({.date = day,
                          .duration = 25 * n,
                          .roles = n % 3 == 0 ? std::vector<int>{2, 3} : std::vector<int>{n % 2 ? 2 : 3},
                          .people = n % 4 == 0 ? 1 : 2,
                          .category = n % 2 ? 2 : 3});
        }
        CAdoRecordset rs(AppDatabase);
        for (const SetTarget& t : kTargets) ASSERT_TRUE(WriteTarget(rs, t.table, t.id, t.target));
    }

    // The minutes of item `id` in the week or month of `today`, grouped by strftime.
    qint64 Done(const SetTarget& t, const QDate& today) const {
        const QString key = QString(t.table) == "Role"     ? "RoleTime.Role"
                            : QString(t.table) == "People" ? "People"
                                                           : "Category";
        const QString from =
            QString(t.table) == "Role"
                ? " FROM RoleTime JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID"
                : " FROM TimeRegister";
        const QString day = "'" + today.toString(Qt::ISODate) + "'";
        const QString within = t.target.per == TargetPer::Week
                                   ? "date(OccurTime, '-' || strftime('%w', OccurTime) || ' days') = date(" +
                                         day + ", '-' || strftime('%w', " + day + ") || ' days')"
                                   : "strftime('%Y-%m', OccurTime) = strftime('%Y-%m', " + day + ")";
        const QString sums =
            m_env.Query("SELECT " + key + ", SUM(Duration)" + from + " WHERE " + within + " GROUP BY " + key);
        for (const QString& row : sums.split(u'\n'))
            if (row.section(u'|', 0, 0) == QString::number(t.id))
                return row.section(u'|', 1).toLongLong();
        return 0;
    }

    // The expected lines: a heading per kind of item with targets, then its items.
    QStringList Expected(const QDate& today) const {
        QStringList lines;
        QString last;
        for (const SetTarget& t : kTargets) {
            if (t.table != last)
                lines << "|" +
                             QString(QString(t.table) == "Role"     ? "Roles"
                                     : QString(t.table) == "People" ? "People"
                                                                    : "Categories") +
                             "|0|||||0";
            last = t.table;
            const qint64 done = Done(t, today), goal = t.target.hours * 60;
            const qint64 balance = done - goal;
            lines << QStringLiteral("%1|  - %2|1|%3 h/%4|%5|%6%7|%8%|%9")
                         .arg(t.id)
                         .arg(t.name)
                         .arg(t.target.hours)
                         .arg(t.target.per == TargetPer::Week ? "week" : "month")
                         .arg(QString::asprintf("%lld:%02lld", done / 60, done % 60))
                         .arg(balance < 0 ? "-" : "+")
                         .arg(
                             QString::asprintf("%lld:%02lld", std::abs(balance) / 60, std::abs(balance) % 60))
                         .arg(done * 100 / goal)
                         .arg(done >= goal ? 4 : 3);
        }
        return lines;
    }
};

QStringList Lines(const AnalysisResult& result) {
    QStringList lines;
    for (const AnalysisRow& row : result.rows)
        lines << QStringList{row.id,     row.name,    row.type,  row.target,
                             row.figure, row.balance, row.share, QString::number(row.status)}
                     .join(u'|');
    return lines;
}

}  // namespace

TEST_F(TargetTest, DoneInTheCurrentWeekOrMonthMatchesGroupedQueries) {
    // In a week of March; in the week from Sunday 25 February, the first of March; in the week
    // across the year's end.
    for (const QDate& today : {QDate(2024, 3, 13), QDate(2024, 3, 1), QDate(2024, 12, 31)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        // Whatever the list's period: the targets are of the current week or month.
        for (const int period : {ID_PERIOD_WEEK, ID_PERIOD_ALL}) {
            CPeriod chosen;
            chosen.SetCommand(period);
            const AnalysisResult result = RunAnalysis(kTargetsKind, chosen, QDateTime(today, QTime(9, 0)));
            EXPECT_EQ(Lines(result), Expected(today));
            EXPECT_EQ(result.countLabel, "Total: 5 Items");
            EXPECT_EQ(result.durationLabel, "");
            EXPECT_EQ(result.columnSet, ColumnSet::Targets);
        }
    }
}

TEST_F(TargetTest, WithoutAlterColorTheLinesKeepThePlainColourAndWithoutTargetsNothingIsListed) {
    const bool saved = AppSettings.alterColor;
    AppSettings.alterColor = false;
    const AnalysisResult plain =
        RunAnalysis(kTargetsKind, AllPeriod(), QDateTime(QDate(2024, 3, 13), QTime()));
    AppSettings.alterColor = saved;
    for (const AnalysisRow& row : plain.rows) EXPECT_EQ(row.status, 0) << row.name.toStdString();
    ExecSql("DELETE FROM Target");
    const AnalysisResult none =
        RunAnalysis(kTargetsKind, AllPeriod(), QDateTime(QDate(2024, 3, 13), QTime()));
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.countLabel, "Total: 0 Item");
}
