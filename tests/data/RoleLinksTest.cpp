/*
 * Runs the functions that link roles to time entries against a fresh database for each test. Rows
 * come from raw INSERTs, from fixtures or from LinkRole, and are checked through the read
 * functions and directly with SQL. RoleIdsOfEntry delivers its result in the shared list
 * EntryRoleIds, so the order of its calls matters, while the other readers fill a variable of the
 * caller.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/RoleLinks.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class RoleLinksTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(RoleLinksTest, RoleIdsOfEntryInLinkOrder) {
    for (const char* link : {"(3,40,1)", "(1,20,1)", "(2,30,2)", "(4,10,1)"})
        ASSERT_TRUE(
            m_rs.Open(QStringLiteral("INSERT INTO RoleTime(ID,Role,TimeRegister) VALUES%1").arg(link)));
    // Entry 1 has links 1, 3 and 4, inserted out of order; sorted by link ID they give roles 20,
    // 40, 10.
    RoleIdsOfEntry(m_rs, "1");
    EXPECT_EQ(EntryRoleIds, QStringList({"20", "40", "10"}));
    RoleIdsOfEntry(m_rs, "x");  // a query that cannot run leaves the list alone
    EXPECT_EQ(EntryRoleIds, QStringList({"20", "40", "10"}));
    RoleIdsOfEntry(m_rs, "5");
    EXPECT_TRUE(EntryRoleIds.isEmpty());
}

TEST_F(RoleLinksTest, LinksAreNumberedOnceEachAndReadInLinkOrder) {
    AddNamedItem("Role", 2, "Author");
    AddNamedItem("Role", 3, "Editor");
    // The second "3" succeeds without a new row, so four calls use up only the numbers 1 to 3.
    for (const char* role : {"3", "2", "3", "1"}) EXPECT_TRUE(LinkRole(m_rs, "7", role)) << role;
    EXPECT_EQ(m_env.Query("SELECT ID, Role, TimeRegister FROM RoleTime ORDER BY ID"), "1|3|7\n2|2|7\n3|1|7");
    EXPECT_EQ(m_env.Query("SELECT LastID FROM Autonumber WHERE TableName = 'RoleTime'"), "3");
    QString linkId;
    EXPECT_TRUE(FindRoleLink(m_rs, "7", "2", linkId));
    EXPECT_EQ(linkId, "2");
    QStringList names;
    ASSERT_TRUE(RoleNamesOfEntry(m_rs, "7", names));
    EXPECT_EQ(names, QStringList({"Editor", "Author", "~"}));
    QString primary;
    ASSERT_TRUE(PrimaryRoleOfEntry(m_rs, "7", primary));
    EXPECT_EQ(primary, "3");
    EXPECT_FALSE(LinkRole(m_rs, "7", "2 OR 1=1"));
    EXPECT_FALSE(RoleNamesOfEntry(m_rs, "7; DELETE FROM Role", names));

    AddRoleLink(9, 2, 8);
    EXPECT_TRUE(UnlinkRoles(m_rs, "7"));
    EXPECT_EQ(m_env.Query("SELECT ID, Role, TimeRegister FROM RoleTime"), "9|2|8");
    ASSERT_TRUE(PrimaryRoleOfEntry(m_rs, "7", primary));
    EXPECT_TRUE(primary.isEmpty());
}

}  // namespace
