// Every basic and advanced analysis kind against an oracle that computes the expected table straight from SQL
// GROUP BY queries over a generated database, for several periods.
#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "data/model/CPeriod.h"
#include "tests/analysis/AnalysisFixture.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <QHash>
#include <QLocale>

#include <gtest/gtest.h>
#include <random>

using namespace AnalysisFixture;

namespace {

// A fixed Wednesday morning instead of the clock, so the periods and their day counts stay the
// same on each run. The time of day matters too, since the day counts below are cut to whole days.
const QDateTime kNow(QDate(2024, 3, 13), QTime(10, 30));

// A few hundred entries with several roles each, the reserved rows, subcategories (some named
// under another category than the entry's), every status and level and a few levels outside 1 to 5.
void Generate() {
    // The seed is fixed, so a failure can be repeated. The order of the between calls is part of
    // the data: an added or moved call changes the values drawn after it.
    std::mt19937 random(20240313);
    auto between = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const char* roles[] = {"Lead", "Coach", "Parent", "Driver", "Editor", "Host", "Buyer", "Mentor"};
    // IDs start at 2 because 1 is the reserved row. Eight roles share five priorities, so some
    // must tie and the order by name gets tested as well.
    for (int i = 0; i < 8; ++i) AddNamedItem("Role", i + 2, roles[i], between(1, 5));
    const char* people[] = {"Ann", "Ben", "Cleo", "Dan", "Eve", "Finn"};
    for (int i = 0; i < 6; ++i) AddNamedItem("People", i + 2, people[i], between(1, 5));
    const char* categories[] = {"Work", "Home", "Sport", "Club"};
    for (int i = 0; i < 4; ++i) AddNamedItem("Category", i + 2, categories[i], between(1, 3));
    // Work 3, Home 2, Sport none, Club 1 subcategories.
    const int parents[] = {2, 2, 2, 3, 3, 5};
    const char* subcategories[] = {"Mail", "Calls", "~", "Repairs", "Garden", "Board"};
    for (int i = 0; i < 6; ++i)
        AddNamedItem("Subcategory", i + 2, subcategories[i], between(1, 3), parents[i]);
    for (int n = 0; n < 320; ++n) {
        Entry entry;
        // About three in ten entries fall within the last 20 days, which fills the short periods;
        // the others reach back up to 420 days, to 18 January 2023. No entry lies after kNow.
        entry.date = kNow.date().addDays(-(between(1, 10) <= 3 ? between(0, 20) : between(0, 420)));
        entry.duration = between(1, 100) <= 3 ? 1440 : between(1, 300);
        entry.people = between(1, 100) <= 20 ? 1 : between(2, 7);
        entry.category = between(1, 5);
        // Seven picks in ten take a subcategory of the entry's own category, or 1 if it has none.
        // Pick 8 takes the reserved 1, and picks 9 and 10 take any of 2 to 7, which may sit under
        // another category. Such an entry counts for its category but appears under none of that
        // category's subcategories.
        const int pick = between(1, 10);
        if (pick <= 7) {
            std::vector<int> own;
            for (int i = 0; i < 6; ++i)
                if (parents[i] == entry.category)
                    own.push_back(i + 2);
            entry.subcategory = own.empty() ? 1 : own[size_t(between(0, int(own.size()) - 1))];
        } else {
            entry.subcategory = pick == 8 ? 1 : between(2, 7);
        }
        entry.status = between(0, 3);
        // Importance 0 and urgency 7 lie outside the five levels: the tables by level leave them
        // out, while the weighted means still include them.
        entry.importance = between(1, 100) <= 4 ? 0 : between(1, 5);
        entry.urgency = between(1, 100) <= 4 ? 7 : between(1, 5);
        // Each of the nine roles is drawn on its own, so an entry can have several roles or none.
        // Without a role it is missing from the tables by role; with three it counts in full for
        // each of them.
        for (int role = 1; role <= 9; ++role)
            if (between(1, 100) <= 22)
                entry.roles.push_back(role);
        AddTimeEntry(entry);
    }
    // Days that are no dates, as another program may store them: they sort among the months.
    AddTimeEntry({.date = {}, .duration = 33, .roles = {2}, .people = 3});
    // QDate cannot hold this day, so it is written afterwards to the entry just added, which has
    // the highest ID. As text it sorts after 2023-12-31 and before 2024-01-01: the long range
    // includes it, the period up to 2023-12-31 does not.
    ExecSql("UPDATE TimeRegister SET OccurTime = '2023-13-40' WHERE ID = (SELECT MAX(ID) FROM TimeRegister)");
}

struct Item {
    QString id, name, priority;
};

// The expected tables, from the database through a second connection.
class COracle {
public:
    // The environment is held by reference and must outlive the oracle. The condition and the day
    // count have to describe the same period, as nothing here checks one against the other.
    COracle(const TestEnv& env, const QString& where, int days) : m_env(env), m_where(where), m_days(days) {}

