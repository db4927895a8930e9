// The store's writes when another program holds a lock on the file: each one fails and leaves
// every row and counter as it was, whether the lock stops it at the start (another writer) or
// only at its commit (another reader).
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/DeleteCascade.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "data/TimeEntries.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class StoreLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.MakeDatabase();
        AddNamedItem("Role", 2, "Author");
        AddNamedItem("Category", 2, "Work");
        AddNamedItem("Subcategory", 3, "Calls", 1, 2);
        AddEntry({.id = 1, .date = "2024-03-01", .description = "a", .category = 2, .subcategory = 3});
        AddRoleLink(1, 2, 1);
        ExecSql("INSERT INTO Autonumber VALUES('TimeRegister',1),('RoleTime',1),('Role',2)");
        LoadLastIds(m_rs);
        // The lock is met at once instead of after the program's wait for it.
        sqlite3_busy_timeout(AppDatabase.Handle(), 0);
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(StoreLockTest, AWriteThatMeetsAnotherProgramsLockLeavesTheFileAsItWas) {
    TimeEntry entry;
    ASSERT_TRUE(ReadEntry(m_rs, 1, entry));
    entry.description = QStringLiteral("changed");
    const struct {
        const char* name;
        std::function<bool(CAdoRecordset&)> write;
    } kWrites[] = {
        {"insert an entry",
         [&](CAdoRecordset& rs) {
             TimeEntry added = entry;
             return InsertEntry(rs, added);
         }},
        {"rewrite an entry", [&](CAdoRecordset& rs) { return RewriteEntry(rs, entry); }},
        {"link a role", [](CAdoRecordset& rs) { return LinkRole(rs, "1", "1"); }},
        {"unlink the roles", [](CAdoRecordset& rs) { return UnlinkRoles(rs, "1"); }},
        {"rewrite a named item",
         [](CAdoRecordset& rs) {
             return RewriteNamedItem(rs, "Subcategory", {3, "Phone", 2, "", 2});
         }},
        {"create a named item",
         [](CAdoRecordset& rs) {
             QString id;
             return CreateIfMissing(rs, "Editor", "Role", id, 1) == CreateDone;
         }},
        {"delete a category with its dependants",
         [](CAdoRecordset&) { return DeleteWithDependants(DeleteKind::Category, "2"); }},
    };
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(m_env.DatabasePath()).constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    const QString before = m_env.AllRows();
    for (const char* lock : {"BEGIN IMMEDIATE", "BEGIN; SELECT count(*) FROM TimeRegister"}) {
        for (const auto& w : kWrites) {
            ASSERT_EQ(sqlite3_exec(other, lock, nullptr, nullptr, nullptr), SQLITE_OK);
            EXPECT_FALSE(w.write(m_rs)) << w.name << " under " << lock;
            ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
            EXPECT_EQ(AppDatabase.TransactionDepth(), 0) << w.name;
            EXPECT_EQ(m_env.AllRows(), before) << w.name << " under " << lock;
        }
    }
    sqlite3_close(other);
    // Once the lock is gone the same writes go through.
    EXPECT_TRUE(RewriteEntry(m_rs, entry));
}

}  // namespace
