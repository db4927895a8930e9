/*
 * Checks the recordset that runs SQL on the application's database and walks the result row by row
 * as text. A statement is opened, MoveFirst goes to the first row, and fields are read until
 * IsEOF; one recordset is reused for many statements, also after a failed one. Dates have their
 * own path: literals between hash signs become ISO dates on the way in, and date columns come out
 * in the format of the default locale. The fixture therefore fixes that locale and resets it
 * afterwards, since it is shared by the whole process.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With en_US, 5 March 2004 reads 3/5/2004, which the date tests below expect.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        m_env.MakeDatabase();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

TEST_F(RecordsetTest, ReservedRowsOfANewDatabase) {
    for (const char* table : {"Role", "People", "Category"}) {
        ASSERT_TRUE(m_rs.Open(QStringLiteral("SELECT * FROM %1 WHERE ID <> 0").arg(table))) << table;
        m_rs.MoveFirst();
        ASSERT_FALSE(m_rs.IsEOF());
        // The four columns are ID, name, priority and note; one further MoveNext must reach the
        // end, so the reserved row is the only one.
        EXPECT_EQ(QStringList({m_rs.GetFieldText(0), m_rs.GetFieldText(1), m_rs.GetFieldText(2),
                               m_rs.GetFieldText(3)}),
                  QStringList({"1", "~", "1", ""}))
            << table;
        m_rs.MoveNext();
        EXPECT_TRUE(m_rs.IsEOF()) << table;
    }
    EXPECT_EQ(m_env.Query("SELECT ID, Name, Priority, Parent, Note FROM Subcategory"), "1|~|1|1|");
}

TEST_F(RecordsetTest, ColumnTexts) {
    // NULL gives the word "Empty", and a column number outside the row, negative ones included,
    // gives "0". The blob's bytes 41, 42 and 43 are the ASCII letters ABC.
    ASSERT_TRUE(m_rs.Open("SELECT NULL, '', 42, -7, 'text', 2.5, x'414243'"));
    m_rs.MoveFirst();
    EXPECT_EQ(m_rs.GetFieldText(0), "Empty");  // NULL is not the empty text
    EXPECT_EQ(m_rs.GetFieldText(1), "");
    EXPECT_EQ(m_rs.GetFieldText(2), "42");
    EXPECT_EQ(m_rs.GetFieldText(3), "-7");
    EXPECT_EQ(m_rs.GetFieldText(4), "text");
    EXPECT_EQ(m_rs.GetFieldText(5), "2.5");
    EXPECT_EQ(m_rs.GetFieldText(6), "ABC");
    EXPECT_EQ(m_rs.GetFieldText(7), "0");  // past the last column
    EXPECT_EQ(m_rs.GetFieldText(-1), "0");
}

TEST_F(RecordsetTest, WalksRowsInOrderAndRewinds) {
    ASSERT_TRUE(
        m_rs.Open("SELECT value FROM (SELECT 3 AS value UNION SELECT 1 UNION SELECT 2) ORDER BY value"));
    QStringList seen;
    for (m_rs.MoveFirst(); !m_rs.IsEOF(); m_rs.MoveNext()) seen << m_rs.GetFieldText(0);
    EXPECT_EQ(seen, QStringList({"1", "2", "3"}));
    EXPECT_FALSE(m_rs.MoveNext());
    EXPECT_EQ(m_rs.GetFieldText(0), "Empty");  // nothing to read past the end
    // Running past the end does not finish the recordset: MoveFirst goes back to the first row
    // without opening the statement again.
    EXPECT_TRUE(m_rs.MoveFirst());
    EXPECT_EQ(m_rs.GetFieldText(0), "1");
}

TEST_F(RecordsetTest, SelectWithNoRows) {
    ASSERT_TRUE(m_rs.Open("SELECT * FROM Role WHERE Name = ?", {"nobody"}));
    // A query without rows still counts as open; only IsEOF tells that it is empty.
    EXPECT_TRUE(m_rs.IsOpen());
    m_rs.MoveFirst();
    EXPECT_TRUE(m_rs.IsEOF());
}

TEST_F(RecordsetTest, FailedStatementLeavesTheFlagFalseAndTheNextOpenWorks) {
    EXPECT_TRUE(m_rs.Open("INSERT INTO Role(ID,Name,Priority) VALUES(2,'Coach',1)"));
    EXPECT_TRUE(m_rs.IsOpen());
    for (const char* bad : {"INSERT INTO Role(ID,Name,Priority) VALUES(2,'Again',1)",  // the ID is taken
                            "SELECT * FROM NoSuchTable", "SELEKT 1", ""}) {
        // Four kinds of failure: a broken key, an unknown table, a syntax error and an empty text.
        // After each one the same recordset has to run a good query, so no failed state may
        // linger.
        EXPECT_FALSE(m_rs.Open(bad)) << bad;
        EXPECT_FALSE(m_rs.IsOpen()) << bad;
        EXPECT_NE(m_rs.LastError(), 0) << bad;
        ASSERT_TRUE(m_rs.Open("SELECT Name FROM Role WHERE ID = 2")) << bad;
        m_rs.MoveFirst();
        EXPECT_EQ(m_rs.GetFieldText(0), "Coach");
    }
}

// A delete that found nothing succeeds as a statement; only the count of rows tells.
TEST_F(RecordsetTest, CountsTheRowsTheLastChangeTouched) {
    // The cases build on each other and must stay in this order. The SELECT gives 0 and not the 1
    // left over from the insert before it. The first delete misses the new row by one; the second
    // removes that row and the reserved one, so 2; the third finds nothing left.
    const struct {
        const char* sql;
        qint64 rows;
    } cases[] = {
        {"INSERT INTO Role(ID,Name,Priority) VALUES(1099511627776,'Coach',1)", 1},
        {"SELECT * FROM Role", 0},
        {"DELETE FROM Role WHERE ID = 1099511627777", 0},
        {"DELETE FROM Role WHERE ID >= 1", 2},
        {"DELETE FROM Role WHERE ID >= 1", 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(m_rs.Open(c.sql)) << c.sql;
        EXPECT_EQ(m_rs.RowsChanged(), c.rows) << c.sql;
    }
}

TEST_F(RecordsetTest, WrongNumberOfParametersFails) {
    // Too few and too many values both fail; a missing one is not taken as NULL.
    EXPECT_FALSE(m_rs.Open("SELECT * FROM Role WHERE Name = ?"));
    EXPECT_FALSE(m_rs.Open("SELECT * FROM Role WHERE Name = ?", {"a", "b"}));
}

TEST_F(RecordsetTest, RunsOneStatementAtATime) {
    // The whole text is refused before its first part runs: role 5 is not inserted, and the people
    // are still there.
    EXPECT_FALSE(m_rs.Open("INSERT INTO Role(ID,Name,Priority) VALUES(5,'x',1); DELETE FROM People"));
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Role"), "1");
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM People"), "1");
    EXPECT_TRUE(m_rs.Open("SELECT 1;"));  // a closing semicolon is still one statement
}

TEST_F(RecordsetTest, MissingFileMakesEveryOpenFailAndCreatesNothing) {
    const QString folder = m_env.Dir() + QStringLiteral("/empty");
    ASSERT_TRUE(QDir().mkpath(folder));
    AppDatabase.SetPath(folder + QStringLiteral("/Kairova.cdb"));
    for (const char* sql : {"SELECT 1", "CREATE TABLE Role (ID INTEGER)",
                            "INSERT INTO Role(ID,Name,Priority) VALUES(9,'x',1)"}) {
        EXPECT_FALSE(m_rs.Open(sql)) << sql;
        EXPECT_FALSE(m_rs.IsOpen());
    }
    // SQLite creates a missing database file unless it is told not to. The folder must stay empty,
    // so a wrong path cannot leave a new, empty database behind.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(RecordsetTest, DateLiteralsAreTranslatedOutsideQuotesOnly) {
    // Only the literal outside quotes is translated, month first: #3/5/2004# is stored as
    // 2004-03-05, while the ones inside the description stay as typed.
    ASSERT_TRUE(m_rs.Open(
        "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory,"
        "Importance,Urgency) VALUES(1,'due #3/5/2004# or \"#1/1/1999#\"',#3/5/2004#,30,1,1,1,1,1)"));
    EXPECT_EQ(m_env.Query("SELECT Description, OccurTime FROM TimeRegister"),
              "due #3/5/2004# or \"#1/1/1999#\"|2004-03-05");
    // Spaces inside the hash signs are allowed. The upper bound is the next day, so just the row
    // of 5 March is found.
    ASSERT_TRUE(m_rs.Open(
        "SELECT OccurTime FROM TimeRegister WHERE OccurTime >= #3/5/2004# AND OccurTime < # 3/6/2004 #"));
    m_rs.MoveFirst();
    ASSERT_FALSE(m_rs.IsEOF());
    EXPECT_EQ(m_rs.GetFieldText(0), "3/5/2004");
    // The same recordset, opened again after the locale changed, writes the new locale's dates.
    for (const auto& [locale, text] :
         {std::pair{"de_DE", "05.03.2004"}, {"C", "5 Mar 2004"}, {"en_US", "3/5/2004"}}) {
        // The locale is changed while the recordset lives on, so a date format kept from an
        // earlier open would show up here.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        ASSERT_TRUE(m_rs.Open("SELECT OccurTime FROM TimeRegister"));
        m_rs.MoveFirst();
        EXPECT_EQ(m_rs.GetFieldText(0), text) << locale;
    }
}

TEST_F(RecordsetTest, DateColumnTextsOfEveryRow) {
    // Rows of the same day one after the other, a day again after another one, and stored texts
    // that are no day (written by hand or by another program) given back as they are stored.
    const char* stored[] = {"2004-03-05", "2004-03-05", "2004-12-31", "2004-03-05", "2004-02-30",
                            "soon",       "",           "2004-3-5",   "1899-12-30"};
    const char* shown[] = {"3/5/2004", "3/5/2004", "12/31/2004", "3/5/2004",  "2004-02-30",
                           "soon",     "",         "2004-3-5",   "12/30/1899"};
    int id = 1;
    for (const char* text : stored)
        ASSERT_TRUE(m_rs.Open(QStringLiteral("INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) "
                                             "VALUES(%1,'x',?,30)")
                                  .arg(id++),
                              {QString::fromLatin1(text)}));
    // Repeated days, and a day that returns after another, catch a text wrongly carried over from
    // the row before. 2004-02-30 is no real day and 2004-3-5 lacks its leading zeros, so both come
    // back unchanged.
    ASSERT_TRUE(m_rs.Open("SELECT OccurTime FROM TimeRegister ORDER BY ID"));
    QStringList texts;
    for (m_rs.MoveFirst(); !m_rs.IsEOF(); m_rs.MoveNext()) texts << m_rs.GetFieldText(0);
    EXPECT_EQ(texts, QStringList(std::begin(shown), std::end(shown)));
}

TEST_F(RecordsetTest, UnreadableDateLiteralFailsTheStatement) {
    // Month 13, 30 February, dots, a missing year, extra text, nothing at all, and a missing
    // closing sign. Each one fails the whole statement, so no row is stored with a wrong date.
    for (const char* literal :
         {"#13/5/2004#", "#2/30/2004#", "#5.3.2004#", "#3/5#", "#3/5/2004 extra#", "##", "#3/5/2004"}) {
        const QString sql =
            QStringLiteral("INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) VALUES(1,'x',%1,30)")
                .arg(QString::fromLatin1(literal));
        EXPECT_FALSE(m_rs.Open(sql)) << literal;
    }
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM TimeRegister"), "0");
}

TEST_F(RecordsetTest, HostileTextRoundTripsThroughBoundParameters) {
    // Bound values are data, so quotes, question marks and hash signs in them are neither parsed
    // nor translated. The text with a zero character in its middle comes back whole only if its
    // length is passed along and not taken from the first zero.
    const QString kilobytes64 = QString(64 * 1024, QChar(u'x'));
    const QString withNul = QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after");
    const QStringList texts = {QStringLiteral("O'Brien \"quoted\" `grave`"),
                               QStringLiteral("'); DROP TABLE Role; --"),
                               QStringLiteral("#1/2/24#"),
                               QStringLiteral("? and ?1 and :name"),
                               kilobytes64,
                               QStringLiteral("emoji \U0001F600 and \u00e4\u00df\u65e5\u672c"),
                               withNul,
                               QStringLiteral("  spaces kept  ")};
    for (int i = 0; i < texts.size(); ++i) {
        // ID 1 belongs to the reserved row, so the texts start at ID 2.
        ASSERT_TRUE(
            m_rs.Open(QStringLiteral("INSERT INTO Role(ID,Name,Priority,Note) VALUES(%1,?,1,?)").arg(i + 2),
                      {texts[i], texts[i]}))
            << i;
    }
    for (int i = 0; i < texts.size(); ++i) {
        // Looking each row up by its text also sends the value through a comparison in SQL, not
        // just through storage.
        ASSERT_TRUE(m_rs.Open("SELECT Name, Note FROM Role WHERE Name = ?", {texts[i]})) << i;
        m_rs.MoveFirst();
        ASSERT_FALSE(m_rs.IsEOF()) << i;
        EXPECT_EQ(m_rs.GetFieldText(0), texts[i]) << i;
        EXPECT_EQ(m_rs.GetFieldText(1), texts[i]) << i;
    }
    // Eight texts and the reserved row make 9, which also shows that the DROP TABLE text did
    // nothing.
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Role"), QString::number(texts.size() + 1));
}

}  // namespace
