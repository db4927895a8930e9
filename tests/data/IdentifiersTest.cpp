#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class IdentifiersTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    // A time entry with one role link, numbered and stored the way the entry sheet does it.
    void AddEntryWithRole(const QString& roleId) {
        CTransaction transaction(AppDatabase);
        const int64_t entry = IssueId(IdTable::TimeRegister);
        ASSERT_TRUE(m_rs.Open(QStringLiteral("INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) "
                                             "VALUES(%1,'x','2024-01-02',30)")
                                  .arg(entry)));
        ASSERT_TRUE(PersistId(m_rs, IdTable::TimeRegister, entry));
        const int64_t link = IssueId(IdTable::RoleTime);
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
