#include "data/CAdoConnection.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/support/WidgetEvents.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/main/CElidedLabel.h"
#include "ui/main/CEntryTimer.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using Timer = CaptureFixture;

const QDate kDay(2024, 3, 14);

QDateTime At(int dayOffset, int hour, int minute, int second = 0) {
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute, second));
}

// A start as the Timer table holds it.
QString Stored(const QDateTime& start) {
    return start.toUTC().toString(Qt::ISODate);
}

}  // namespace

TEST_F(Timer, RunsOnAcrossARestartAndStopsIntoTheSheetOfItsStartDay) {
    SetNow(At(0, 10, 0));
    ToggleTimer();
    EXPECT_EQ(Frame().windowTitle(), "0:00 - Kairova");
    EXPECT_EQ(Frame().Action(ID_TIMER)->toolTip(), "Stop timer");
    EXPECT_EQ(Query("SELECT Start FROM Timer"), Stored(At(0, 10, 0)));

    SetNow(At(0, 11, 35));
    CMainFrame& frame = Restart();
    EXPECT_EQ(frame.windowTitle(), "1:35 - Kairova");
    EXPECT_EQ(frame.TimerLabel()->FullText(), "Timer: 1:35");
    EXPECT_EQ(frame.Action(ID_TIMER)->text(), "Stop &timer");

    QStringList sheets;
    ReadNextSheet(sheets);
    ToggleTimer();
    EXPECT_EQ(sheets, QStringList({"1:35 3/14/2024 "}));
    EXPECT_EQ(Query("SELECT OccurTime, Duration FROM TimeRegister"), "2024-03-14|95");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Timer"), "0");
    EXPECT_EQ(frame.windowTitle(), "Kairova");
    EXPECT_EQ(frame.Action(ID_TIMER)->toolTip(), "Start timer");
    EXPECT_EQ(frame.View()->CountLabel()->text(), "Total: 1 Item");
}

