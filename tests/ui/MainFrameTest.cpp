/*
 * Checks the main window's menus, tool bar, help page and mode bar, and the way a command number
 * travels through the program. A command starts from a menu action, from the mode bar or from
 * OnCommand, and is offered to the view, then the frame, then the application handler. Results are
 * read from CurrentMode, from the texts and check marks on show and from the prompts that
 * CScriptedPrompts records. An answer has to be queued before the action that needs it.
 */
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/WidgetEvents.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CModeBar.h"
#include "ui/main/list/Commands.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using MainFrame = MainViewFixture;

// A separator becomes "-", so a single list fixes both the texts and the grouping of a menu.
QStringList ActionTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

// Gives the first checked action, or an empty text when none is checked.
QString CheckedText(QMenu* menu) {
    for (QAction* action : menu->actions())
        if (action->isChecked())
            return action->text();
    return QString();
}

}  // namespace

TEST_F(MainFrame, MenusToolBarAndTips) {
    CMainFrame frame;
    const QList<QAction*> menus = frame.menuBar()->actions();
    ASSERT_EQ(ActionTexts(menus), QStringList({"&Edit", "&Report", "&Tools"}));
    EXPECT_EQ(ActionTexts(menus[0]->menu()->actions()), QStringList({"&Undo", "&Redo"}));
    for (QAction* item : menus[0]->menu()->actions())
        EXPECT_FALSE(item->isEnabled()) << "nothing to undo yet";
    EXPECT_EQ(frame.Action(ID_EDIT_UNDO)->shortcuts().value(0), QKeySequence("Ctrl+Z"));
    // Just the first two are compared, as the action may carry further shortcuts.
    EXPECT_EQ(frame.Action(ID_EDIT_REDO)->shortcuts().mid(0, 2),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(ActionTexts(menus[1]->menu()->actions()),
              QStringList({"&Search", "-", "&Analyze", "Show &chart", "-", "&Export..."}));
    EXPECT_EQ(ActionTexts(menus[2]->menu()->actions()),
              QStringList({"Start &timer", "-", "&About Kairova...", "&Help", "-", "&Options"}));

    QStringList buttons, tips;
    for (QAction* action : frame.ToolBar()->actions()) {
        if (!action->data().isValid())
            continue;  // the spacer that keeps Help at the right end
        // The action's data is its command number. Numbers and tips are filled in step, so the
        // same place in both lists means the same button.
        buttons << QString::number(action->data().toInt());
        tips << action->toolTip();
    }
    EXPECT_EQ(buttons, QStringList({"57600", "32815", "32803", "32807", "32794"}));
    EXPECT_EQ(tips, QStringList({"New", "Start timer", "Search", "Show chart", "Help"}));
    EXPECT_EQ(frame.Action(ID_FILE_NEW)->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(frame.Action(ID_TIMER)->shortcut(), QKeySequence("Ctrl+T"));
    EXPECT_EQ(frame.Action(ID_REPORT_EXPORT)->shortcut(), QKeySequence("Ctrl+E"));

    frame.show();
    QList<int> gaps;
    for (int width : {320, 600}) {
        frame.resize(width, 400);
        // The tool bar has to be laid out at the new width before its buttons are measured.
        QApplication::processEvents();
        auto* help =
            qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(frame.Action(ID_TOOLS_HELP)));
        auto* chart =
            qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(frame.Action(ID_REPORT_SHOW_CHART)));
        ASSERT_TRUE(help && chart);
        EXPECT_GE(help->geometry().right(), frame.ToolBar()->width() - 12)
            << "Help at the right end, width " << width;
        gaps << help->geometry().left() - chart->geometry().right();
    }
    // The window grows by 280, and the whole of it has to appear between the chart button and
    // Help; a smaller gain would mean that something else had stretched or moved.
    EXPECT_EQ(gaps[1] - gaps[0], 600 - 320) << "the gap before Help takes the extra width";
    frame.close();
}

