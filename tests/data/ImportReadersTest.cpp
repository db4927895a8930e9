/*
 * Checks how time intervals in Timewarrior's JSON and Hamster's tab-separated export become named
 * entries. A reader gives back the entries, a count of intervals still running and an error text;
 * the tests flatten the entries to one text each, so that a whole result, its order included, is
 * compared at once. The splitting of an interval over days is tested by itself first, and the
 * readers' expected entries follow the same rules. One bad interval must refuse the whole file,
 * leaving an error and no entries. The fixture sets the zone to UTC, which the expected days and
 * minutes depend on.
 */
#include "data/HamsterReader.h"
#include "data/IntervalEntries.h"
#include "data/TimewarriorReader.h"

#include <QBuffer>

#include <ctime>
#include <gtest/gtest.h>

namespace {

// Each entry as "day|minutes|description|roles|category|note".
QStringList Lines(const ImportedEntries& read) {
    QStringList lines;
    // Day and minutes are optional in an entry and are dereferenced here unchecked, so a reader
    // has to fill both before its result comes this way.
    for (const NamedEntry& e : read.entries) {
        lines << QStringList{e.day->toString(Qt::ISODate),
                             QString::number(*e.minutes),
                             e.description,
                             e.roles.join(u';'),
                             e.category,
                             e.note}
                     .join(u'|');
    }
    return lines;
}

// The exports' times are read in the zone of the user; these tests are written for UTC.
class ImportReaders : public ::testing::Test {
protected:
    void SetUp() override {
        // The C library rereads TZ when tzset is called, so the variable is set first. Nothing
        // puts the old zone back: it stays UTC for tests that run later in the same process.
        qputenv("TZ", "UTC");
        tzset();
    }
};

TEST_F(ImportReaders, AnIntervalIsOneEntryOnItsFirstDayOrOneADayWhenLonger) {
    const QDate day(2026, 12, 1);
    // Up to and including 24 hours an interval stays whole on its first day, even across midnight:
    // 22:00 to 02:00 is 240 minutes on the 1st. A longer one is cut at each midnight: from the 1st
    // at 22:00 to the 4th at 00:00 gives 120, 1440 and 1440, with no empty entry for the 4th.
    const struct {
        QDateTime start;
        QDateTime end;
        const char* entries;
    } cases[] = {
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 30)), "2026-12-01 90"},
        {QDateTime(day, QTime(22, 0)), QDateTime(day.addDays(1), QTime(2, 0)), "2026-12-01 240"},
        {QDateTime(day, QTime(9, 0)), QDateTime(day.addDays(1), QTime(9, 0)), "2026-12-01 1440"},
        {QDateTime(day, QTime(22, 0)), QDateTime(day.addDays(3), QTime(0, 0)),
         "2026-12-01 120, 2026-12-02 1440, 2026-12-03 1440"},
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(9, 0, 20)), "2026-12-01 1"},
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(9, 1, 29)), "2026-12-01 1"},
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(9, 1, 30)), "2026-12-01 2"},
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(9, 0)), ""},
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(8, 0)), ""},
    };
    // Seconds are rounded to the nearest minute, with one minute as the least: 20 seconds give 1,
    // 1:29 gives 1 and 1:30 gives 2. An interval that is empty or runs backwards gives no entry,
    // hence the empty texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        QStringList entries;
        for (const NamedEntry& e : EntriesOfInterval(NamedEntry(), c.start, c.end))
            entries << e.day->toString(Qt::ISODate) + u' ' + QString::number(*e.minutes);
        EXPECT_EQ(entries.join(QStringLiteral(", ")), QString::fromLatin1(c.entries));
    }
}

// Written after Timewarrior's documented export: one interval a line, newest first.
const char kTimewarriorExport[] = R"([
{"id":4,"start":"20261225T090000Z","tags":["Running"]},
{"id":3,"start":"20261223T230000Z","end":"20261226T010000Z","tags":["Trip","trip"]},
{"id":2,"start":"20261222T120000Z","end":"20261222T124500Z","tags":["Call","Anna"]},
{"id":1,"start":"20261221T080000Z","end":"20261221T093000Z","tags":["Writing","Project A"],"annotation":"Draft chapter"}
])";

TEST_F(ImportReaders, TimewarriorIntervalsBecomeEntriesWithTheirTagsAsRoles) {
    const ImportedEntries read = ReadTimewarrior(kTimewarriorExport);
    // Interval 4 has no end, so it is only counted as open. Interval 3 lasts 50 hours and is cut
    // into 60, 1440, 1440 and 60 minutes; its tag "trip" repeats "Trip" in another case and is
    // dropped. The description is the annotation if there is one, otherwise the tags joined by
    // spaces.
    EXPECT_EQ(read.error, QString());
    EXPECT_EQ(read.openIntervals, 1);
    EXPECT_EQ(Lines(read), (QStringList{"2026-12-23|60|Trip|Trip||", "2026-12-24|1440|Trip|Trip||",
                                        "2026-12-25|1440|Trip|Trip||", "2026-12-26|60|Trip|Trip||",
                                        "2026-12-22|45|Call Anna|Call;Anna||",
                                        "2026-12-21|90|Draft chapter|Writing;Project A||"}));
}