    AnalysisResult Expected(int kind) const {
        const AnalysisKindRow& analysis = AnalysisKindOf(kind);
        AnalysisResult result;
        result.columnSet = analysis.columnSet;
        // An average over no days cannot be divided, so the expected table is empty with the flag
        // set and fixed zero labels. Totals over the same period still go on to list their items
        // with zero figures.
        if (analysis.IsAverage() && m_days <= 0) {
            result.cannotProcess = true;
            result.countLabel = analysis.ByCategory() ? "Total: 0 Category" : "Total: 0 Item";
            result.durationLabel = "0:0";
            return result;
        }
        if (analysis.IsAdvanced())
            Advanced(analysis, result);
        else
            Basic(analysis, analysis.IsAverage() ? unsigned(m_days) : 1u, result);
        return result;
    }

private:
    // Splits the query's text into lines and then into fields at '|', so names must contain
    // neither character. Empty text is skipped because split would turn it into one empty row, and
    // callers index into the fields.
    QList<QStringList> Rows(const QString& sql) const {
        QList<QStringList> rows;
        const QString text = m_env.Query(sql);
        if (!text.isEmpty())
            for (const QString& line : text.split(u'\n')) rows << line.split(u'|');
        return rows;
    }
    QList<Item> Items(const QString& sql) const {
        QList<Item> items;
        // A name read as "~" is expected as an empty name, so that subcategory shows its indent
        // alone.
        for (const QStringList& row : Rows(sql))
            items << Item{row[0], row[1] == "~" ? QString() : row[1], row[2]};
        return items;
    }
    QList<Item> Main(const QString& table) const {
        return Items("SELECT ID, Name, Priority FROM " + table + " ORDER BY Priority, Name");
    }
    QList<Item> Subcategories(const QString& parent) const {
        return Items("SELECT ID, Name, Priority FROM Subcategory WHERE Parent = " + parent +
                     " ORDER BY Priority, Name");
    }
    // key columns joined by '|' -> the grouped figures.
    QHash<QString, QList<qint64>> Grouped(const QString& keys, const QString& figures, bool roles) const {
        const QString from =
            roles ? " FROM RoleTime JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID"
                  : " FROM TimeRegister";
        QHash<QString, QList<qint64>> grouped;
        const int keyCount = int(keys.count(u',')) + 1;
        // The condition that is true for all rows lets m_where start with AND or be empty.
        for (const QStringList& row : Rows("SELECT " + keys + ", " + figures + from + " WHERE 1 = 1" +
                                           m_where + " GROUP BY " + keys)) {
            QList<qint64> values;
            for (qsizetype i = keyCount; i < row.size(); ++i) values << row[i].toLongLong();
            grouped.insert(row.mid(0, keyCount).join(u'|'), values);
        }
        return grouped;
    }
    // Minutes below ten are padded with a space, so 65 gives "1: 5". The duration label in Basic
    // has no padding and would give "1:5".
    static QString Minutes(unsigned m) { return QString::asprintf("%u:%2u", m / 60, m % 60); }
    static void Add(AnalysisResult& result, const QString& id, const QString& name, const QString& type,
                    const QString& figure, const QString& priority = {}, const QString& urgent = {}) {
        AnalysisRow row;
        row.id = id;
        row.name = name;
        row.type = type;
        row.figure = figure;
        row.priority = priority;
        row.urgent = urgent;
        result.rows.push_back(row);
    }
    static QString Count(int n, const char* singular, const char* plural) {
        return QStringLiteral("Total: %1 %2").arg(n).arg(n >= 2 ? plural : singular);
    }

