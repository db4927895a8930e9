/*
 * Generates a database of 600 entries twice from the same input, compares the two files byte by
 * byte, then checks the first one's contents with SQL. The queries cover row counts, value ranges,
 * references and the stored last IDs. Each result is compared as text, with columns separated by a
 * bar.
 */
#include "bench/Generator.h"
#include "data/Schema.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A file that can't be opened gives an empty array, so comparing two results means something only
// after both files are known to exist.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Generator, MakesTheSameRealisticFileForTheSameInput) {
    TestEnv env;
    const QDate lastDay(2024, 6, 30);
    ASSERT_TRUE(BenchData::GenerateDatabase(env.DatabasePath(), 600, lastDay));
    const QString again = env.Dir() + QStringLiteral("/again.cdb");
    ASSERT_TRUE(BenchData::GenerateDatabase(again, 600, lastDay));
    EXPECT_EQ(Bytes(again), Bytes(env.DatabasePath()));
    EXPECT_FALSE(BenchData::GenerateDatabase(again, 600, lastDay));  // never over an existing file
    EXPECT_EQ(CheckDatabase(env.DatabasePath()), DatabaseState::Ready);

    const auto q = [&env](const char* sql) { return env.Query(QString::fromLatin1(sql)); };
    EXPECT_EQ(q("SELECT (SELECT count(*) FROM Role), (SELECT count(*) FROM People), (SELECT count(*) FROM "
                "Category), "
                "(SELECT count(*) FROM Subcategory), (SELECT count(*) FROM TimeRegister)"),
              "201|501|101|501|600");
    // The first column is a comparison and reads 1 when true. The last day itself must occur,
    // while the earliest may be any day from 2014-07-01 on.
    EXPECT_EQ(q("SELECT min(OccurTime) >= '2014-07-01', max(OccurTime) FROM TimeRegister"), "1|2024-06-30");
    // Grouping leaves out entries without a role link, so a minimum of 1 doesn't prove that each
    // entry has one; the distinct count of 600 below does.
    EXPECT_EQ(q("SELECT min(n), max(n) FROM (SELECT count(*) AS n FROM RoleTime GROUP BY TimeRegister)"),
              "1|3");
    EXPECT_EQ(q("SELECT count(DISTINCT TimeRegister) FROM RoleTime"), "600");
    EXPECT_EQ(
        q("SELECT group_concat(Status) FROM (SELECT DISTINCT Status FROM TimeRegister ORDER BY Status)"),
        "0,1,2,3");
    EXPECT_EQ(q("SELECT min(Importance), max(Importance), min(Urgency), max(Urgency) FROM TimeRegister"),
              "1|5|1|5");
    EXPECT_EQ(q("SELECT min(Duration) >= 1, max(Duration) <= 1440 FROM TimeRegister"), "1|1");
    EXPECT_NE(q("SELECT count(*) FROM TimeRegister WHERE Description LIKE '%meet%'"), "0");
    // Every reference points at a row; a subcategory belongs to the entry's category.
    EXPECT_EQ(q("SELECT count(*) FROM TimeRegister t LEFT JOIN Subcategory s ON s.ID = t.Subcategory "
                "WHERE s.ID IS NULL OR (t.Subcategory <> 1 AND s.Parent <> t.Category) "
                "OR t.People NOT IN (SELECT ID FROM People) OR t.Category NOT IN (SELECT ID FROM Category)"),
              "0");
    EXPECT_EQ(q("SELECT count(*) FROM RoleTime WHERE Role NOT IN (SELECT ID FROM Role) OR Role = 1"), "0");
    // The number of role links isn't fixed by the input count, so their last ID is read from the
    // table itself.
    EXPECT_EQ(q("SELECT group_concat(TableName || '=' || LastID) FROM Autonumber"),
              "Role=201,People=501,Category=101,Subcategory=501,TimeRegister=600,RoleTime=" +
                  q("SELECT max(ID) FROM RoleTime"));
    EXPECT_EQ(q("SELECT count(*) FROM (SELECT Name FROM Role GROUP BY Name HAVING count(*) > 1)"), "0");
}

}  // namespace
