#include "platform/core/Clock.h"
#include "tests/pictures/Pictures.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/WidgetEvents.h"
#include "ui/main/CAwayQuestion.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CEntryTimer.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/CModeBar.h"
#include "ui/main/CTimeRangeDlg.h"
#include "ui/main/CWeekStrip.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

using MainWindowPictures = PictureTest;

namespace {

// Shows the frame and lets its first paint fill the list, as at start-up.
void ShowFilled(CMainFrame& frame) {
    frame.show();
    frame.grab();
    QApplication::processEvents();
}

}  // namespace

TEST_F(MainWindowPictures, EachWorkingMode) {
    CMainFrame frame;
    ShowFilled(frame);
    CMainView& view = *frame.View();
    SavePicture(frame, "main-time-register");
    view.SetPeriod(ID_PERIOD_ALL);
    SavePicture(frame, "main-time-register-all");
    view.SetPeriod(ID_PERIOD_WEEK);
    view.SetSearch("Description LIKE ?", {"%meet%"});
    view.SetWorkingMode(ID_MODE_SEARCH_RESULTS);
    SavePicture(frame, "main-search-results");
    const std::pair<int, const char*> modes[] = {{ID_MODE_CATEGORIES, "main-categories"},
                                                 {ID_MODE_ROLES, "main-roles"},
                                                 {ID_MODE_PEOPLE, "main-people"}};
    for (const auto& [command, name] : modes) {
        view.SetWorkingMode(command);
        SavePicture(frame, name);
    }
    frame.resize(480, 420);
    view.SetWorkingMode(ID_MODE_TIME_REGISTER);
    QApplication::processEvents();
    SavePicture(frame, "main-time-register-wide");
    frame.close();
}

// The week at a glance with the keys on Thursday, chosen: its first entry is the list's current row.
TEST_F(MainWindowPictures, WeekStripWithADayChosen) {
    CMainFrame frame;
    ShowFilled(frame);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CWeekStrip* strip = frame.View()->WeekStrip();
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_Right);
    QTest::keyClick(strip, Qt::Key_Return);
    SavePicture(frame, "main-week-strip");
    frame.close();
}

TEST_F(MainWindowPictures, ModeMenuOpen) {
    CMainFrame frame;
    ShowFilled(frame);
    CScriptedPrompts prompts;
    prompts.OnMenu([&](QMenu& menu) -> QAction* {
        SavePicture(frame, "main-mode-bar-open");
        menu.adjustSize();
        SavePicture(menu, "main-mode-menu");
        return nullptr;
    });
    CModeBar& bar = *frame.ModeBar();
    Press(&bar, bar.ArrowArea(0).center());
    Release(&bar, bar.ArrowArea(0).center());
    frame.close();
}

// The timer running for an hour and a half: its time in the title and in the bottom bar.
TEST_F(MainWindowPictures, TimerRunning) {
    Clock::SetNow(PictureNow().addSecs(-95 * 60));
    CMainFrame frame;
    frame.Timer()->Start(QStringLiteral("Write release notes @Developer +\"Ben Okafor\" #Work/Development"));
    Clock::SetNow(PictureNow());
    frame.Timer()->OnMinute();
    ShowFilled(frame);
    SavePicture(frame, "main-timer-running", {frame.windowTitle()});
    frame.close();
}

// The one-line entry, typed up to the key person: the people's names are offered under it. The
// list of names is a window of its own, drawn over the window's picture where it shows.
TEST_F(MainWindowPictures, EntryLineWithItsNamesOffered) {
    CMainFrame frame;
    frame.resize(480, 420);
    ShowFilled(frame);
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CEntryLineEdit& line = *frame.EntryLine();
    line.setFocus();
    QTest::keyClicks(&line, QStringLiteral("0:40 Write release notes @Developer +"));
    QAbstractItemView& names = *line.Completer()->popup();
    ASSERT_TRUE(names.isVisible());
    const QString path = SavePicture(frame, "main-entry-line-completion");
    QPixmap picture = frame.grab();
    QPainter painter(&picture);
    painter.drawPixmap(frame.mapFromGlobal(names.mapToGlobal(QPoint(0, 0))), names.grab());
    painter.end();
    EXPECT_TRUE(picture.save(path));
    frame.close();
}

// The list's menu on a time entry: Continue, Duplicate and Delete.
TEST_F(MainWindowPictures, EntryMenuOpen) {
    CMainFrame frame;
    ShowFilled(frame);
    CScriptedPrompts prompts;
    prompts.OnMenu([](QMenu& menu) -> QAction* {
        menu.adjustSize();
        SavePicture(menu, "main-entry-menu");
        return nullptr;
    });
    CRecordListCtrl& list = *frame.View()->List();
    RightClick(list.viewport(), list.visualRect(list.model()->index(0, 2)).center());
    frame.close();
}

// The Edit menu after the first entry was deleted: Undo names it, Redo is greyed.
TEST_F(MainWindowPictures, EditMenuAfterADelete) {
    CMainFrame frame;
    ShowFilled(frame);
    CScriptedPrompts prompts;
    prompts.AnswerMessage(AnswerYes);
    frame.View()->SetSelectedRow(0);
    frame.OnCommand(ID_RECORD_DELETE);
    QMenu& edit = *frame.menuBar()->actions().first()->menu();
    edit.adjustSize();
    SavePicture(edit, "main-edit-menu");
    frame.close();
}

// The question on the return after 25 minutes away from a running timer.
TEST_F(MainWindowPictures, AwayQuestion) {
    CMainFrame frame;
    ShowFilled(frame);
    CAwayQuestion question(25 * 60, &frame);
    question.show();
    QApplication::processEvents();
    SavePicture(question, "away-question");
    question.close();
    frame.close();
}

TEST_F(MainWindowPictures, TimeRangeDialog) {
    CTimeRangeDlg dialog;
    dialog.m_fromEnabled = true;
    dialog.m_from = PictureNow().addDays(-30);
    dialog.show();
    QApplication::processEvents();
    SavePicture(dialog, "time-range-dialog");
    dialog.close();
}