    // Each figure is divided and rounded down before it is added to the total. With 4 days, 10 and
    // 7 minutes give 2 and 1, so the total is 3, although 17 / 4 would be 4. A total by role
    // counts an entry once for each of its roles.
    void Basic(const AnalysisKindRow& kind, unsigned divisor, AnalysisResult& result) const {
        unsigned total = 0;
        auto figure = [&](qint64 minutes) {
            total += unsigned(minutes) / divisor;
            return Minutes(unsigned(minutes) / divisor);
        };
        if (kind.ByLevel()) {
            const bool importance = kind.subject == AnalysisSubject::Importance;
            const auto sums = Grouped(importance ? "Importance" : "Urgency", "SUM(Duration)", false);
            for (int l = 1; l <= 5; ++l)
                Add(result, QString::number(l),
                    (importance ? "Important level " : "Urgent level ") + QString::number(l), {},
                    figure(sums.value(QString::number(l), {0})[0]));
            result.countLabel = Count(5, "Item", "Items");
        } else if (kind.ByCategory()) {
            const auto categories = Grouped("Category", "SUM(Duration)", false);
            const auto subs = Grouped("Category, Subcategory", "SUM(Duration)", false);
            const QList<Item> items = Main("Category");
            for (const Item& c : items) {
                Add(result, c.id, c.name, "0", figure(categories.value(c.id, {0})[0]));
                // Subcategories bypass the figure lambda, since their minutes are already in the
                // category's figure and would otherwise enter the total twice.
                for (const Item& s : Subcategories(c.id))
                    Add(result, s.id, "  - " + s.name, "1",
                        Minutes(unsigned(subs.value(c.id + '|' + s.id, {0})[0]) / divisor));
            }
            result.countLabel = Count(int(items.size()), "Category", "Categories");
        } else {
            const bool roles = kind.subject == AnalysisSubject::Role;
            const auto sums = Grouped(roles ? "RoleTime.Role" : "People", "SUM(Duration)", roles);
            const QList<Item> items = Main(roles ? "Role" : "People");
            for (const Item& item : items)
                Add(result, item.id, item.name, {}, figure(sums.value(item.id, {0})[0]));
            result.countLabel = Count(int(items.size()), "Item", "Items");
        }
        result.durationLabel = QString::asprintf("%d:%d", int(total / 60), int(total % 60));
    }

    // The first sum is the duration, the others are durations weighted by importance (1) and
    // urgency (2). An hour at level 2 and half an hour at level 5 give (120 + 150) / 90, shown as
    // "3.00". No entries or no minutes give an empty text instead of a division by zero.
    static QString Mean(const QList<qint64>& sums, int which) {
        if (sums.isEmpty() || sums[0] == 0)
            return {};
        return QString::asprintf("%#.2f", double(float(sums[which]) / float(sums[0])));
    }

