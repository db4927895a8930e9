/*
 * Writes time entries, reads them back and rewrites them, comparing both the fields returned and
 * the raw rows. InsertEntry puts the new ID into the entry it is given, and ReadEntry and
 * RewriteEntry find the row by that ID. The tests change the default locale, which is shared by
 * the whole process, so the fixture puts it back after each one.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/RoleLinks.h"
#include "data/TimeEntries.h"
#include "tests/support/TestEnv.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class TimeEntriesTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }
    void TearDown() override { QLocale::setDefault(m_locale); }

    // An entry with every column away from its default.
    static TimeEntry Sample() {
        TimeEntry entry;
        entry.description = QStringLiteral("Review of Ann`s draft, straße");
        // A leap day, so a date that is taken apart and put together wrongly is more likely to
        // show.
        entry.day = QDate(2024, 2, 29);
        // 24 * 60, a whole day.
        entry.minutes = 1440;
        entry.person = 3;
        entry.category = 4;
        entry.subcategory = 5;
        entry.status = 3;
        entry.note = QStringLiteral("two\nlines");
        entry.importance = 5;
        entry.urgency = 2;
        return entry;
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
    // Copies the default locale when the fixture is built, before a test can change it.
    const QLocale m_locale;
};

// The day goes into the statement in the user's short-date form and comes back out of the list's;
// in every locale it is the same day.
TEST_F(TimeEntriesTest, AnEntryWrittenIsReadBackFieldByField) {
    const TimeEntry written = Sample();
    qint64 expectedId = 0;
    // These differ in the order of day, month and year, and fa_IR also in its digits.
    for (const char* locale : {"en_US", "de_DE", "ja_JP", "fa_IR"}) {
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        TimeEntry stored = written;
        ASSERT_TRUE(InsertEntry(m_rs, stored)) << locale;
        EXPECT_EQ(stored.id, ++expectedId);
        TimeEntry read;
        ASSERT_TRUE(ReadEntry(m_rs, stored.id, read)) << locale;
        EXPECT_EQ(read.id, stored.id);
        EXPECT_EQ(read.description, written.description);
        EXPECT_EQ(read.day, written.day) << locale;
        EXPECT_EQ(read.minutes, written.minutes);
        EXPECT_EQ(read.person, written.person);
        EXPECT_EQ(read.category, written.category);
        EXPECT_EQ(read.subcategory, written.subcategory);
        EXPECT_EQ(read.status, written.status);
        EXPECT_EQ(read.note, written.note);
        EXPECT_EQ(read.importance, written.importance);
        EXPECT_EQ(read.urgency, written.urgency);
        // The raw row shows that the day is stored as 2024-02-29 whichever locale wrote it.
        EXPECT_EQ(m_env.Query(QStringLiteral("SELECT * FROM TimeRegister WHERE ID = %1").arg(stored.id)),
                  QString::number(stored.id) +
                      "|Review of Ann`s draft, straße|2024-02-29|1440|3|4|5|3|two\nlines|5|2");
    }
    // Four inserts into a fresh database, one per locale, leave the counter at 4.
    EXPECT_EQ(m_env.Query("SELECT LastID FROM Autonumber WHERE TableName = 'TimeRegister'"), "4");
    TimeEntry missing;
    EXPECT_FALSE(ReadEntry(m_rs, 99, missing));
}

TEST_F(TimeEntriesTest, ARewriteKeepsItsIdAndLinksAndNeverBringsAnEntryBack) {
    TimeEntry entry = Sample();
    ASSERT_TRUE(InsertEntry(m_rs, entry));
    ASSERT_TRUE(LinkRole(m_rs, "1", "3"));
    ASSERT_TRUE(LinkRole(m_rs, "1", "2"));
    entry.description = QStringLiteral("Changed");
    entry.day = QDate(2024, 3, 1);
    entry.minutes = 5;
    entry.status = 1;
    entry.note.clear();
    ASSERT_TRUE(RewriteEntry(m_rs, entry));
    // The cleared note is the empty field between status 1 and importance 5.
    const QString rewritten = "1|Changed|2024-03-01|5|3|4|5|1||5|2";
    EXPECT_EQ(m_env.Query("SELECT * FROM TimeRegister"), rewritten);
    EXPECT_EQ(m_env.Query("SELECT ID, Role, TimeRegister FROM RoleTime ORDER BY ID"), "1|3|1\n2|2|1");

    // An insert that fails after the delete takes the delete back with it.
    entry.day = QDate();
    EXPECT_FALSE(RewriteEntry(m_rs, entry));
    EXPECT_EQ(m_env.Query("SELECT * FROM TimeRegister"), rewritten);
    entry = Sample();
    // No row has ID 2, so the rewrite must report failure and not add one.
    entry.id = 2;
    EXPECT_FALSE(RewriteEntry(m_rs, entry));
    EXPECT_EQ(m_env.Query("SELECT * FROM TimeRegister"), rewritten);
}

}  // namespace
