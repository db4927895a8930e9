#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Schema.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    bool AddRole(int id) {
        return m_rs.Open(QStringLiteral("INSERT INTO Role(ID,Name,Priority) VALUES(%1,'role %1',1)").arg(id));
    }
    QString RoleIds() const {
        return m_env.Query("SELECT group_concat(ID) FROM (SELECT ID FROM Role ORDER BY ID)");
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(TransactionTest, GuardRollsBackUnlessCommitted) {
    {
        CTransaction transaction(AppDatabase);
        ASSERT_TRUE(transaction.IsActive());
        ASSERT_TRUE(AddRole(2));
        ASSERT_TRUE(AddRole(3));
    }
    EXPECT_EQ(RoleIds(), "1");
    {
        CTransaction transaction(AppDatabase);
        ASSERT_TRUE(AddRole(4));
        EXPECT_TRUE(transaction.Commit());
        EXPECT_FALSE(transaction.IsActive());
    }
    EXPECT_EQ(RoleIds(), "1,4");
    EXPECT_EQ(AppDatabase.TransactionDepth(), 0);
}

// What was read from a table still holds while its version stays: only reads and writes of other
// tables leave it, and a write, a roll back (it may bring back what was read before) or a
// reopened connection move it on.
TEST_F(TransactionTest, TableVersionsMoveWithEveryPossibleChange) {
    const struct {
        const char* what;
        std::function<void(CAdoRecordset&)> step;
        bool roleMoves;
    } cases[] = {
        {"read", [](CAdoRecordset& rs) { rs.Open("SELECT * FROM Role"); }, false},
        {"write elsewhere", [](CAdoRecordset& rs) { rs.Open("UPDATE People SET Note = 'x'"); }, false},
        {"insert", [](CAdoRecordset& rs) { rs.Open("INSERT INTO Role(ID,Name) VALUES(5,'r')"); }, true},
        {"update", [](CAdoRecordset& rs) { rs.Open("UPDATE role SET Note = 'x' WHERE ID = 99"); }, true},
        {"insert kept",
         [](CAdoRecordset& rs) { rs.Open("INSERT INTO Role(ID,Name) VALUES(?,'kept')", {"6"}); }, true},
        // The kept statement runs again without being prepared: it writes as much.
        {"insert kept, again",
         [](CAdoRecordset& rs) { rs.Open("INSERT INTO Role(ID,Name) VALUES(?,'kept')", {"7"}); }, true},
        {"delete all", [](CAdoRecordset& rs) { rs.Open("DELETE FROM Role"); }, true},
        {"roll back",
         [](CAdoRecordset& rs) {
             CTransaction transaction(AppDatabase);
             rs.Open("UPDATE People SET Note = 'y'");
         },
         true},
        {"reopened", [](CAdoRecordset&) { AppDatabase.Close(); }, true},
    };
    for (const auto& c : cases) {
        const quint64 before = AppDatabase.TableVersion("Role");
        c.step(m_rs);
        EXPECT_EQ(AppDatabase.TableVersion("ROLE") != before, c.roleMoves) << c.what;
    }
}

// A change of one statement joins the transaction under way: no savepoint, and the outer roll back
// takes it back. Outside any transaction it is a transaction of its own.
TEST_F(TransactionTest, AJoinedChangeIsPartOfTheTransactionUnderWay) {
    {
        CTransaction outer(AppDatabase);
        CTransaction joined(AppDatabase, CTransaction::Nesting::Join);
        ASSERT_TRUE(joined.IsActive());
        EXPECT_EQ(AppDatabase.TransactionDepth(), 1);
        ASSERT_TRUE(AddRole(2));
        EXPECT_TRUE(joined.Commit());
    }
    EXPECT_EQ(RoleIds(), "1");
    {
        CTransaction alone(AppDatabase, CTransaction::Nesting::Join);
        EXPECT_EQ(AppDatabase.TransactionDepth(), 1);
        ASSERT_TRUE(AddRole(3));
        EXPECT_TRUE(alone.Commit());
    }
    EXPECT_EQ(AppDatabase.TransactionDepth(), 0);
    EXPECT_EQ(RoleIds(), "1,3");
}

TEST_F(TransactionTest, NestedRollBackUndoesOnlyTheInnerPart) {
    {
        CTransaction outer(AppDatabase);
        ASSERT_TRUE(AddRole(2));
        {
            CTransaction inner(AppDatabase);
            ASSERT_TRUE(inner.IsActive());
            EXPECT_EQ(AppDatabase.TransactionDepth(), 2);
            ASSERT_TRUE(AddRole(3));
        }
        {
            CTransaction inner(AppDatabase);
            ASSERT_TRUE(AddRole(4));
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(RoleIds(), "1,2,4");
    {
        CTransaction outer(AppDatabase);
        CTransaction inner(AppDatabase);
        ASSERT_TRUE(AddRole(5));
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(RoleIds(), "1,2,4");  // the outer roll back takes the committed inner part too
    EXPECT_EQ(AppDatabase.TransactionDepth(), 0);
}

// BEGIN IMMEDIATE: the write lock is taken at the start, so another writer waits from then on
// (a deferred BEGIN would let it in until the first write).
TEST_F(TransactionTest, BeginTakesTheWriteLockAtOnce) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(m_env.DatabasePath()).constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    {
        CTransaction transaction(AppDatabase);
        ASSERT_TRUE(transaction.IsActive());
        EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY);
        EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM Role", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(TransactionTest, CommitWithoutBeginFails) {
    EXPECT_FALSE(AppDatabase.Commit());
    EXPECT_FALSE(AppDatabase.Rollback());
}

// A program killed in the middle of a change of several statements: the next start finds the
// database as it was before the change and accepts it.
TEST_F(TransactionTest, KilledBeforeCommitLeavesNoHalfChange) {
    ASSERT_TRUE(AddRole(2));
    AppDatabase.Close();  // the child opens its own connection
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CAdoRecordset rs(AppDatabase);
        AppDatabase.Begin();
        rs.Open("DELETE FROM Role WHERE ID = 2");
        for (int id = 10; id < 4000; ++id)
            rs.Open(QStringLiteral(
                        "INSERT INTO Role(ID,Name,Priority,Note) VALUES(%1,'r',1,hex(randomblob(500)))")
                        .arg(id));
        const char byte = 1;
        if (write(ready[1], &byte, 1) != 1)
            _exit(1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(CheckDatabase(m_env.DatabasePath()), DatabaseState::Ready);
    EXPECT_EQ(RoleIds(), "1,2");
    EXPECT_EQ(m_env.Query("PRAGMA integrity_check"), "ok");
}

}  // namespace