    void Advanced(const AnalysisKindRow& kind, AnalysisResult& result) const {
        const QString table = kind.subject == AnalysisSubject::Role     ? "Role"
                              : kind.subject == AnalysisSubject::People ? "People"
                                                                        : "Category";
        const bool roles = table == "Role";
        const QString key = roles ? "RoleTime.Role" : table;
        const QList<Item> items = Main(table);
        if (kind.figure == AnalysisFigure::Priority) {
            const QString figures = "SUM(Duration), SUM(Duration * Importance), SUM(Duration * Urgency)";
            const auto sums = Grouped(key, figures, roles);
            const auto subs = Grouped("Category, Subcategory", figures, false);
            for (const Item& item : items) {
                const auto s = sums.value(item.id);
                Add(result, item.id, item.name, kind.ByCategory() ? "0" : "", Mean(s, 1), item.priority,
                    Mean(s, 2));
                if (kind.ByCategory())
                    for (const Item& sub : Subcategories(item.id)) {
                        const auto t = subs.value(item.id + '|' + sub.id);
                        Add(result, sub.id, "  - " + sub.name, "1", Mean(t, 1), sub.priority, Mean(t, 2));
                    }
            }
        } else {
            const char* statuses[] = {"N/A", "Completed", "In process", "Failed"};
            const auto counts = Grouped(key + ", Status", "COUNT(*)", roles);
            const auto subCounts = Grouped("Category, Subcategory, Status", "COUNT(*)", false);
            auto count = [](const QHash<QString, QList<qint64>>& grouped, const QString& prefix, int status) {
                return grouped.value(prefix + '|' + QString::number(status), {0})[0];
            };
            auto statusLines = [&](const QHash<QString, QList<qint64>>& grouped, const QString& prefix,
                                   const QString& id, const char* indent) {
                // A status without entries gets no line, so the number of rows depends on the
                // data.
                for (int status = 0; status < 4; ++status)
                    if (const qint64 c = count(grouped, prefix, status))
                        Add(result, id, indent + QString(statuses[status]), "2", QString::number(c));
            };
            for (const Item& item : items) {
                qint64 all = 0;
                // The item's count takes in any status from 0 to 255, while the status lines cover
                // 0 to 3. The generated entries stay within 0 to 3, so here the lines add up to
                // the count.
                for (int status = 0; status < 256; ++status) all += count(counts, item.id, status);
                Add(result, item.id, item.name, "0", QString::number(all));
                // An item without entries is one line with 0 and nothing below it. A subcategory
                // without entries still gets its own line with 0, provided its category has
                // entries.
                if (all == 0)
                    continue;
                if (!kind.ByCategory()) {
                    statusLines(counts, item.id, item.id, "  - ");
                    continue;
                }
                for (const Item& sub : Subcategories(item.id)) {
                    const QString prefix = item.id + '|' + sub.id;
                    qint64 subAll = 0;
                    for (int status = 0; status < 4; ++status) subAll += count(subCounts, prefix, status);
                    Add(result, sub.id, "  - " + sub.name, "1", QString::number(subAll));
                    statusLines(subCounts, prefix, sub.id, "      + ");
                }
            }
        }
        // Counts the lines of the table, subcategory and status lines included, whereas Basic
        // counts main items only.
        result.countLabel = Count(int(result.rows.size()), "Item", "Items");
    }

    const TestEnv& m_env;
    QString m_where;  // " AND ..." on TimeRegister.OccurTime, or empty
    int m_days;
};

// One period in two forms: the CPeriod goes to the analysis, the SQL condition and day count go to
// the oracle.
struct PeriodCase {
    const char* name;
    CPeriod period;
    QString where;
    int days;
};

QString Iso(const QDate& date) {
    return "'" + date.toString(Qt::ISODate) + "'";
}

}  // namespace

