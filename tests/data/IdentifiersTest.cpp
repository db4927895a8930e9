#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/TimeEntries.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class IdentifiersTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    // A time entry with one role link, numbered and stored the way the entry sheet does it.
    void AddEntryWithRole(const QString& roleId) {
        CTransaction transaction(AppDatabase);
        const int64_t entry = IssueId(m_rs, IdTable::TimeRegister);
        ASSERT_TRUE(m_rs.Open(QStringLiteral("INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) "
                                             "VALUES(%1,'x','2024-01-02',30)")
                                  .arg(entry)));
        ASSERT_TRUE(PersistId(m_rs, IdTable::TimeRegister, entry));
        const int64_t link = IssueId(m_rs, IdTable::RoleTime);
        ASSERT_TRUE(m_rs.Open(QStringLiteral("INSERT INTO RoleTime(ID,Role,TimeRegister) VALUES(%1,%2,%3)")
                                  .arg(link)
                                  .arg(roleId)
                                  .arg(entry)));
        ASSERT_TRUE(PersistId(m_rs, IdTable::RoleTime, link));
        ASSERT_TRUE(transaction.Commit());
    }

    QString Autonumber() const {
        return m_env.Query("SELECT TableName, LastID FROM Autonumber ORDER BY TableName")
            .replace(u'\n', u' ');
    }

    void Restart() {
        ResetLastIds();
        LoadLastIds(m_rs);
    }

    // One change of another program on the file, in a connection of its own.
    void OtherProgram(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(
            sqlite3_open_v2(m_env.DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        const QByteArray change = QByteArray("BEGIN IMMEDIATE;") + sql + ";COMMIT;";
        EXPECT_EQ(sqlite3_exec(db, change.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(IdentifiersTest, FirstIdsOnAnEmptyAutonumberAndOneRowPerTable) {
    Restart();
    QString role;
    ASSERT_EQ(CreateIfMissing(m_rs, "Coach", "Role", role, 1), CreateDone);
    EXPECT_EQ(role, "2");
    AddEntryWithRole(role);
    EXPECT_EQ(m_env.Query("SELECT ID, Role, TimeRegister FROM RoleTime"), "1|2|1");
    AddEntryWithRole(role);
    QString second;
    ASSERT_EQ(CreateIfMissing(m_rs, "Parent", "Role", second, 1), CreateDone);
    EXPECT_EQ(second, "3");
    EXPECT_EQ(Autonumber(), "Role|3 RoleTime|2 TimeRegister|2");
}

// Another program on the file (the command line beside the window) issues identifiers between two
// of this one's: they are never issued again here, though this program's counters in memory are
// behind. Its rows and counters are written as Kairova writes them.
TEST_F(IdentifiersTest, IdentifiersAnotherProgramIssuedAreNotIssuedAgain) {
    Restart();
    QString role;
    ASSERT_EQ(CreateIfMissing(m_rs, "Coach", "Role", role, 1), CreateDone);
    AddEntryWithRole(role);
    OtherProgram(
        "INSERT INTO Role(ID,Name,Priority) VALUES(3,'Tutor',1);"
        "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) VALUES(2,'theirs','2024-01-03',10);"
        "INSERT INTO RoleTime(ID,Role,TimeRegister) VALUES(2,3,2);"
        "DELETE FROM Autonumber WHERE TableName IN ('Role','TimeRegister','RoleTime');"
        "INSERT INTO Autonumber(TableName,LastID) VALUES('Role',3),('TimeRegister',2),('RoleTime',2)");
    AddEntryWithRole(role);
    ASSERT_EQ(CreateIfMissing(m_rs, "Parent", "Role", role, 1), CreateDone);
    EXPECT_EQ(role, "4");
    OtherProgram(
        "DELETE FROM Autonumber WHERE TableName = 'TimeRegister';"
        "INSERT INTO Autonumber(TableName,LastID) VALUES('TimeRegister',10)");
    TimeEntry entry;
    entry.description = "mine";
    entry.day = QDate(2024, 1, 4);
    entry.minutes = 5;
    ASSERT_TRUE(InsertEntry(m_rs, entry));
    EXPECT_EQ(entry.id, 11);
    EXPECT_EQ(m_env.Query("SELECT ID, Role, TimeRegister FROM RoleTime ORDER BY ID"), "1|2|1\n2|3|2\n3|2|3");
    EXPECT_EQ(Autonumber(), "Role|4 RoleTime|3 TimeRegister|11");
}

TEST_F(IdentifiersTest, RestartContinuesAfterTheStoredCounters) {
    // Rows as older programs wrote them; the start-up read asks for "SubCategory".
    for (const char* row : {"('Role',7)", "('People',12)", "('category',3)", "('Subcategory',41)",
                            "('TimeRegister',900)", "('ROLETIME',1500)"})
        ASSERT_TRUE(m_rs.Open(QStringLiteral("INSERT INTO Autonumber(TableName,LastID) VALUES%1").arg(row)));
    Restart();
    EXPECT_EQ(LastIds.role, 7);
    EXPECT_EQ(LastIds.people, 12);
    EXPECT_EQ(LastIds.category, 3);
    EXPECT_EQ(LastIds.subcategory, 41);
    EXPECT_EQ(LastIds.timeRegister, 900);
    EXPECT_EQ(LastIds.roleTime, 1500);

    QString id;
    ASSERT_EQ(CreateIfMissing(m_rs, "Calls", "Subcategory", id, 1, "1"), CreateDone);
    EXPECT_EQ(id, "42");
    Restart();
    ASSERT_EQ(CreateIfMissing(m_rs, "Visits", "Subcategory", id, 1, "1"), CreateDone);
    EXPECT_EQ(id, "43");
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Autonumber WHERE TableName = 'Subcategory'"), "1");
}

// A file merged or edited elsewhere: its counters go on beyond 32 bits, and one at the very
// end of 64 bits stays there (its next insert fails) rather than wrapping to a negative ID.
TEST_F(IdentifiersTest, CountersBeyondThirtyTwoBitsContinue) {
    for (const char* row :
         {"('TimeRegister',1099511627776)", "('RoleTime',4294967296)", "('Role',9223372036854775806)"})
        ASSERT_TRUE(m_rs.Open(QStringLiteral("INSERT INTO Autonumber(TableName,LastID) VALUES%1").arg(row)));
    Restart();
    AddEntryWithRole("1");
    EXPECT_EQ(m_env.Query("SELECT ID, Role, TimeRegister FROM RoleTime"), "4294967297|1|1099511627777");
    QString id;
    ASSERT_EQ(CreateIfMissing(m_rs, "Coach", "Role", id, 1), CreateDone);
    EXPECT_EQ(id, "9223372036854775807");
    EXPECT_EQ(CreateIfMissing(m_rs, "Tutor", "Role", id, 1), CreateInsertFailed);
    Restart();
    EXPECT_EQ(Autonumber(), "Role|9223372036854775807 RoleTime|4294967297 TimeRegister|1099511627777");
    EXPECT_EQ(m_env.Query("SELECT MIN(ID) FROM Role"), "1");
}

TEST_F(IdentifiersTest, ACounterThatCannotBeReadKeepsItsDefault) {
    ASSERT_TRUE(m_rs.Open("DROP TABLE Autonumber"));
    LastIds.role = 99;
    Restart();
    EXPECT_EQ(LastIds.role, 1);
    EXPECT_EQ(LastIds.timeRegister, 0);
}

// The row at ID 2 was put there by hand: the first insert fails, its identifier is used up (also
// in Autonumber, so a restart does not hand it out again) and the next category gets 3.
TEST_F(IdentifiersTest, FailedInsertUsesUpItsIdentifier) {
    ASSERT_TRUE(m_rs.Open("INSERT INTO Category(ID,Name,Priority) VALUES(2,'By hand',1)"));
    Restart();
    QString id = "untouched";
    EXPECT_EQ(CreateIfMissing(m_rs, "Work", "Category", id, 1), CreateInsertFailed);
    EXPECT_EQ(id, "untouched");
    EXPECT_EQ(Autonumber(), "Category|2");
    Restart();
    EXPECT_EQ(CreateIfMissing(m_rs, "Work", "Category", id, 1), CreateDone);
    EXPECT_EQ(id, "3");
    EXPECT_EQ(m_env.Query("SELECT group_concat(Name) FROM (SELECT Name FROM Category ORDER BY ID)"),
              "~,By hand,Work");
}

// Counters behind their tables, as another program or a partly restored file leaves them: a row
// behind, a table without its row. Both are raised to the largest ID, so the next new row is
// free; a counter ahead of its table stays, and a file whose counters are fine is left unwritten.
TEST_F(IdentifiersTest, CountersBehindTheirTablesAreRaisedToTheLargestId) {
    for (const char* sql :
         {"INSERT INTO Category(ID,Name,Priority) VALUES(2,'a',1),(3,'b',1),(5,'c',1)",
          "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) VALUES(1,'x','2024-01-02',30),"
          "(3,'y','2024-01-02',30)",
          "INSERT INTO Role(ID,Name,Priority) VALUES(4,'d',1)",
          "INSERT INTO Autonumber(TableName,LastID) VALUES('Category',2),('Role',9),('RoleTime',0)"})
        ASSERT_TRUE(m_rs.Open(sql)) << sql;
    Restart();
    ASSERT_TRUE(CatchUpLastIds(m_rs));
    EXPECT_EQ(LastIds.category, 5);
    EXPECT_EQ(LastIds.timeRegister, 3);
    EXPECT_EQ(LastIds.role, 9);
    EXPECT_EQ(LastIds.people, 1);
    EXPECT_EQ(Autonumber(), "Category|5 Role|9 RoleTime|0 TimeRegister|3");

    AppDatabase.Close();
    QFile file(m_env.DatabasePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray fine = file.readAll();
    file.close();
    Restart();
    ASSERT_TRUE(CatchUpLastIds(m_rs));
    AppDatabase.Close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fine);

    QString id;
    ASSERT_EQ(CreateIfMissing(m_rs, "Work", "Category", id, 1), CreateDone);
    EXPECT_EQ(id, "6");
}

}  // namespace
