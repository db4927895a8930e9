// The targets of roles, people and categories in their own table, made at the first target set.
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a database with two roles, a person and a category. Role, People and Category
// all have an item with ID 2, so a target stored without regard to its table would be noticed. The
// environment is declared before the recordset and therefore outlives it.
class Targets : public ::testing::Test {
protected:
    Targets() : m_rs(AppDatabase) {
        m_env.MakeDatabase();
        AddNamedItem("Role", 2, "Lead", 2);
        AddNamedItem("Role", 3, "Coach", 1);
        AddNamedItem("People", 2, "Ann");
        AddNamedItem("Category", 2, "Work");
    }
    // An item without a target is a successful read with an empty result; only a failed read
    // breaks the expectation.
    std::optional<Target> Read(const QString& table, qint64 id) {
        std::optional<Target> target;
        EXPECT_TRUE(ReadTarget(m_rs, table, id, target));
        return target;
    }
    // Gives "0" or "1", as the table is made on demand; asking sqlite_master works in both cases.
    QString TableCount() const {
        return m_env.Query("SELECT count(*) FROM sqlite_master WHERE name = 'Target'");
    }

    TestEnv m_env;
    CAdoRecordset m_rs;
};

}  // namespace

TEST_F(Targets, NoneUntilOneIsSetAndRemovingNoneMakesNoTable) {
    EXPECT_EQ(Read("Role", 2), std::nullopt);
    EXPECT_TRUE(WriteTarget(m_rs, "Role", 2, std::nullopt));
    EXPECT_EQ(TableCount(), "0");
    bool listed = false;
    EXPECT_TRUE(ListTargets(m_rs, "Role", [&](qint64, const QString&, const Target&) { listed = true; }));
    EXPECT_FALSE(listed);
}

TEST_F(Targets, ASetTargetReadsBackAndIsReplacedOrRemoved) {
    ASSERT_TRUE(WriteTarget(m_rs, "Role", 2, Target{30, TargetPer::Week}));
    EXPECT_EQ(TableCount(), "1");
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(Read("Role", 2), (Target{30, TargetPer::Week}));
    // The same ID in another table is another item.
    EXPECT_EQ(Read("People", 2), std::nullopt);
    ASSERT_TRUE(WriteTarget(m_rs, "Role", 2, Target{120, TargetPer::Month}));
    EXPECT_EQ(Read("Role", 2), (Target{120, TargetPer::Month}));
    // One row after two writes shows that the second target replaced the first.
    EXPECT_EQ(m_env.Query("SELECT ItemTable, ItemID, Hours, Per FROM Target"), "Role|2|120|month");
    ASSERT_TRUE(WriteTarget(m_rs, "Role", 2, std::nullopt));
    EXPECT_EQ(Read("Role", 2), std::nullopt);
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Target"), "0");
}

TEST_F(Targets, HoursOutsideTheWeekOrMonthAndOtherTablesAreRefused) {
    // The limits are the hours of a full week, 7 * 24 = 168, and of the longest month, 31 * 24 =
    // 744. Zero hours is refused too: a target is removed with nullopt.
    const struct {
        const char* table;
        Target target;
        bool stored;
    } cases[] = {
        {"Role", {168, TargetPer::Week}, true},        {"Role", {169, TargetPer::Week}, false},
        {"Role", {744, TargetPer::Month}, true},       {"Role", {745, TargetPer::Month}, false},
        {"Role", {0, TargetPer::Week}, false},         {"Subcategory", {5, TargetPer::Week}, false},
        {"TimeRegister", {5, TargetPer::Week}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.table).arg(c.target.hours).toStdString());
        EXPECT_EQ(WriteTarget(m_rs, c.table, 2, c.target), c.stored);
        std::optional<Target> read;
        // Reading depends on the table alone, so it succeeds for Role even after a refused write.
        EXPECT_EQ(ReadTarget(m_rs, c.table, 2, read), QString(c.table) == "Role");
        if (c.stored) {
            EXPECT_EQ(read, c.target);
        }
    }
}

TEST_F(Targets, ListedInListOrderWithTheirItemsNames) {
    ASSERT_TRUE(WriteTarget(m_rs, "Role", 2, Target{10, TargetPer::Week}));
    ASSERT_TRUE(WriteTarget(m_rs, "Role", 3, Target{40, TargetPer::Month}));
    ASSERT_TRUE(WriteTarget(m_rs, "People", 2, Target{5, TargetPer::Week}));
    // A target whose item another program deleted is not listed.
    ASSERT_TRUE(WriteTarget(m_rs, "Role", 9, Target{1, TargetPer::Week}));
    QStringList roles;
    EXPECT_TRUE(ListTargets(m_rs, "Role", [&](qint64 id, const QString& name, const Target& target) {
        roles << QStringLiteral("%1 %2 %3 %4")
                     .arg(id)
                     .arg(name)
                     .arg(target.hours)
                     .arg(target.per == TargetPer::Week ? "week" : "month");
    }));
    // Coach was added with 1 and Lead with 2, so Coach comes first despite its higher ID and later
    // target. The People target is left out.
    EXPECT_EQ(roles, QStringList({"3 Coach 40 month", "2 Lead 10 week"}));
}