TEST_F(ImportReaders, ATimewarriorFileThatIsNoExportIsRefusedWithNothingRead) {
    const struct {
        QByteArray json;
        const char* error;
    } cases[] = {
        {R"([{"start":"20261221T080000Z","end":"20261221T093000Z"},
{"start":"2026-12-21 08:00","end":"20261221T093000Z"}])",
         "Interval 2, field \"start\": not a time such as 20261225T083000Z."},
        {R"([{"start":"20261221T080000Z","end":"20261221T070000Z"}])",
         "Interval 1, field \"end\": the interval ends before it starts."},
        {R"([{"start":"19001221T080000Z","end":"99991221T093000Z"}])",
         "Interval 1, field \"end\": the interval is longer than a year."},
        {R"([{"start":"20261221T080000Z","end":"20261221T093000Z","tags":"Writing"}])",
         "Interval 1, field \"tags\": not a list of names."},
        {R"([{"start":"20261221T080000Z","end":"20261221T093000Z","annotation":7}])",
         "Interval 1, field \"annotation\": not a text."},
        {R"([7])", "Interval 1: this is no interval."},
        {R"({"start":"20261221T080000Z"})", "Line 1: a Timewarrior export is a list of intervals."},
        {"[\n{\"start\":\n", "Line 3: this is no JSON (unterminated object)."},
        {QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), "Line 1: this is no JSON (illegal value)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const ImportedEntries read = ReadTimewarrior(c.json);
        EXPECT_EQ(read.error, QString::fromUtf8(c.error));
        // In the first case interval 1 is good and only interval 2 is bad, so this also shows that
        // entries read before the error are thrown away.
        EXPECT_TRUE(read.entries.empty());
    }
}

ImportedEntries Hamster(const QByteArray& tsv) {
    QBuffer in;
    // QBuffer ignores setData once it is open, so the bytes go in before open.
    in.setData(tsv);
    in.open(QIODevice::ReadOnly);
    return ReadHamster(in);
}

// Written after Hamster's documented TSV export, as Python's tab dialect writes it.
const char kHamsterExport[] =
    "activity\tstart time\tend time\tduration minutes\tcategory\tdescription\ttags\r\n"
    "Writing\t2026-12-21 08:00:00\t2026-12-21 09:30:00\t90\tWork\tFirst draft\tProject A, writing\r\n"
    "Gym\t2026-12-22 18:00\t2026-12-22 19:00\t60\tHealth\t\t\r\n"
    "\"Night\tshift\"\t2026-12-23 22:00:00\t2026-12-24 06:00:00\t480\tWork\t\"two\nlines\"\t\r\n"
    "Reading\t2026-12-25 09:00:00\t\t\tHome\t\t\r\n";

TEST_F(ImportReaders, HamsterFactsBecomeEntriesWithActivityCategoryNoteAndTags) {
    const ImportedEntries read = Hamster(kHamsterExport);
    EXPECT_EQ(read.error, QString());
    // Reading has an empty end time and counts as open. The quoted cells keep their tab and line
    // break as part of the text, and times are accepted with or without seconds. The night shift
    // crosses midnight but lasts only 480 minutes, so it stays one entry on the 23rd.
    EXPECT_EQ(read.openIntervals, 1);
    EXPECT_EQ(Lines(read),
              (QStringList{"2026-12-21|90|Writing|Project A;writing|Work|First draft",
                           "2026-12-22|60|Gym||Health|", "2026-12-23|480|Night\tshift||Work|two\nlines"}));
}

TEST_F(ImportReaders, AHamsterFileThatIsNoExportIsRefusedWithNothingRead) {
    const QByteArray header = "activity\tstart time\tend time\tcategory\n";
    const struct {
        QByteArray tsv;
        const char* error;
    } cases[] = {
        {header +
             "Gym\t2026-12-22 18:00\t2026-12-22 19:00\tHealth\nGym\tyesterday\t2026-12-22 19:00\tHealth\n",
         "Line 3, field \"start time\": not a time such as 2026-12-25 08:30:00."},
        {header + "Gym\t2026-12-22 18:00\t2026-12-22 17:00\tHealth\n",
         "Line 2, field \"end time\": the fact ends before it starts."},
        {header + "Gym\t2026-12-22 18:00\n", "Line 2, field \"end time\": the line ends before it."},
        {header + "Gym\t2025-12-22 18:00\t2026-12-23 19:00\tHealth\n",
         "Line 2, field \"end time\": the fact is longer than a year."},
        {header + "\t2026-12-22 18:00\t2026-12-22 19:00\tHealth\n",
         "Line 2, field \"activity\": the activity is empty."},
        {"activity\tstart\tend time\n",
         "Line 1: a Hamster export names the column \"start time\" in its first line."},
        {header + "Gym\t\"2026-12-22 18:00\t2026-12-22 19:00\tHealth\n",
         "Line 2, field 2: a quote is not closed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const ImportedEntries read = Hamster(c.tsv);
        EXPECT_EQ(read.error, QString::fromUtf8(c.error));
        EXPECT_TRUE(read.entries.empty());
    }
}

}  // namespace