// Runs each basic and advanced kind for each period twice over the same entries, first with the
// kept totals in place and then after dropping them. This is a plain TEST without the fixture
// class, so it sets the locale and makes the database itself.
TEST(AnalysisOracle, EveryKindMatchesGroupedQueries) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestEnv env;
    env.MakeDatabase();
    Generate();
    const QString first = env.Query("SELECT MIN(OccurTime) FROM TimeRegister");
    // Takes SQL expressions, so dates arrive already quoted. The difference is cut to whole days
    // and the first day added: from 2024-01-01 to 13 March 10:30 is 72.4 days, which gives 73.
    auto daysFrom = [&env](const QString& from, const QString& to) {
        return env.Query("SELECT CAST(julianday(" + to + ") - julianday(" + from + ") AS INTEGER) + 1")
            .toInt();
    };
    const QString now = "'" + kNow.toString("yyyy-MM-dd hh:mm:ss") + "'";
    const QString on = " AND TimeRegister.OccurTime ";

    std::vector<PeriodCase> cases;
    CPeriod all;
    all.SetCommand(ID_PERIOD_ALL);
    cases.push_back({"All", all, "", daysFrom("'" + first + "'", now)});
    CPeriod week;  // Sunday 10 to Saturday 16 March
    // A new CPeriod without a command is expected to be the current week. The condition spans all
    // seven days, but the average divides by the days up to kNow, the 10th to the 13th, hence 4.
    cases.push_back({"Current week", week, on + ">= '2024-03-10'" + on + "<= '2024-03-16'", 4});
    CPeriod month;
    month.SetCommand(ID_PERIOD_MONTH);
    cases.push_back({"Current month", month, on + ">= '2024-03-01'" + on + "< '2024-04-01'", 13});
    CPeriod months;
    months.SetCommand(ID_PERIOD_3MONTHS);
    cases.push_back({"In 3 months", months, on + ">= '2024-01-01'" + on + "< '2024-04-01'",
                     daysFrom("'2024-01-01'", now)});
    CPeriod range;
    const QDateTime from(QDate(2023, 6, 5), QTime(18, 0)), to(QDate(2023, 11, 20), QTime(7, 0));
    range.SetRange(true, from, true, to);
    // The condition compares whole days, while the day count respects the times: from 18:00 to
    // 07:00 is 167.5 days, which gives 168, although the condition covers 169 dates.
    cases.push_back({"In range", range, on + ">= " + Iso(from.date()) + on + "<= " + Iso(to.date()),
                     daysFrom("'2023-06-05 18:00:00'", "'2023-11-20 07:00:00'")});
    CPeriod year;
    year.SetCommand(ID_PERIOD_YEAR);
    cases.push_back({"Current year", year, on + ">= '2024-01-01'" + on + "< '2025-01-01'", 73});
    // Long ranges: whole months of kept totals with the days around them, and a side left open.
    CPeriod longRange;
    longRange.SetRange(true, QDateTime(QDate(2023, 1, 20), QTime(0, 0)), true,
                       QDateTime(QDate(2024, 2, 15), QTime(0, 0)));
    cases.push_back({"Long range", longRange, on + ">= '2023-01-20'" + on + "<= '2024-02-15'",
                     daysFrom("'2023-01-20'", "'2024-02-15'")});
    CPeriod fromOn;
    fromOn.SetRange(true, QDateTime(QDate(2023, 2, 1), QTime(0, 0)), false, kNow);
    // With the end left open, the condition has no upper bound and the days are counted up to
    // kNow.
    cases.push_back({"From a day on", fromOn, on + ">= '2023-02-01'", daysFrom("'2023-02-01'", now)});
    CPeriod upTo;
    upTo.SetRange(false, kNow, true, QDateTime(QDate(2023, 12, 31), QTime(0, 0)));
    // With the start left open, the days are counted from the earliest entry in the database.
    cases.push_back(
        {"Up to a day", upTo, on + "<= '2023-12-31'", daysFrom("'" + first + "'", "'2023-12-31'")});
    CPeriod backwards;
    backwards.SetRange(true, kNow.addDays(3), false, kNow);
    // The range starts on 16 March, after the last entry, and has 0 days: averages must report
    // that they cannot be processed, and totals must show zeros.
    cases.push_back({"Range after now", backwards, on + ">= " + Iso(kNow.date().addDays(3)), 0});

    auto expectEveryKind = [&](const char* file) {
        for (const PeriodCase& c : cases) {
            const COracle oracle(env, c.where, c.days);
            for (int kind = 0; kind < kBasicKindCount + kAdvancedKindCount; ++kind) {
                const AnalysisResult actual = RunAnalysis(kind, c.period, kNow);
                const AnalysisResult expected = oracle.Expected(kind);
                SCOPED_TRACE(QStringLiteral("%1, %2, kind %3").arg(file, c.name).arg(kind).toStdString());
                // The lists are compared by position, so a wrong row order fails just like a wrong
                // figure.
                EXPECT_EQ(FullLines(actual), FullLines(expected));
                EXPECT_EQ(actual.countLabel, expected.countLabel);
                EXPECT_EQ(actual.durationLabel, expected.durationLabel);
                EXPECT_EQ(actual.cannotProcess, expected.cannotProcess);
                EXPECT_EQ(actual.columnSet, expected.columnSet);
            }
        }
    };
    expectEveryKind("kept totals");
    // A file of the first format has no kept totals, nor the views that read the entries.
    for (const QString& object :
         env.Query("SELECT type || ' ' || name FROM sqlite_master WHERE type IN "
                   "('view', 'trigger') OR name = 'EntryTotals' ORDER BY type = 'trigger' DESC")
             .split(u'\n'))
        ExecSql("DROP " + object);
    // The oracle reads only the entries, their role links and the item tables, so its expected
    // tables are the same as in the first pass.
    expectEveryKind("no kept totals");
}