TEST_F(MainFrame, CommandsGoToTheViewThenTheFrameThenTheApplication) {
    CMainFrame frame;
    QList<int> offered;
    // Last in the chain, so it records just what the view and the frame have not taken.
    frame.SetApplicationHandler([&](int command) {
        offered << command;
        return command == ID_APP_ABOUT;
    });
    CScriptedPrompts prompts;
    frame.OnCommand(ID_MODE_ROLES);
    EXPECT_EQ(CurrentMode, WorkingMode::Roles);
    frame.OnCommand(ID_PERIOD_ALL);
    EXPECT_EQ(frame.View()->Period().Label(), "All");
    frame.OnCommand(ID_TOOLS_HELP);
    frame.OnCommand(ID_APP_ABOUT);
    // A number that nobody takes: it still reaches the handler, which returns false, and nothing
    // more comes of it.
    frame.OnCommand(12345);
    prompts.OnDialog([](QDialog& dialog) { dialog.reject(); });
    frame.Action(ID_TOOLS_OPTIONS)->trigger();
    EXPECT_EQ(offered, QList<int>({ID_APP_ABOUT, 12345}));
    // The help URL and the options dialog; About adds no prompt, as the handler has taken it.
    ASSERT_EQ(prompts.Prompts().size(), 2);
    EXPECT_EQ(prompts.Prompts().last().text, "COptionsDlg");
    const QUrl help(prompts.Prompts().first().text);
    EXPECT_TRUE(help.isLocalFile());
    EXPECT_TRUE(help.path().endsWith("/Kairova.htm"));
    EXPECT_EQ(help.fragment(), "Main_Contents");
}

TEST_F(MainFrame, HelpPageBesideTheProgramComesFirst) {
    const QString beside = QCoreApplication::applicationDirPath() + "/Kairova.htm";
    // A page that is already there belongs to the installed program, so it is neither overwritten
    // nor removed, and the fallback below is then not tried.
    const bool existed = QFile::exists(beside);
    if (!existed) {
        QFile page(beside);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(CMainFrame::HelpPagePath(), beside);
    if (existed)
        return;
    // The path is looked up on each call, so once the page is gone the next call gives the one
    // under "kairova".
    QFile::remove(beside);
    EXPECT_TRUE(CMainFrame::HelpPagePath().endsWith("/kairova/Kairova.htm"))
        << CMainFrame::HelpPagePath().toStdString();
}

TEST_F(MainFrame, ModeBarMenusSwitchModesAndPeriods) {
    AddNamedItem("Category", 2, "Work");
    // Dated well before the current week, so that the count goes from 0 to 1 when the period
    // becomes All.
    AddEntry({.id = 2, .date = "2003-06-01"});
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    CMainView& view = *frame.View();
    CModeBar& bar = *frame.ModeBar();
    EXPECT_EQ(bar.ShownText(0), "Time Register");
    EXPECT_EQ(bar.ShownText(1), "Current week");
    EXPECT_EQ(CheckedText(view.ModeMenu()), "Time Register");
    EXPECT_EQ(CheckedText(view.PeriodMenu()), "Current week");

    CScriptedPrompts prompts;
    // Queues the choice and then clicks the item's arrow, in that order because the menu pops
    // during the click.
    auto choose = [&](int item, const QString& text) {
        prompts.ChooseMenuItem(text);
        Press(&bar, bar.ArrowArea(item).center());
        Release(&bar, bar.ArrowArea(item).center());
    };
    choose(0, "Categories");
    EXPECT_EQ(CurrentMode, WorkingMode::Categories);
    EXPECT_EQ(bar.ShownText(0), "Categories");
    EXPECT_FALSE(bar.IsItemShown(1));
    EXPECT_EQ(view.CountLabel()->text(), "Total: 1 Category");
    Press(&bar, QPoint(bar.width() - 5, 10));  // the hidden filter: no menu
    Release(&bar, QPoint(bar.width() - 5, 10));

    choose(0, "Analysis");  // no analysis has run: ignored
    EXPECT_EQ(CurrentMode, WorkingMode::Categories);
    // The check mark must stay with the mode in force and not move to the entry that was picked.
    EXPECT_EQ(CheckedText(view.ModeMenu()), "Categories");

    choose(0, "Time Register");
    EXPECT_TRUE(bar.IsItemShown(1));
    EXPECT_EQ(bar.ShownText(1), "Current week");
    EXPECT_EQ(view.CountLabel()->text(), "Total: 0 Item");
    choose(1, "All");
    EXPECT_EQ(bar.ShownText(1), "All");
    EXPECT_EQ(CheckedText(view.PeriodMenu()), "All");
    EXPECT_EQ(view.CountLabel()->text(), "Total: 1 Item");
    // One menu for each of the four choices, Analysis included; the click where the filter is
    // hidden has added none.
    EXPECT_EQ(prompts.Prompts().size(), 4);
    frame.close();
}
