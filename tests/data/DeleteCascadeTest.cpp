/*
 * Checks that DeleteWithDependants removes an item along with what hangs on it, and changes
 * nothing when a step fails. The fixture fills a small database with fixed IDs for each test, and
 * the tests compare short texts queried from it with expected ones. The rows live in the file
 * behind the global AppDatabase, so a fresh start means leaving that file, removing it and seeding
 * again.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/DeleteCascade.h"
#include "data/Targets.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Entries 1..4 with their people, categories, subcategories and roles:
//   1: Ann,  Work/Design, Author + Editor     2: Ann,  Home/Garden, Editor
//   3: Bob,  Work/Review, Author              4: none, none,        Coach
class DeleteCascade : public ::testing::Test {
protected:
    DeleteCascade() {
        m_env.MakeDatabase();
        SeedEntries();
    }

    static void Seed(const QStringList& statements) {
        for (const QString& sql : statements) ExecSql(sql);
    }
    QString Query(const QString& sql) const { return m_env.Query(sql); }

    // ID 1 belongs to the reserved rows MakeDatabase brings, so the named items start at 2, and
    // entry 4 is the one that points to the reserved ones. RoleTime rows read link ID, role,
    // entry: (4,2,3) is link 4 from role 2 to entry 3.
    void SeedEntries() {
        Seed({"INSERT INTO People VALUES(2,'Ann',1,'')", "INSERT INTO People VALUES(3,'Bob',1,'')",
              "INSERT INTO Category VALUES(2,'Work',1,'')", "INSERT INTO Category VALUES(3,'Home',1,'')",
              "INSERT INTO Subcategory VALUES(2,'Design',1,2,'')",
              "INSERT INTO Subcategory VALUES(3,'Garden',1,3,'')",
              "INSERT INTO Subcategory VALUES(4,'Review',1,2,'')", "INSERT INTO Role VALUES(2,'Author',1,'')",
              "INSERT INTO Role VALUES(3,'Editor',1,'')", "INSERT INTO Role VALUES(4,'Coach',1,'')",
              "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory) "
              "VALUES(1,'a','2024-03-01',10,2,2,2)",
              "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory) "
              "VALUES(2,'b','2024-03-02',20,2,3,3)",
              "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory) "
              "VALUES(3,'c','2024-03-03',30,3,2,4)",
              "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory) "
              "VALUES(4,'d','2024-03-04',40,1,1,1)",
              "INSERT INTO RoleTime VALUES(1,2,1)", "INSERT INTO RoleTime VALUES(2,3,1)",
              "INSERT INTO RoleTime VALUES(3,3,2)", "INSERT INTO RoleTime VALUES(4,2,3)",
              "INSERT INTO RoleTime VALUES(5,4,4)"});
    }
    // Starts again from the seeded database (each case of a table gets its own).
    void Reseed() {
        // The connection has to leave the file first, since some platforms refuse to remove an
        // open file.
        AppDatabase.SetPath(QString());
        ASSERT_TRUE(QFile::remove(m_env.DatabasePath()));
        m_env.MakeDatabase();
        SeedEntries();
    }

    // Entry IDs, then link IDs; a fresh seed gives "1 2 3 4 / 1 2 3 4 5". The inner SELECT sorts
    // them, so storage order does not matter.
    QString Remaining() const {
        return Query("SELECT group_concat(ID, ' ') FROM (SELECT ID FROM TimeRegister ORDER BY ID)") + " / " +
               Query("SELECT group_concat(ID, ' ') FROM (SELECT ID FROM RoleTime ORDER BY ID)");
    }
    // Two counts joined as text, not added: links without their entry or role, then subcategories
    // without their category. One stray link would give "10".
    QString Orphans() const {
        return Query(
                   "SELECT COUNT(*) FROM RoleTime WHERE TimeRegister NOT IN (SELECT ID FROM TimeRegister) OR "
                   "Role "
                   "NOT IN (SELECT ID FROM Role)") +
               Query("SELECT COUNT(*) FROM Subcategory WHERE Parent NOT IN (SELECT ID FROM Category)");
    }

    TestEnv m_env;
};

}  // namespace

TEST_F(DeleteCascade, EachKindTakesItsDependantsAndLeavesNoOrphans) {
    // In the role case, role 2 is on entries 1 and 3, so both go, and entry 1 takes link 2 with it
    // although that link belongs to role 3. With links 1, 2 and 4 gone, "2 4 / 3 5" is left.
    const struct {
        const char* name;
        DeleteKind kind;
        const char* id;
        QString remaining;  // entries / links
        QString gone;       // a query that must count 0 afterwards
    } cases[] = {
        {"entry", DeleteKind::TimeEntry, "1", "2 3 4 / 3 4 5",
         "SELECT COUNT(*) FROM TimeRegister WHERE ID = 1"},
        {"person", DeleteKind::Person, "2", "3 4 / 4 5", "SELECT COUNT(*) FROM People WHERE ID = 2"},
        {"role with entries of other roles", DeleteKind::Role, "2", "2 4 / 3 5",
         "SELECT COUNT(*) FROM Role WHERE ID = 2"},
        {"category", DeleteKind::Category, "2", "2 4 / 3 5",
         "SELECT COUNT(*) FROM Subcategory WHERE Parent = 2 OR ID IN (2, 4)"},
        {"subcategory", DeleteKind::Subcategory, "4", "1 2 4 / 1 2 3 5",
         "SELECT COUNT(*) FROM Subcategory WHERE ID = 4"},
        {"reserved person", DeleteKind::Person, "1", "1 2 3 4 / 1 2 3 4 5",
         "SELECT COUNT(*) - 1 FROM People WHERE ID = 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reseed();
        EXPECT_TRUE(DeleteWithDependants(c.kind, QLatin1String(c.id)));
        EXPECT_EQ(Remaining(), c.remaining);
        // The query for the reserved person subtracts 1, so it gives 0 only while that row is
        // still there: the delete succeeds but removes nothing.
        EXPECT_EQ(Query(c.gone), "0");
        EXPECT_EQ(Orphans(), "00");
    }
}

TEST_F(DeleteCascade, AFailingStatementUndoesTheWholeCascade) {
    Seed(
        {"CREATE TRIGGER KeepWork BEFORE DELETE ON TimeRegister WHEN old.Category = 2 BEGIN SELECT "
         "RAISE(ABORT, "
         "'locked'); END"});
    // Entries 1 and 3 are in category 2, so the trigger fires. ABORT takes back just the statement
    // it stops; rows removed by earlier statements return only if the whole transaction is rolled
    // back.
    EXPECT_FALSE(DeleteWithDependants(DeleteKind::Category, "2"));
    EXPECT_EQ(Remaining(), "1 2 3 4 / 1 2 3 4 5");
    // "23" is two counts: subcategories 2 and 4 under Work, then three categories, the reserved
    // one included.
    EXPECT_EQ(
        Query("SELECT COUNT(*) FROM Subcategory WHERE Parent = 2") + Query("SELECT COUNT(*) FROM Category"),
        "23");
}

TEST_F(DeleteCascade, AnItemTakesItsTargetInTheSameTransaction) {
    CAdoRecordset rs(AppDatabase);
    for (const auto& [table, id] : {std::pair{"Role", 2}, {"Role", 3}, {"People", 2}, {"Category", 2}})
        ASSERT_TRUE(WriteTarget(rs, table, id, Target{10, TargetPer::Week}));
    const auto targets = [this] {
        return Query(
            "SELECT group_concat(ItemTable || ItemID, ' ') FROM (SELECT * FROM Target ORDER BY 1, 2)");
    };
    // A cascade that fails keeps the target with the item.
    Seed(
        {"CREATE TRIGGER KeepWork BEFORE DELETE ON TimeRegister WHEN old.Category = 2 BEGIN SELECT "
         "RAISE(ABORT, 'locked'); END"});
    EXPECT_FALSE(DeleteWithDependants(DeleteKind::Category, "2"));
    EXPECT_EQ(targets(), "Category2 People2 Role2 Role3");
    // Role 2 is on entry 1, which is in category 2, so the trigger would stop the deletes below
    // too.
    Seed({"DROP TRIGGER KeepWork"});
    for (const auto& [kind, id] :
         {std::pair{DeleteKind::Role, "2"}, {DeleteKind::Person, "2"}, {DeleteKind::Category, "2"}})
        EXPECT_TRUE(DeleteWithDependants(kind, id));
    EXPECT_EQ(targets(), "Role3");
}
