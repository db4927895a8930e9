/*
 * Checks the storing of a batch of entries that refer to roles, people and categories by name. The
 * store matches names against the tables, creates the ones it does not find, writes the entries
 * with their role links, and reports the new identifiers and names. A batch is stored whole or not
 * at all: a trial run, a refused entry and a locked file must each leave the rows as they were.
 * The tests compare a dump of all rows before and after to prove it.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Identifiers.h"
#include "data/NamedEntryStore.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class NamedEntryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.MakeDatabase();
        AddNamedItem("Role", 2, "Writer");
        AddNamedItem("People", 2, "Anna");
        AddNamedItem("Category", 2, "Work");
        AddNamedItem("Subcategory", 2, "Docs", 1, 2);
        // The named rows above are given ID 2 by hand, so the counters are set to match and then
        // loaded into memory. The tests rely on this: the next new role, person or category gets
        // 3.
        ExecSql("INSERT INTO Autonumber VALUES('Role',2),('People',2),('Category',2),('Subcategory',2)");
        LoadLastIds(m_rs);
    }

    static NamedEntry Entry(const char* description, QStringList roles, const char* person,
                            const char* category, const char* subcategory) {
        // Day, importance, status and note stay unset, so that the defaults passed to the store
        // show in the rows unless a test fills them in.
        NamedEntry e;
        e.description = QString::fromUtf8(description);
        e.roles = std::move(roles);
        e.person = QString::fromUtf8(person);
        e.category = QString::fromUtf8(category);
        e.subcategory = QString::fromUtf8(subcategory);
        e.minutes = 30;
        return e;
    }

    // The values after the day are status 0, importance 3 and urgency 2, as the row of the bare
    // "Plan" entry shows.
    const EntryDefaults m_defaults{QDate(2026, 12, 25), 0, 3, 2};
    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(NamedEntryStoreTest, MatchesNamesIgnoringCaseAndMakesTheOthers) {
    NamedEntry full = Entry("Draft", {"writer", "Reviewer", "", "Writer"}, "ANNA", "work", "Calls");
    full.day = QDate(2026, 12, 21);
    full.importance = 5;
    full.status = 2;
    full.note = QStringLiteral("a note");
    const std::vector<NamedEntry> entries = {full, Entry("Plan", {}, "", "", ""),
                                             Entry("Plan more", {"reviewer"}, "Bo", "Home", "calls")};
    StoredEntries stored;
    ASSERT_TRUE(StoreNamedEntries(m_rs, entries, m_defaults, stored)) << stored.error.toStdString();
    // "writer" and "Writer" both match role 2 and give one link, the empty role is skipped, and
    // "Reviewer" becomes role 3, which "reviewer" in the third entry then reuses. Only names that
    // had to be made are reported.
    EXPECT_EQ(stored.ids, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(stored.roles, QStringList{"Reviewer"});
    EXPECT_EQ(stored.people, QStringList{"Bo"});
    EXPECT_EQ(stored.categories, QStringList{"Home"});
    EXPECT_EQ(stored.subcategories, (QStringList{"work/Calls", "Home/calls"}));
    EXPECT_EQ(
        m_env.Query("SELECT ID, Description, OccurTime, Duration, People, Category, Subcategory, Status, "
                    "Note, Importance, Urgency FROM TimeRegister ORDER BY ID"),
        "1|Draft|2026-12-21|30|2|2|3|2|a note|5|2\n"
        "2|Plan|2026-12-25|30|1|1|1|0||3|2\n"
        "3|Plan more|2026-12-25|30|3|3|4|0||3|2");
    // The primary role first, each role once; an empty primary role is the reserved role.
    EXPECT_EQ(m_env.Query("SELECT TimeRegister, Role FROM RoleTime ORDER BY ID"), "1|2\n1|3\n2|1\n3|3");
    // Subcategories are matched within their category: "Calls" under Work and "calls" under Home
    // are two rows, each in the spelling of the entry that made it.
    EXPECT_EQ(m_env.Query("SELECT ID, Name, Parent FROM Subcategory ORDER BY ID"),
              "1|~|1\n2|Docs|2\n3|Calls|2\n4|calls|3");
}

// A trial run tells what would be added and leaves the file, and the next identifiers, as they were.
TEST_F(NamedEntryStoreTest, ATrialTellsWhatItWouldAddAndChangesNothing) {
    const std::vector<NamedEntry> entries = {Entry("Plan", {"Editor"}, "Bo", "Home", "Garden")};
    const QString before = m_env.AllRows();
    StoredEntries trial;
    ASSERT_TRUE(StoreNamedEntries(m_rs, entries, m_defaults, trial, true));
    EXPECT_EQ(trial.ids.size(), 1u);
    EXPECT_EQ(trial.roles, QStringList{"Editor"});
    EXPECT_EQ(trial.subcategories, QStringList{"Home/Garden"});
    EXPECT_EQ(m_env.AllRows(), before);
    StoredEntries stored;
    ASSERT_TRUE(StoreNamedEntries(m_rs, entries, m_defaults, stored));
    // The real run gets the same identifiers as the trial, so the trial did not use up any, in the
    // file or in memory.
    EXPECT_EQ(stored.ids, trial.ids);
    EXPECT_EQ(m_env.Query("SELECT max(ID) FROM Role"), "3");
}

TEST_F(NamedEntryStoreTest, OneRefusedEntryOrAFailedWriteStoresNone) {
    NamedEntry noTime = Entry("Nothing", {}, "", "", "");
    noTime.minutes.reset();
    NamedEntry orphan = Entry("Orphan", {}, "", "", "Docs");
    const QString before = m_env.AllRows();
    const struct {
        NamedEntry second;
        const char* error;
    } cases[] = {{noTime, "Entry 2: a duration is from 1 minute to 24 hours."},
                 {orphan, "Entry 2: a subcategory needs its category."}};
    // The first entry is valid and would create a role, a person and two categories. The refusal
    // of the second must undo all of that and empty the reported lists too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        StoredEntries stored;
        EXPECT_FALSE(StoreNamedEntries(m_rs, {Entry("Made", {"New role"}, "New", "New", "New"), c.second},
                                       m_defaults, stored));
        EXPECT_EQ(stored.error, QString::fromUtf8(c.error));
        EXPECT_TRUE(stored.refused);
        EXPECT_TRUE(stored.ids.empty() && stored.roles.isEmpty());
        EXPECT_EQ(m_env.AllRows(), before);
    }

    // With no busy timeout the store fails at once instead of waiting for the lock that the second
    // connection takes with BEGIN IMMEDIATE.
    sqlite3_busy_timeout(AppDatabase.Handle(), 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(m_env.DatabasePath()).constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    StoredEntries stored;
    EXPECT_FALSE(StoreNamedEntries(m_rs, {Entry("Locked out", {}, "", "", "")}, m_defaults, stored));
    EXPECT_EQ(stored.error, QStringLiteral("The entries could not be stored."));
    // The refused flag separates entries that break a rule, which must be changed, from a write
    // that failed although the entries were fine.
    EXPECT_FALSE(stored.refused);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(m_env.AllRows(), before);
}

}  // namespace
