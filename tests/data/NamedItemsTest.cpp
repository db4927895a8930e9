/*
 * Checks creating, finding, reading and rewriting the named rows of the role, people, category and
 * subcategory tables. The calls share one recordset and report through result codes, so the tests
 * tell "not there" apart from "the query failed" and check that output arguments stay untouched
 * when nothing was found or made. Table names and identifiers arrive as text, and anything but a
 * known table or a plain number must be refused before it changes a row. A new database already
 * holds one reserved row "~" with ID 1 in each of these tables, which the expected counts include.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

class NamedItemsTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    QString Create(const QString& name, const QString& table, const QString& parent = QString()) {
        QString id;
        // The name must be new under its parent, as an existing one gives CreateExists and fails
        // the test. EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_EQ(CreateIfMissing(m_rs, name, table, id, 1, parent), CreateDone) << name.toStdString();
        return id;
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(NamedItemsTest, CreateIfMissingLooksUpUnderTheParent) {
    const QString work = Create("Work", "Category");
    const QString home = Create("Home", "Category");
    const QString workCalls = Create("Calls", "Subcategory", work);
    const QString homeCalls = Create("Calls", "Subcategory", home);
    // The same name may occur once under each category, so the lookup has to compare the parent as
    // well as the name.
    EXPECT_NE(workCalls, homeCalls);
    QString id = "untouched";
    EXPECT_EQ(CreateIfMissing(m_rs, "Calls", "Subcategory", id, 1, home), CreateExists);
    EXPECT_EQ(CreateIfMissing(m_rs, "Work", "Category", id, 1), CreateExists);
    // An existing name is reported by the result code alone; its ID is not handed back.
    EXPECT_EQ(id, "untouched");
    EXPECT_EQ(m_env.Query("SELECT Name, Priority, Parent, Note FROM Subcategory WHERE ID = " + homeCalls),
              "Calls|1|" + home + "|");
    // Without a parent only ID, Name and Priority are written; the note keeps its default.
    EXPECT_EQ(m_env.Query("SELECT ID, Name, Priority, Note FROM Category WHERE Name = 'Work'"),
              work + "|Work|1|");
    // The reserved row and the two "Calls".
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Subcategory"), "3");
}

TEST_F(NamedItemsTest, TableAndIdentifierTextsNeverReachTheStatement) {
    QString id;
    // TimeRegister is a real table but holds no named items, so it is refused like the texts with
    // SQL in them.
    for (const char* table : {"TimeRegister", "Role; DROP TABLE People", "Role WHERE 1=1 --", ""})
        EXPECT_EQ(CreateIfMissing(m_rs, "x", table, id, 1), CreateQueryFailed) << table;
    EXPECT_EQ(CreateIfMissing(m_rs, "x", "Subcategory", id, 1, "1 OR 1=1"), CreateQueryFailed);
    EXPECT_EQ(FindByName(m_rs, "People; DELETE FROM Role", "~", id), FindQueryFailed);
    int failed = 0;
    EXPECT_FALSE(FindById(m_rs, "1 OR 1=1", "Role", failed));
    // FindById returns false both for a missing row and for a failed query; the flag set to 1
    // marks the failure.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(m_env.Query("SELECT (SELECT count(*) FROM People), (SELECT count(*) FROM Role)"), "1|1");
}

TEST_F(NamedItemsTest, FindByNameIsExactAndTakesTheFirstRow) {
    ASSERT_TRUE(m_rs.Open("INSERT INTO People(ID,Name,Priority) VALUES(7,'Anna',1)"));
    ASSERT_TRUE(m_rs.Open("INSERT INTO People(ID,Name,Priority) VALUES(9,'Anna',1)"));
    QString id;
    EXPECT_EQ(FindByName(m_rs, "People", "Anna", id), FindFound);
    EXPECT_EQ(id, "7");
    id = "untouched";
    // Spaces at either end count, a part of the name does not match, and "%" is an ordinary
    // character, not a wildcard.
    for (const char* other : {" Anna", "Anna ", "Ann", "Anna%"})
        EXPECT_EQ(FindByName(m_rs, "People", other, id), FindNotFound) << other;
    EXPECT_EQ(id, "untouched");
    const QString work = Create("Work", "Category");
    Create("Calls", "Subcategory", work);
    // Parent 1 is the reserved category, and "Calls" belongs to Work, so it is found only under
    // Work's ID.
    EXPECT_EQ(FindByName(m_rs, "Subcategory", "Calls", id, "1"), FindNotFound);
    EXPECT_EQ(FindByName(m_rs, "Subcategory", "Calls", id, work), FindFound);
}

TEST_F(NamedItemsTest, FindById) {
    int failed = 0;
    EXPECT_TRUE(FindById(m_rs, "1", "Category", failed));
    EXPECT_FALSE(FindById(m_rs, "2", "Category", failed));
    EXPECT_EQ(failed, 0);
    // With no file at this path the query itself fails: the answer is false as for ID 2 above, but
    // now the flag is set.
    AppDatabase.SetPath(m_env.Dir() + "/missing.cdb");
    EXPECT_FALSE(FindById(m_rs, "1", "Category", failed));
    EXPECT_EQ(failed, 1);
}

TEST_F(NamedItemsTest, ReadNamedItemTakesEveryColumnOfItsTable) {
    ASSERT_TRUE(m_rs.Open("INSERT INTO Category VALUES(4,'Work',3,'paid')"));
    // Subcategory has its Parent column between Priority and Note, so the note sits one column
    // further on than in Category. Reading both tables catches a fixed column number.
    ASSERT_TRUE(m_rs.Open("INSERT INTO Subcategory VALUES(6,'Calls',2,4,'short')"));
    NamedItem item;
    ASSERT_EQ(ReadNamedItem(m_rs, "Category", 4, item), FindFound);
    EXPECT_EQ(item.id, 4);
    EXPECT_EQ(item.name, "Work");
    EXPECT_EQ(item.priority, 3);
    EXPECT_EQ(item.note, "paid");
    ASSERT_EQ(ReadNamedItem(m_rs, "Subcategory", 6, item), FindFound);
    EXPECT_EQ(item.name, "Calls");
    EXPECT_EQ(item.priority, 2);
    EXPECT_EQ(item.parent, 4);
    EXPECT_EQ(item.note, "short");
    // ID 6 exists in Subcategory only, so the lookup must stay within the named table.
    EXPECT_EQ(ReadNamedItem(m_rs, "Category", 6, item), FindNotFound);
    EXPECT_EQ(ReadNamedItem(m_rs, "TimeRegister", 1, item), FindQueryFailed);
}

TEST_F(NamedItemsTest, RewriteNamedItemKeepsTheIdAndNeverBringsARowBack) {
    ASSERT_TRUE(m_rs.Open("INSERT INTO Subcategory VALUES(6,'Calls',2,4,'short')"));
    ASSERT_TRUE(m_rs.Open("INSERT INTO Role VALUES(3,'Coach',1,'')"));
    // The item's fields run ID, name, priority, note, parent, while the table has the parent
    // before the note: "long" and 7 come back as 7|long.
    EXPECT_TRUE(RewriteNamedItem(m_rs, "Subcategory", {6, "Phone calls", 5, "long", 7}));
    EXPECT_TRUE(RewriteNamedItem(m_rs, "Role", {3, "Mentor", 4, "it's"}));
    EXPECT_EQ(m_env.Query("SELECT * FROM Subcategory WHERE ID = 6"), "6|Phone calls|5|7|long");
    EXPECT_EQ(m_env.Query("SELECT * FROM Role WHERE ID = 3"), "3|Mentor|4|it's");
    // No role has ID 8. The rewrite must report failure and not insert the row, as the list of
    // names at the end confirms.
    EXPECT_FALSE(RewriteNamedItem(m_rs, "Role", {8, "Gone", 1, ""}));
    EXPECT_FALSE(RewriteNamedItem(m_rs, "Role; DELETE FROM Role", {3, "x", 1, ""}));
    EXPECT_EQ(m_env.Query("SELECT group_concat(Name) FROM Role"), "~,Mentor");
}

}  // namespace
