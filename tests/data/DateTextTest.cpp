/*
 * Checks dates on their way to text and back: DateText writes them by a picture, ParseDateText
 * reads them, and the short date functions do both in the locale's own form. The later tests also
 * send the texts through the database as #date# literals and read them back with a recordset.
 * Locale and time zone are settings of the whole process, so the tests that change them have to
 * put them back.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/DateText.h"
#include "data/ShortDate.h"
#include "tests/support/TestEnv.h"

#include <QLocale>

#include <ctime>
#include <gtest/gtest.h>

namespace {

// Every test here sets the locale it reads names and pictures from.
class DateTextTest : public ::testing::Test {
protected:
    // The default locale outlives a test, so it goes back to C here, also after a failed
    // assertion.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    static void UseLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
};

QString Format(const QDateTime& when, const QString& picture) {
    DateText text;
    text.SetDate(when);
    return text.Format(picture);
}

TEST_F(DateTextTest, FormatsPictures) {
    UseLocale("en_US");
    const QDateTime march5(QDate(2004, 3, 5), QTime(0, 7, 9));
    const QDateTime afternoon(QDate(2004, 3, 5), QTime(13, 7, 0));
    const QDateTime noon(QDate(2004, 3, 5), QTime(12, 0, 0));
    const struct {
        QDateTime when;
        const char* picture;
        const char* text;
    } cases[] = {
        {march5, "M/d/yy", "3/5/04"},
        {march5, "dd.MM.yyyy", "05.03.2004"},
        {march5, "d/M/y", "5/3/2004"},
        {march5, "dddd, MMMM dd", "Friday, March 05"},
        {march5, "ddd d MMM", "Fri 5 Mar"},
        {march5, "yyy", "???"},
        {march5, "d ddddd", "5 ???"},
        {march5, "hh:mm tt", "00:07 AM"},
        {afternoon, "hh:mm tt", "01:07 PM"},
        {noon, "h t", "12 P"},
        {march5, "H:m:s", "0:7:9"},
        {afternoon, "HH:mm:ss", "13:07:00"},
        {march5, "'Day' d 'of' M", "Day 5 of 3"},
        {march5, "d'' M", "5 3"},
        {march5, "d.M.", "5.3."},  // literal text after the last field is written
        {march5, "gg yyyy q", " 2004 1"},
        {QDateTime(QDate(2004, 12, 31), QTime(0, 0)), "q", "4"},
        {march5, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.when, QString::fromLatin1(c.picture)), QString::fromUtf8(c.text)) << c.picture;
}

TEST_F(DateTextTest, NamesComeFromTheLocale) {
    const QDateTime march5(QDate(2004, 3, 5), QTime(15, 0));
    UseLocale("de_DE");
    EXPECT_EQ(Format(march5, "dddd, d. MMMM yyyy"), "Freitag, 5. März 2004");
    UseLocale("ja_JP");
    EXPECT_EQ(Format(march5, "dddd tt"), "金曜日 午後");
    // One object writing many dates looks its names up again once the locale changes.
    DateText text;
    // The same object is used across the locale change below; a new one would not show whether
    // names kept from Japanese are dropped.
    text.SetDate(march5);
    EXPECT_EQ(text.Format("MMM ddd"), "3月 金");
    UseLocale("fr_FR");
    EXPECT_EQ(text.Format("MMM ddd"), "mars ven.");
}

TEST_F(DateTextTest, InvalidDateKeepsThePreviousOne) {
    DateText text;
    text.SetDate(QDate(2004, 3, 5));
    EXPECT_TRUE(text.HasDate());
    // An invalid date clears HasDate but leaves the stored day alone, so Format still writes
    // 2004-03-05. Callers have to ask HasDate to tell the two apart.
    text.SetDate(QDateTime());
    EXPECT_FALSE(text.HasDate());
    EXPECT_EQ(text.Format("yyyy-MM-dd"), "2004-03-05");
}

TEST_F(DateTextTest, ShortDatePictureWidensTheYear) {
    const struct {
        const char* locale;
        const char* picture;
    } cases[] = {
        {"en_US", "M/d/yyyy"},   {"de_DE", "dd.MM.yyyy"}, {"en_GB", "dd/MM/yyyy"},
        {"fr_FR", "dd/MM/yyyy"}, {"ja_JP", "yyyy/MM/dd"},
    };
    for (const auto& c : cases) {
        UseLocale(c.locale);
        EXPECT_EQ(ShortDatePicture(), c.picture) << c.locale;
    }
}

// Any failure gives an invalid QDate. Leading zeros and a trailing blank are accepted, but other
// text left over, a wrong separator, a missing year or a day like 2/30 is not. Two-digit years can
// fall in either century: 04 is 2004 and 75 is 1975. Month names must be those of the locale, so
// "Mars" fails in German, and a picture with only a time yields no date.
TEST_F(DateTextTest, ParsesTextsInAPicture) {
    UseLocale("de_DE");
    const QDate march5(2004, 3, 5);
    const struct {
        const char* picture;
        const char* text;
        QDate date;
    } cases[] = {
        {"M/d/yyyy", "3/5/2004", march5},
        {"M/d/yyyy", "03/05/2004", march5},
        {"dd.MM.yyyy", "05.03.2004", march5},
        {"dd.MM.yy", "05.03.04", march5},
        {"dd.MM.yy", "05.03.75", QDate(1975, 3, 5)},
        {"yyyy/MM/dd", "2004/03/05", march5},
        {"d. MMMM yyyy", "5. März 2004", march5},
        {"ddd, d.M.yyyy", "Fr., 5.3.2004", march5},
        {"'am' d.M.yyyy", "am 5.3.2004", march5},
        {"d.M.yyyy.", "5.3.2004.", march5},
        {"M/d/yyyy", "3/5/2004 ", march5},
        {"M/d/yyyy", "2/30/2004", QDate()},
        {"M/d/yyyy", "3/5", QDate()},
        {"M/d/yyyy", "3/5/2004x", QDate()},
        {"M/d/yyyy", "3-5-2004", QDate()},
        {"M/d/yyyy", "", QDate()},
        {"d. MMMM yyyy", "5. Mars 2004", QDate()},
        {"HH:mm", "10:30", QDate()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDateText(QString::fromUtf8(c.text), QString::fromLatin1(c.picture)), c.date)
            << c.picture << " " << c.text;
}

// Where summer time starts at midnight, that local midnight does not exist; the day is still a
// day and must be written and read as itself.
TEST_F(DateTextTest, DayWhoseMidnightDoesNotExist) {
    UseLocale("en_US");
    // Kept so that the zone can be restored; a null value means TZ was not set at all, which
    // differs from being set to nothing.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // The C library takes up a changed TZ only reliably through tzset, so it follows both the
    // change and the restoring.
    tzset();
    const QDate springForward(2018, 11, 4);
    const QString text = ShortDateText(springForward);
    const QDate parsed = ParseShortDate(text);
    TestEnv env;
    env.MakeDatabase();
    CAdoRecordset rs(AppDatabase);
    // The results are gathered in plain variables and checked after the zone is back, so no check
    // can leave the test while the changed zone is in force.
    const bool inserted = rs.Open(
        "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) VALUES(1,'x',#" + text + "#,30)");
    const bool selected = rs.Open("SELECT OccurTime FROM TimeRegister");
    rs.MoveFirst();
    const QString read = rs.GetFieldText(0);
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    EXPECT_EQ(text, "11/4/2018");
    EXPECT_EQ(parsed, springForward);
    EXPECT_TRUE(inserted && selected);
    EXPECT_EQ(read, "11/4/2018");
}

// Every day of a century goes into the store as a #date# literal in the locale's short form and
// comes back, through the recordset's DATE reading, as the same text and the same day.
class DateRoundTrip : public DateTextTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DateRoundTrip, EveryDayFrom1970To2069) {
    UseLocale(GetParam());
    TestEnv env;
    env.MakeDatabase();
    CAdoRecordset rs(AppDatabase);
    const QDate first(1970, 1, 1);
    const QDate last(2069, 12, 31);
    {
        // One transaction spans all 36525 inserts, which spares a commit for each. The block ends
        // it before the rows are read.
        CTransaction transaction(AppDatabase);
        int id = 0;
        // IDs start at 1 and follow the days without gaps, so a row's day is 1970-01-01 plus ID -
        // 1. The reading loop and the last query both rely on this.
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            ASSERT_TRUE(rs.Open(QStringLiteral("INSERT INTO TimeRegister(ID,Description,OccurTime,Duration) "
                                               "VALUES(%1,'',#%2#,1)")
                                    .arg(++id)
                                    .arg(ShortDateText(day))))
                << day.toString(Qt::ISODate).toStdString();
        }
        ASSERT_TRUE(transaction.Commit());
    }
    ASSERT_TRUE(rs.Open("SELECT OccurTime, ID FROM TimeRegister ORDER BY ID"));
    int mismatches = 0;
    int rows = 0;
    QDate day = first;
    // Row and expected day advance together, which holds only because the rows come ordered by ID.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), day = day.addDays(1), ++rows) {
        const QString text = rs.GetFieldText(0);
        // The text and the parsed day are checked separately, so an error in writing cannot be
        // hidden by a matching one in reading.
        if (text != ShortDateText(day) || ParseShortDate(text) != day) {
            // Every mismatch is counted but only the first five are printed, as a broken locale
            // could otherwise report thousands.
            if (++mismatches <= 5)
                ADD_FAILURE() << day.toString(Qt::ISODate).toStdString() << " read back as "
                              << text.toStdString();
        }
    }
    // daysTo leaves out the first day, hence the 1 added. Without this check, missing rows at the
    // end would pass unseen, as the loop compares only rows it gets.
    EXPECT_EQ(rows, first.daysTo(last) + 1);
    EXPECT_EQ(mismatches, 0);
    // The store holds the ISO form whatever the locale.
    EXPECT_EQ(env.Query("SELECT count(*) FROM TimeRegister WHERE OccurTime <> date('1970-01-01', '+' || (ID "
                        "- 1) || ' days')"),
              "0");
}

// These locales differ in field order, separators and zero padding, for example 3/5/2004,
// 05.03.2004 and 2004/03/05 for the same day.
INSTANTIATE_TEST_SUITE_P(Locales, DateRoundTrip,
                         ::testing::Values("en_US", "de_DE", "en_GB", "fr_FR", "ja_JP"));

}  // namespace