// The minutes are rounded to the nearest, at least one; a timer over midnight is an entry of the
// day it started, and one longer than a day an entry for each day, asked in turn.
TEST_F(Timer, StopsIntoOneSheetADayWithTheRoundedMinutes) {
    struct Case {
        QDateTime start, stop;
        QStringList sheets;
    };
    const Case cases[] = {
        {At(0, 10, 0), At(0, 11, 35, 29), {"1:35 3/14/2024 "}},
        {At(0, 10, 0), At(0, 11, 35, 30), {"1:36 3/14/2024 "}},
        {At(0, 10, 0), At(0, 10, 0, 10), {"0:01 3/14/2024 "}},
        {At(0, 10, 0), At(0, 10, 0), {"0:01 3/14/2024 "}},
        {At(0, 23, 30), At(1, 1, 10), {"1:40 3/14/2024 "}},
        {At(0, 10, 0), At(1, 10, 0), {"24:00 3/14/2024 "}},
        {At(0, 22, 0), At(2, 1, 0), {"2:00 3/14/2024 ", "24:00 3/15/2024 ", "1:00 3/16/2024 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString() + " to " +
                     c.stop.toString(Qt::ISODate).toStdString());
        ChangeElsewhere(m_env, "DELETE FROM TimeRegister");
        SetNow(c.start);
        ToggleTimer();
        SetNow(c.stop);
        QStringList sheets;
        for (qsizetype i = 0; i < c.sheets.size(); ++i) ReadNextSheet(sheets);
        ToggleTimer();
        EXPECT_EQ(sheets, c.sheets);
        EXPECT_FALSE(Frame().Timer()->IsRunning());
        EXPECT_EQ(Query("SELECT COUNT(*) FROM TimeRegister"), QString::number(c.sheets.size()));
    }
}

// Each day stored is taken off the timer with its entry: Cancel on a later day's sheet leaves the
// timer running from that day's start, and the next stop asks for the days not stored.
TEST_F(Timer, CancelOnADaysSheetKeepsTheRestRunning) {
    SetNow(At(0, 22, 0));
    ToggleTimer();
    SetNow(At(2, 1, 0));
    QStringList sheets;
    ReadNextSheet(sheets);
    ReadNextSheet(sheets, false);
    ToggleTimer();
    EXPECT_EQ(sheets.size(), 2);
    EXPECT_EQ(Query("SELECT OccurTime, Duration FROM TimeRegister"), "2024-03-14|120");
    EXPECT_EQ(Query("SELECT Start FROM Timer"), Stored(At(1, 0, 0)));
    EXPECT_EQ(Frame().windowTitle(), "25:00 - Kairova");

    sheets.clear();
    ReadNextSheet(sheets);
    ReadNextSheet(sheets);
    ToggleTimer();
    EXPECT_EQ(sheets, QStringList({"24:00 3/15/2024 ", "1:00 3/16/2024 "}));
    EXPECT_EQ(Query("SELECT OccurTime, Duration FROM TimeRegister ORDER BY ID"),
              "2024-03-14|120\n2024-03-15|1440\n2024-03-16|60");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Timer"), "0");
}

// What the timer was started for fills the sheet; its own time wins over a duration or day the
// text named. The names unknown are made as the sheet's save makes them (Silent and Auto add new).
TEST_F(Timer, WhatItWasStartedForFillsTheSheet) {
    SetNow(At(0, 9, 0));
    const QString line = "Write report @Developer @Reviewer +Anna #Work/Docs !4 ^2 0:10 yesterday";
    ASSERT_TRUE(Frame().Timer()->Start(line));
    SetNow(At(0, 9, 42));
    Frame().Timer()->OnMinute();
    EXPECT_EQ(Frame().windowTitle(), "0:42 " + line + " - Kairova");
    m_prompts.OnDialog([](QDialog& sheet) {
        CTimeRegister1& required = RequiredPage(sheet);
        EXPECT_EQ(Control<QComboBox>(required, "role")->currentText(), "Developer");
        EXPECT_EQ(Control<QComboBox>(required, "keyPerson")->currentText(), "Anna");
        EXPECT_EQ(Control<QLineEdit>(required, "description")->text(), "Write report");
        EXPECT_EQ(Control<QLineEdit>(required, "importance")->text(), "4");
        EXPECT_EQ(Control<QLineEdit>(required, "urgency")->text(), "2");
        EXPECT_EQ(Control<QLineEdit>(required, "minutes")->text(), "42");
        CTimeRegister2& optional = OptionalPage(sheet);
        EXPECT_EQ(Control<QComboBox>(optional, "category")->currentText(), "Work");
        EXPECT_EQ(Control<QComboBox>(optional, "subcategory")->currentText(), "Docs");
        PressOk(sheet);
    });
    ToggleTimer();
    EXPECT_EQ(Query("SELECT T.Description, T.OccurTime, T.Duration, P.Name, C.Name, S.Name, T.Importance, "
                    "T.Urgency FROM TimeRegister T JOIN People P ON P.ID = T.People JOIN Category C ON "
                    "C.ID = T.Category JOIN Subcategory S ON S.ID = T.Subcategory"),
              "Write report|2024-03-14|42|Anna|Work|Docs|4|2");
    EXPECT_EQ(Query("SELECT R.Name FROM RoleTime L JOIN Role R ON R.ID = L.Role ORDER BY L.ID"),
              "Developer\nReviewer");
}

// Continue on an entry starts the timer for what the entry was for, in the one-line entry's words
// with its names quoted; stopped, the timer stores an entry like it, of its own time and day. A
// timer running for something else is stopped first, through its sheet.
TEST_F(Timer, ContinueOnAnEntryRunsTheTimerForWhatItWasFor) {
    Seed({"INSERT INTO Role VALUES(2,'Team lead',1,'')", "INSERT INTO Role VALUES(3,'Writer',2,'')",
          "INSERT INTO People VALUES(2,'Anna Berg',1,'')", "INSERT INTO Category VALUES(2,'Work',1,'')",
          "INSERT INTO Subcategory VALUES(2,'Code review',1,2,'')",
          "INSERT INTO TimeRegister VALUES(1,'Fix 1:30 bug','2024-03-13',65,2,2,2,1,'note',4,2)",
          "INSERT INTO RoleTime VALUES(1,2,1)", "INSERT INTO RoleTime VALUES(2,3,1)",
          "INSERT INTO Autonumber VALUES('TimeRegister',1)", "INSERT INTO Autonumber VALUES('RoleTime',2)"});
    SetNow(At(0, 9, 0));
    CMainFrame& frame = Restart();
    frame.View()->RefreshList(WorkingMode::TimeRegister);
    ASSERT_TRUE(frame.Timer()->Start("Other"));
    QStringList sheets;
    m_prompts.ChooseMenuItem("Continue");
    ReadNextSheet(sheets);
    CRecordListCtrl* list = frame.View()->List();
    RightClick(list->viewport(), list->visualRect(frame.View()->Model()->index(0, 2)).center());
    EXPECT_EQ(sheets, QStringList({"0:01 3/14/2024 Other"}));
    const QString line = "Fix \"1:30\" bug @\"Team lead\" @Writer +\"Anna Berg\" #Work/\"Code review\" !4 ^2";
    EXPECT_EQ(Query("SELECT Line FROM Timer"), line);

    SetNow(At(0, 9, 20));
    ReadNextSheet(sheets);
    ToggleTimer();
    const QString fields =
        "SELECT Description, People, Category, Subcategory, Importance, Urgency FROM "
        "TimeRegister WHERE ID = ";
    EXPECT_EQ(Query(fields + "3"), Query(fields + "1"));
    EXPECT_EQ(Query("SELECT OccurTime, Duration FROM TimeRegister WHERE ID = 3"), "2024-03-14|20");
    const QString roles = "SELECT Role FROM RoleTime WHERE TimeRegister = ";
    EXPECT_EQ(Query(roles + "3 ORDER BY ID"), Query(roles + "1 ORDER BY ID"));
}
