// `kairova timer` through the real program: the timer the window shows, started, told and stopped
// from a shell, and the stop that only tells without --yes.
#include "tests/cli/CliFixture.h"
#include "tests/support/FixtureRecords.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// Runs the program against a database that already holds the role Developer, so that "@developer"
// in a timer line has a record to match.
class CliTimer : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        AddNamedItem("Role", 2, "Developer");
        // Autonumber keeps the last ID given out for a table. It is set to 2 to agree with the
        // Role row just added by hand.
        ExecSql("INSERT INTO Autonumber (TableName, LastID) VALUES ('Role', 2)");
    }

    // Moves the running timer's start `seconds` back.
    void StartedAgo(qint64 seconds) {
        // The start is written as UTC text in whole seconds. The UPDATE names no row, so it counts
        // on the one row a running timer has in Timer; with no timer started it changes nothing.
        const QString start = QDateTime::currentDateTimeUtc().addSecs(-seconds).toString(Qt::ISODate);
        ExecSql("UPDATE Timer SET Start = '" + start + "'");
    }
};

}  // namespace

TEST_F(CliTimer, StartsTellsAndStopsTheWindowsTimer) {
    const CliRun idle = RunOn({"timer", "status"});
    EXPECT_EQ(idle.exitCode, 0);
    EXPECT_EQ(idle.out, "No timer is running.\n");

    const CliRun started = RunOn({"timer", "start", "Write report", "@developer", "#Work"});
    ASSERT_EQ(started.exitCode, 0) << started.err.toStdString();
    EXPECT_TRUE(started.out.startsWith("Timer started at ")) << started.out.toStdString();
    EXPECT_EQ(m_env.Query("SELECT Line FROM Timer"), "Write report @developer #Work");
    const CliRun again = RunOn({"timer", "start", "Other"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "kairova: A timer is already running; kairova timer status tells what for.\n");

    // 90 * 60 + 5 is 5405 seconds, or 90 minutes and 5 seconds. The status gives 1:30, so the
    // seconds past the full minute are not shown, and the few seconds the test itself takes do not
    // change the figure.
    StartedAgo(90 * 60 + 5);
    const CliRun status = RunOn({"timer", "status"});
    EXPECT_EQ(status.exitCode, 0);
    EXPECT_TRUE(status.out.startsWith("Timer: 1:30 Write report @developer #Work, since "))
        << status.out.toStdString();

    // Without --yes: what would be stored, and nothing changed.
    const QString before = m_env.AllRows();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const CliRun told = RunOn({"timer", "stop"});
    // A stop without --yes ends with 2, as the wrongly formed commands in RefusesBadUse do; a
    // second start or a stop with no timer ends with 1.
    EXPECT_EQ(told.exitCode, 2);
    EXPECT_EQ(told.out, "Write report @developer #Work 1:30 " + today +
                            "\nWould store 1 entry; nothing was changed.\nNew categories: Work\n");
    EXPECT_EQ(told.err, "kairova: The timer runs on; kairova timer stop --yes stores this and stops it.\n");
    // The output names Work as a new category, yet the rows equal those taken before the stop:
    // neither the category nor the entry was written.
    EXPECT_EQ(m_env.AllRows(), before);
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Timer"), "1");

    const CliRun stopped = RunOn({"timer", "stop", "--yes"});
    ASSERT_EQ(stopped.exitCode, 0) << stopped.err.toStdString();
    EXPECT_TRUE(stopped.out.contains("\nEntry stored: ID ")) << stopped.out.toStdString();
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Timer"), "0");
    const QList<QStringList> exported = CsvRecords(RunOn({"export"}).out);
    // The heading line and the one entry.
    ASSERT_EQ(exported.size(), 2);
    // The first field is skipped and the ten after it are compared: the day, the duration as 90
    // minutes and as 1:30, then the rest. "@developer" comes back as "Developer", the spelling of
    // the stored role.
    EXPECT_EQ(QStringList(exported[1].mid(1, 10)),
              QStringList({today, "90", "1:30", "Write report", "", "Developer", "1", "1", "Work", ""}));
    const CliRun none = RunOn({"timer", "stop", "--yes"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "kairova: No timer is running.\n");
}

// A timer that ran longer than a day makes an entry for each day it touched, stored together.
TEST_F(CliTimer, StopsATimerOfMoreThanADayAsOneEntryADay) {
    ASSERT_EQ(RunOn({"timer", "start", "Trip"}).exitCode, 0);
    // The program runs in UTC: from 22:00 the day before yesterday until now.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const QDateTime start = today.addDays(-1).startOfDay(QTimeZone::utc()).addSecs(-2 * 60 * 60);
    // StartedAgo takes a distance, not a moment, so the start is turned into the seconds between
    // it and now.
    StartedAgo(start.secsTo(QDateTime::currentDateTimeUtc()));
    const CliRun stopped = RunOn({"timer", "stop", "--yes"});
    ASSERT_EQ(stopped.exitCode, 0) << stopped.err.toStdString();
    const QString told = QString::fromUtf8(stopped.out);
    // 22:00 to midnight gives 2:00 and the whole of yesterday 24:00. Today's part depends on the
    // hour the test runs at, so only its description is compared.
    EXPECT_TRUE(told.startsWith("Trip 2:00 " + today.addDays(-2).toString(Qt::ISODate) + "\nTrip 24:00 " +
                                today.addDays(-1).toString(Qt::ISODate) + "\nTrip "))
        << told.toStdString();
    EXPECT_TRUE(told.contains("\nEntries stored: 3, IDs 1 to 3.\n")) << told.toStdString();
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM TimeRegister"), "3");
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM Timer"), "0");
}

TEST_F(CliTimer, RefusesBadUse) {
    // A command of the wrong form ends with 2 and points to the help; a well-formed start whose
    // text cannot be read ends with 1 and quotes the part at fault.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* error;
    } cases[] = {
        {{"timer"}, 2, "kairova: Give start, stop or status.\nSee: kairova timer --help\n"},
        {{"timer", "pause"}, 2, "kairova: Not an action of the timer: pause\nSee: kairova timer --help\n"},
        {{"timer", "status", "now"}, 2, "kairova: Unexpected argument: now\nSee: kairova timer --help\n"},
        {{"timer", "start", "--yes"}, 2, "kairova: --yes is an option of stop.\nSee: kairova timer --help\n"},
        {{"timer", "start", "Plan !9"},
         1,
         "kairova: \"Plan !9\", at \"!9\": Importance is a number from 1 to 5.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunOn(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.error);
    }
    // None of the refused commands made the Timer table, not even the start with "Plan !9": its
    // text is refused before anything is written.
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM sqlite_master WHERE name = 'Timer'"), "0");
}
