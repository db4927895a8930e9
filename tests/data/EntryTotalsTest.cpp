// The kept totals against a full recount after every kind of change, an undo and a redo too, and
// a file of the older format brought up to date once with a copy kept.
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CChangeRecorder.h"
#include "data/CTransaction.h"
#include "data/DeleteCascade.h"
#include "data/EntryTotals.h"
#include "data/Identifiers.h"
#include "data/NamedEntryStore.h"
#include "data/RoleLinks.h"
#include "data/Schema.h"
#include "data/TimeEntries.h"
#include "data/UndoHistory.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Compared as text with the recount below, so the columns of EntryTotals must stand in the order
// of that SELECT, and both must sort alike.
const char kKept[] = "SELECT * FROM EntryTotals ORDER BY Kind, Month, Item, Sub";
// Grouping gives no row for a key without contributions, so a kept total whose last entry is gone
// has to disappear, not stay at zero. Contributions without a Month are left out.
const char kRecount[] =
    "SELECT Kind, Month, Item, Sub, SUM(Minutes), SUM(ImportanceMinutes), SUM(UrgencyMinutes), "
    "SUM(Entries), SUM(Status0), SUM(Status1), SUM(Status2), SUM(Status3) FROM EntryContributions "
    "WHERE Month IS NOT NULL GROUP BY Kind, Month, Item, Sub ORDER BY Kind, Month, Item, Sub";

// Entries over three months, with two people, categories and roles, levels and statuses outside
// the usual ones, a day stored as a number and one that is no date, a link counted twice and one
// to an entry that is not there.
void Seed() {
    // Without one transaction around them, SQLite would commit each of these many inserts on its
    // own, which is far slower.
    CTransaction fixture(AppDatabase);
    AddNamedItem("Role", 2, "Author");
    AddNamedItem("Role", 3, "Editor");
    AddNamedItem("People", 2, "Ann");
    AddNamedItem("Category", 2, "Work");
    AddNamedItem("Subcategory", 2, "Mail", 1, 2);
    const char* days[] = {"2024-01-31", "2024-02-01", "2024-02-29", "2024-03-01", "2024-13-40"};
    // The remainders mix the values. Entry 7 gets 2024-02-29, 29 minutes, status 1, importance
    // 300, urgency 3, person 2, category 2 and role 3; entry 1 gets -13 minutes. Status runs from
    // 0 to 5 although the recount sums columns for 0 to 3, and entries 4, 9, 14 and so on get the
    // day that is no date.
    for (int id = 1; id <= 30; ++id) {
        AddEntry({.id = id,
                  .date = days[id % 5],
                  .minutes = id * 7 - 20,
                  .description = QStringLiteral("entry %1").arg(id),
                  .status = id % 6,
                  .importance = id % 7 == 0 ? 300 : id % 5,
                  .urgency = id % 4 == 0 ? -1 : 1 + id % 5,
                  .people = 1 + id % 2,
                  .category = 1 + id % 2,
                  .subcategory = id % 3 == 0 ? 2 : 1});
        AddRoleLink(id, 2 + id % 2, id);
    }
    // Plain SQL here, since this day is stored as a number, not as text.
    ExecSql("INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People) VALUES(31,'n',45000,15,2)");
    AddRoleLink(31, 2, 31);
    AddRoleLink(32, 2, 5);   // the same role again
    AddRoleLink(33, 3, 99);  // no such entry
    // These numbers follow the highest IDs above, 31 for entries and 33 for links, and have to
    // change with them.
    ExecSql(
        "INSERT INTO Autonumber VALUES('TimeRegister',31),('RoleTime',33),('Role',3),('People',2),"
        "('Category',2),('Subcategory',2)");
    ASSERT_TRUE(fixture.Commit());
}

class EntryTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.MakeDatabase();
        Seed();
        // Has to follow Seed, which writes the rows and the last IDs.
        LoadLastIds(m_rs);
    }

    void ExpectRecounted(const char* after) const {
        SCOPED_TRACE(after);
        const QString kept = m_env.Query(kKept);
        // Two empty results would be equal, so the comparison below means something only if totals
        // are there.
        EXPECT_FALSE(kept.isEmpty());
        EXPECT_EQ(kept, m_env.Query(kRecount));
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(EntryTotalsTest, EveryWriterAndEveryUndoKeepsThemEqualToAFullRecount) {
    ExpectRecounted("the fixture");
    // The changes run one after another on the same database, so later ones see what earlier ones
    // left. Deleting role 3 also takes the new entry of the first change, which has both roles.
    // Entry 10 has role 2 and category 1, so it outlives both cascades and is still there for the
    // last change.
    const struct {
        const char* name;
        std::function<bool(CAdoRecordset&)> change;
    } changes[] = {
        {"a new entry with two roles",
         [](CAdoRecordset& rs) {
             CTransaction change(AppDatabase);
             TimeEntry entry;
             entry.description = QStringLiteral("New");
             entry.day = QDate(2024, 2, 10);
             entry.minutes = 45;
             entry.person = 2;
             // The chain stops at the first failure, so Commit is reached only when the entry and
             // both links are in. The links come after the insert because they need entry.id.
             return InsertEntry(rs, entry) && LinkRole(rs, QString::number(entry.id), "2") &&
                    LinkRole(rs, QString::number(entry.id), "3") && change.Commit();
         }},
        {"an entry moved to another month and edited",
         [](CAdoRecordset& rs) {
             TimeEntry entry;
             if (!ReadEntry(rs, 7, entry))
                 return false;
             // Entry 7 moves from 2024-02-29 to a month with no other entry: February has to lose
             // what December gains.
             entry.day = QDate(2023, 12, 24);
             entry.minutes = 1440;
             entry.importance = 5;
             entry.status = 3;
             return RewriteEntry(rs, entry);
         }},
        {"an entry's roles taken away", [](CAdoRecordset& rs) { return UnlinkRoles(rs, "8"); }},
        {"entries by name",
         [](CAdoRecordset& rs) {
             NamedEntry named;
             named.description = QStringLiteral("Named");
             named.minutes = 20;
             // The fixture adds Author but not Coach, and likewise neither Bob nor Calls below, so
             // known and new names meet in one entry.
             named.roles = {QStringLiteral("Author"), QStringLiteral("Coach")};
             named.person = QStringLiteral("Bob");
             named.category = QStringLiteral("Work");
             named.subcategory = QStringLiteral("Calls");
             StoredEntries stored;
             return StoreNamedEntries(rs, {named}, {.day = QDate(2024, 3, 2)}, stored);
         }},
        {"an entry deleted", [](CAdoRecordset&) { return DeleteWithDependants(DeleteKind::TimeEntry, "9"); }},
        {"a role deleted with its entries",
         [](CAdoRecordset&) { return DeleteWithDependants(DeleteKind::Role, "3"); }},
        {"a category deleted with its entries",
         [](CAdoRecordset&) { return DeleteWithDependants(DeleteKind::Category, "2"); }},
        {"an entry's ID and a link's entry changed elsewhere",
         [](CAdoRecordset& rs) {
             return rs.Open("UPDATE TimeRegister SET ID = 500 WHERE ID = 10") &&
                    rs.Open("UPDATE RoleTime SET TimeRegister = 500, Role = 2 WHERE ID = 33");
         }},
    };
    UndoHistory history;
    for (const auto& c : changes) {
        // A recorder for each change, made before the change runs, gives the history one step per
        // change.
        CChangeRecorder recorder(AppDatabase);
        ASSERT_TRUE(c.change(m_rs)) << c.name;
        history.Add(QString::fromUtf8(c.name), recorder.Take());
        ExpectRecounted(c.name);
    }
    // Undo goes back from the newest change, and the totals must fit after each step, not just at
    // the end.
    for (size_t i = 0; i < std::size(changes); ++i) {
        ASSERT_EQ(history.Undo(AppDatabase), UndoHistory::Result::Done);
        ExpectRecounted("an undo");
    }
    // One step was added per change, so none may be left now.
    EXPECT_EQ(history.Undo(AppDatabase), UndoHistory::Result::Nothing);
    for (size_t i = 0; i < std::size(changes); ++i) {
        ASSERT_EQ(history.Redo(AppDatabase), UndoHistory::Result::Done);
        ExpectRecounted("a redo");
    }
}

// Totals a file lacks in part, or that its triggers stopped keeping (another program made a table
// anew), are made again from the entries.
TEST_F(EntryTotalsTest, MissingOnesAreMadeAgain) {
    // With this trigger gone, the entry added next is missing from the totals, so making the
    // trigger again is not enough: the upgrade must also count those 50 minutes.
    ExecSql("DROP TRIGGER EntryTotalsAddEntry");
    AddEntry({.id = 40, .date = "2024-02-02", .minutes = 50});
    EXPECT_FALSE(HasEntryTotals(AppDatabase));
    ASSERT_TRUE(UpgradeDatabase(AppDatabase));
    EXPECT_TRUE(HasEntryTotals(AppDatabase));
    ExpectRecounted("the totals made again");
    ExecSql("DROP TABLE EntryTotals");
    ASSERT_TRUE(UpgradeDatabase(AppDatabase));
    ExpectRecounted("the table made again");
}

// Reads the format number through a read-only SQLite connection of its own, so AppDatabase can
// stay on another file. The result is empty if no row comes back. The statement is finalized first
// because sqlite3_close refuses while one is open.
QString Version(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    const QString version =
        sqlite3_step(stmt) == SQLITE_ROW ? QString::number(sqlite3_column_int(stmt, 0)) : "";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return version;
}

TEST(EntryTotalsFormat, AFileOfTheFirstFormatIsBroughtUpToDateOnceWithACopyKept) {
    TestEnv env;
    MakeFormat1File(env.DatabasePath());
    AppDatabase.SetPath(env.DatabasePath());
    Seed();
    ASSERT_EQ(CheckDatabase(AppDatabase), DatabaseState::Ready);
    EXPECT_FALSE(HasEntryTotals(AppDatabase));
    // Taken before the upgrade, to compare with both the upgraded file and the copy.
    const QString rows = env.AllRows();
    // A file of the user's holds the copy's first name: the copy takes the next one.
    const QString taken = env.Dir() + "/Kairova-format-1.cdb";
    QFile mine(taken);
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    ASSERT_TRUE(UpgradeDatabase(AppDatabase));
    EXPECT_EQ(Version(env.DatabasePath()), "2");
    EXPECT_TRUE(HasEntryTotals(AppDatabase));
    EXPECT_EQ(env.AllRows(), rows);
    EXPECT_EQ(env.Query(kKept), env.Query(kRecount));
    const QString copy = env.Dir() + "/Kairova-format-1-2.cdb";
    EXPECT_EQ(Version(copy), "1");
    {
        TestEnv copyEnv;  // reads the copy through its own connection
        // QFile::copy does not overwrite, so copyEnv must not make a database of its own first.
        QFile::copy(copy, copyEnv.DatabasePath());
        EXPECT_EQ(copyEnv.AllRows(), rows);
        EXPECT_EQ(copyEnv.Query("SELECT count(*) FROM sqlite_master WHERE name LIKE 'Entry%'"), "0");
    }
    AppDatabase.SetPath(env.DatabasePath());
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");

    ASSERT_TRUE(UpgradeDatabase(AppDatabase));  // once only
    // The user's file and the one copy; the second upgrade adds no third.
    EXPECT_EQ(QDir(env.Dir()).entryList({"Kairova-format-*"}).size(), 2);
}

// The upgrade tells as the copy and the change begin and while they run (a window shows that),
// and comes to the same file and copy as one that tells nobody; a file up to date has nothing to
// tell.
TEST(EntryTotalsFormat, TheUpgradeReportsItsWorkAndComesToTheSameFile) {
    TestEnv env;
    const QStringList folders = {env.Dir() + "/told", env.Dir() + "/quiet"};
    for (const QString& folder : folders) {
        ASSERT_TRUE(QDir().mkpath(folder));
        MakeFormat1File(folder + "/Kairova.cdb");
        AppDatabase.SetPath(folder + "/Kairova.cdb");
        Seed();
    }
    int reports = 0;
    // The loop above ended on the quiet folder, so the path goes back to the first one.
    AppDatabase.SetPath(folders[0] + "/Kairova.cdb");
    ASSERT_TRUE(UpgradeDatabase(AppDatabase, [&reports] { ++reports; }));
    // One report at least as the copy begins and one as the change does; the number of further
    // ones is left open.
    EXPECT_GE(reports, 2);
    AppDatabase.SetPath(folders[1] + "/Kairova.cdb");
    ASSERT_TRUE(UpgradeDatabase(AppDatabase));
    // The files are compared as raw bytes below, so the connection lets go of the second one
    // first.
    AppDatabase.Close();
    for (const QString name : {"/Kairova.cdb", "/Kairova-format-1.cdb"}) {
        QFile told(folders[0] + name), quiet(folders[1] + name);
        ASSERT_TRUE(told.open(QIODevice::ReadOnly) && quiet.open(QIODevice::ReadOnly));
        EXPECT_EQ(told.readAll(), quiet.readAll()) << name.toStdString();
    }
    reports = 0;
    ASSERT_TRUE(UpgradeDatabase(AppDatabase, [&reports] { ++reports; }));
    EXPECT_EQ(reports, 0);
}

}  // namespace
