/*
 * Sends key presses to the dialogs, the main window, its mode bar and its record list, and checks
 * which button is pressed, where the focus goes and which prompt opens. What a key pops is
 * answered by CScriptedPrompts: a test queues the answer first and presses the key after, because
 * the menu or dialog runs and ends within the key press. The recorded prompts, the focused widget
 * and the global CurrentMode are then read as the outcome. ShowActive comes before the keys, and
 * again where a dialog may have taken the activation.
 */
#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/COptionsDlg.h"
#include "platform/Prompts.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/WidgetEvents.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/edit/CAddRoleDlg.h"
#include "ui/edit/CCategoryDlg.h"
#include "ui/edit/CPeopleDlg.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CModeBar.h"
#include "ui/main/CSearchDlg.h"
#include "ui/main/CTimeRangeDlg.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>

namespace {

using Keyboard = MainViewFixture;

// The window shown and active, so that its keys reach it as they would on a desktop.
void ShowActive(QWidget& frame) {
    frame.show();
    frame.activateWindow();
    // Activation comes from the window system some time after the request, so this waits for it; a
    // key sent earlier could miss the focused control.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QApplication::processEvents();
}

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Callers pass focusWidget() or activePopupWidget(), which are null when nothing has the focus
    // or no menu is open; the test then fails here instead of crashing in keyClick.
    ASSERT_NE(widget, nullptr);
    QTest::keyClick(widget, key, modifiers);
}

// The classes of the dialogs run so far.
QStringList Dialogs(const CScriptedPrompts& prompts) {
    // Keeps the order of opening and any repeats, and leaves out messages, menus and URLs. For a
    // dialog the recorded text is its class name, such as "CSearchDlg".
    QStringList dialogs;
    for (const CScriptedPrompts::Shown& shown : prompts.Prompts()) {
        if (shown.kind == CScriptedPrompts::Kind::Dialog)
            dialogs << shown.text;
    }
    return dialogs;
}

// The widgets the focus visits from where it stands as Tab is pressed, until it is back there.
QList<QWidget*> TabWalk(QWidget& window) {
    // Starts with the widget focused now and stops when the focus comes to one already listed:
    // from "role" through "pages" and on to "role" again gives each stop once. The limit of 60
    // ends a walk that finds no way back.
    QList<QWidget*> walk;
    for (QWidget* focus = QApplication::focusWidget(); focus && !walk.contains(focus) && walk.size() < 60;
         focus = QApplication::focusWidget()) {
        walk << focus;
        // A date field steps through its day, month and year first.
        while (QApplication::focusWidget() == focus && walk.size() < 60) {
            QTest::keyClick(focus, Qt::Key_Tab);
            // The focus has left the window, so the walk ends with the stops found up to here.
            if (QApplication::focusWidget()->window() != &window)
                return walk;
            // The focus may be on the date field or on a child of it. Both get further Tabs until
            // the focus moves on; any other widget gets one Tab, and if that does not move the
            // focus the outer loop ends the walk.
            if (focus->inherits("QDateTimeEdit") || focus->parentWidget()->inherits("QDateTimeEdit"))
                continue;
            break;
        }
    }
    return walk;
}

QStringList Names(const QList<QWidget*>& widgets) {
    QStringList names;
    // Uses each widget's own window as the root for its name, so a walk can be compared with the
    // names that TabStops gives.
    for (const QWidget* w : widgets) names << TabStopName(w, w->window());
    return names;
}

// A dialog for the key tests with whatever must outlive it.
struct MadeDialog {
    // Holds the whole object and still destroys it as its real type, for a shared_ptr<void> keeps
    // the original deleter. It is needed apart from the pointer below because the dialog may be a
    // part of its owner, as with CTimeEntrySheet.
    std::shared_ptr<void> owner;
    QDialog* dialog = nullptr;
};

// An instance such as Make<COptionsDlg> takes no arguments and so fits the case table as it is.
template <typename Dialog>
MadeDialog Make() {
    auto dialog = std::make_shared<Dialog>();
    return {dialog, dialog.get()};
}

// The item dialogs open on a listed record.
template <typename Dialog>
MadeDialog MakeOnItem(const char* id, WorkingMode mode, int kind = 0) {
    auto dialog = std::make_shared<Dialog>();
    // The id and the mode are in place before the dialog is first shown, which is left to the
    // caller. The mode is global and stays set after the dialog is gone.
    dialog->m_itemId = QString::fromLatin1(id);
    CurrentMode = mode;
    // Decided at compile time, so other dialogs need no m_kind for this template to build.
    if constexpr (std::is_same_v<Dialog, CCategoryDlg>)
        dialog->m_kind = kind;
    return {dialog, dialog.get()};
}

}  // namespace

// Enter anywhere in a dialog presses its default button, or the focused button when Enter presses
// that one (as Qt's buttons do); Esc anywhere closes it as Cancel. The keys go to the focused
// control as a user's keys do, so a control that keeps them to itself shows here.
TEST_F(Keyboard, EnterPressesTheDefaultButtonAndEscCancelsInEveryDialog) {
    struct Case {
        const char* name;
        // A function and not a dialog, so that each dialog is built in its own turn, after the
        // records below have been added.
        std::function<MadeDialog()> make;
        QString defaultButton;  // empty: the window has no buttons
    };
    const Case cases[] = {
        {"options", Make<COptionsDlg>, "OK"},
        {"time range", Make<CTimeRangeDlg>, "okButton"},
        {"analysis", Make<CAnalysisDlg>, "analyzeButton"},
        {"about", Make<CAboutDlg>, "OK"},
        {"chart", Make<CChartWnd>, ""},
        {"search", Make<CSearchDlg>, "search"},
        {"time-entry sheet",
         [] {
             // The shared pointer owns the CTimeEntrySheet, while the keys go to the sheet inside
             // it, which is taken after Prepare.
             auto sheet = std::make_shared<CTimeEntrySheet>();
             sheet->Prepare();
             return MadeDialog{sheet, &sheet->Sheet()};
         },
         "OK"},
        {"add role", Make<CAddRoleDlg>, "OK"},
        {"category", [] { return MakeOnItem<CCategoryDlg>("2", WorkingMode::Categories); }, "OK"},
        {"subcategory", [] { return MakeOnItem<CCategoryDlg>("3", WorkingMode::Categories, 1); }, "OK"},
        {"role", [] { return MakeOnItem<CPeopleDlg>("2", WorkingMode::Roles); }, "OK"},
        {"person", [] { return MakeOnItem<CPeopleDlg>("2", WorkingMode::People); }, "OK"},
    };
    // These ids are the ones the item dialogs above open on: category, role and person 2, and
    // subcategory 3, which lies under category 2.
    AddNamedItem("Category", 2, "Work");
    AddNamedItem("Subcategory", 3, "Mail", 1, 2);
    AddNamedItem("Role", 2, "Writer");
    AddNamedItem("People", 2, "Ann");
    CScriptedPrompts prompts;
    for (const Case& c : cases) {
        const MadeDialog made = c.make();
        QDialog& dialog = *made.dialog;
        ShowActive(dialog);
        QList<QWidget*> stops = TabStopWidgets(dialog);
        if (stops.isEmpty())  // nothing takes the focus: the keys go to the window
            stops << &dialog;
        QString pressed;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // The clicked signal comes for the default button and for a focused one alike, so the
            // name kept here tells which of them Enter has pressed.
            QObject::connect(button, &QPushButton::clicked, &dialog,
                             [&pressed, button] { pressed = TabStopName(button, button->window()); });
        }
        for (QWidget* stop : stops) {
            const QString where = QStringLiteral("%1, in %2").arg(c.name, TabStopName(stop, &dialog));
            auto* button = qobject_cast<QPushButton*>(stop);
            // In the options dialog, for example, Enter in "silent" should press OK, but on
            // Cancel, if it is an autoDefault button, it should press Cancel itself.
            const QString wanted =
                button && button->autoDefault() ? TabStopName(button, &dialog) : c.defaultButton;
            // In a note of several lines Enter starts a new line.
            const bool lines = stop->inherits("QPlainTextEdit");
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                // Each key needs the dialog shown afresh, since the round before ended by hiding
                // it.
                ShowActive(dialog);
                stop->setFocus();
                pressed.clear();
                // -1 is neither Accepted nor Rejected. Without it a result left at 0, which is
                // Rejected, would pass the Esc check even if Esc had set nothing.
                dialog.setResult(-1);
                QTest::keyClick(stop, key);
                if (key == Qt::Key_Escape) {
                    EXPECT_FALSE(dialog.isVisible()) << "Esc, " << where.toStdString();
                    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "Esc, " << where.toStdString();
                    // Esc has to reject the dialog directly, not by way of a click on its Cancel
                    // button.
                    EXPECT_EQ(pressed, QString()) << "Esc, " << where.toStdString();
                } else {
                    EXPECT_EQ(pressed, lines ? QString() : wanted) << "Enter, " << where.toStdString();
                }
                // Enter may have left the dialog open, for instance in a note, so it is hidden in
                // either case.
                dialog.hide();
            }
        }
    }
}

// No key is pressed here: the stops are read from each window as built, and the whole list is
// compared, so a stop that is missing, added or out of place fails the case.
TEST_F(Keyboard, EveryWindowTabsTopToBottom) {
    struct Case {
        const char* window;
        std::function<std::unique_ptr<QWidget>()> make;
        QStringList stops;
    };
    const Case cases[] = {
        {"options",
         [] { return std::make_unique<COptionsDlg>(); },
         {"alterColor", "colorStrips", "silent", "autoAddNew", "weekStrip", "maxGraphItems",
          "defaultImportance", "defaultUrgency", "awayMinutes", "forgottenHours", "OK", "Cancel"}},
        {"time range",
         [] { return std::make_unique<CTimeRangeDlg>(); },
         {"fromCheck", "toCheck", "fromDate", "toDate", "okButton", "cancelButton"}},
        {"analysis",
         [] { return std::make_unique<CAnalysisDlg>(); },
         {"basicRadio", "basicList", "advancedRadio", "advancedList", "trendRadio", "trendList",
          "analyzeButton", "cancelButton"}},
        {"about", [] { return std::make_unique<CAboutDlg>(); }, {"visitWebsite", "emailUs", "OK"}},
        {"chart", [] { return std::make_unique<CChartWnd>(); }, {}},
        {"main window",
         [] {
             auto frame = std::make_unique<CMainFrame>();
             // The tool bar shows its widgets once it has been laid out on the screen.
             frame->show();
             frame->hide();
             return frame;
         },
         {"entryLine", "modeBar", "weekStrip", "recordList"}},
        {"search",
         [] { return std::make_unique<CSearchDlg>(); },
         {"findText", "inDescription", "inNote", "search", "Cancel"}},
        {"required page",
         [] { return std::make_unique<CTimeRegister1>(); },
         {"role", "importance", "urgency", "description", "keyPerson", "hours", "minutes", "date"}},
        {"optional page",
         [] { return std::make_unique<CTimeRegister2>(); },
         {"note", "category", "subcategory", "status"}},
        {"add role",
         [] { return std::make_unique<CAddRoleDlg>(); },
         {"role", "add", "roles", "OK", "Cancel"}},
        {"category",
         [] { return std::make_unique<CCategoryDlg>(); },
         {"name", "priority", "targetHours", "targetPer", "parent", "note", "OK", "Cancel"}},
        {"people",
         [] { return std::make_unique<CPeopleDlg>(); },
         {"name", "priority", "targetHours", "targetPer", "note", "OK", "Cancel"}},
    };
    CScriptedPrompts prompts;  // nothing may ask anything here
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> window = c.make();
        EXPECT_EQ(TabStops(*window), c.stops) << c.window;
    }
}

TEST_F(Keyboard, SheetTabsThroughThePageOnShowThenItsButtonsAndAltSOpensTheRoles) {
    CTimeRegister1 required;
    CTimeRegister2 optional;
    CPropertySheetEx sheet("Time Register");
    sheet.AddPage(&required);
    sheet.AddPage(&optional);
    CScriptedPrompts prompts;
    QList<QStringList> stops;
    // Both handlers are queued before RunModal, as they run inside it. The second one serves the
    // roles dialog, which opens while the first handler is still running.
    prompts.OnDialog([&](QDialog&) {
        sheet.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
        // Each page adds two lists: the order of the stops, which begins at "pages", and the walk,
        // which begins at the focused field. They are the same ring turned by one place, so
        // "pages" comes last in the walk.
        stops << TabStops(sheet) << Names(TabWalk(sheet));
        // The first walk ended back in "role", so a second walk that starts at "note" also shows
        // that changing the page moves the focus into its first field.
        sheet.Tabs()->setCurrentIndex(1);
        stops << TabStops(sheet) << Names(TabWalk(sheet));
        // The Split button takes no focus; its key opens the roles.
        Key(&sheet, Qt::Key_S, Qt::AltModifier);
        // Ends the modal run; without it RunModal would not return.
        sheet.reject();
    });
    prompts.OnDialog([](QDialog& roles) { roles.reject(); });
    Prompts::RunModal(sheet);
    // The sheet closes last but is listed first, as prompts are recorded when they open.
    EXPECT_EQ(Dialogs(prompts), QStringList({"CPropertySheetEx", "CAddRoleDlg"}));
    // The focus starts in the first field of the page on show.
    EXPECT_EQ(stops,
              QList<QStringList>({{"pages", "role", "importance", "urgency", "description", "keyPerson",
                                   "hours", "minutes", "date", "OK", "Cancel"},
                                  {"role", "importance", "urgency", "description", "keyPerson", "hours",
                                   "minutes", "date", "OK", "Cancel", "pages"},
                                  {"pages", "note", "category", "subcategory", "status", "OK", "Cancel"},
                                  {"note", "category", "subcategory", "status", "OK", "Cancel", "pages"}}));
}

TEST_F(Keyboard, FrameKeysOpenHelpTheModeBarMenusAndQuit) {
    CMainFrame frame;
    ShowActive(frame);
    CModeBar& bar = *frame.ModeBar();
    CScriptedPrompts prompts;

    Key(&frame, Qt::Key_F1);
    ASSERT_EQ(prompts.Prompts().size(), 1);
    EXPECT_EQ(prompts.Prompts().last().kind, CScriptedPrompts::Kind::Url);
    EXPECT_TRUE(prompts.Prompts().last().text.endsWith("Kairova.htm#Main_Contents"));

    QString shownWhileOpen;
    // Runs while the menu is open, the one moment when the item shows its caption "Working mode"
    // in place of the name of the mode. The action returned is the one chosen.
    prompts.OnMenu([&](QMenu& menu) {
        shownWhileOpen = bar.ShownText(0);
        return CScriptedPrompts::FindAction(menu, "Roles");
    });
    Key(&frame, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(shownWhileOpen, "Working mode");
    EXPECT_EQ(CurrentMode, WorkingMode::Roles);
    EXPECT_EQ(bar.ShownText(0), "Roles");

    Key(&frame, Qt::Key_F, Qt::AltModifier);  // the filter is hidden in Roles: nothing pops
    // Still the help URL and the mode menu, two in all.
    EXPECT_EQ(prompts.Prompts().size(), 2);

    // Alt+F has a menu to pop again once the mode is back at Time Register, so the mode is chosen
    // before the period.
    prompts.ChooseMenuItem("Time Register");
    Key(&frame, Qt::Key_W, Qt::AltModifier);
    prompts.ChooseMenuItem("All");
    Key(&frame, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(bar.ShownText(1), "All");
    EXPECT_EQ(bar.ItemState(1), CModeBar::Idle);

    // Ctrl+Q closes the frame itself, so no close() follows as in the other tests; a window left
    // visible would fail in TearDown.
    Key(&frame, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(Keyboard, MenuBarMnemonicsReachTheCommands) {
    CMainFrame frame;
    ShowActive(frame);
    CScriptedPrompts prompts;
    // Alt+T then O stands for Tools, Options, and Alt+R then A for Report, Analyze.
    const std::pair<Qt::Key, Qt::Key> paths[] = {{Qt::Key_T, Qt::Key_O}, {Qt::Key_R, Qt::Key_A}};
    for (const auto& [menu, item] : paths) {
        prompts.OnDialog([](QDialog& dialog) { dialog.reject(); });
        ShowActive(frame);  // back from the last dialog
        Key(&frame, menu, Qt::AltModifier);
        // An open menu takes the keys as the active popup, so the second letter goes there and
        // needs no Alt. If the menu did not open, the null check in Key reports it.
        Key(QApplication::activePopupWidget(), item);
    }
    // Must hold before the two entries are read by index.
    ASSERT_EQ(prompts.Prompts().size(), 2);
    EXPECT_EQ(prompts.Prompts()[0].text, "COptionsDlg");
    EXPECT_EQ(prompts.Prompts()[1].text, "CAnalysisDlg");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    frame.close();
}

TEST_F(Keyboard, TabReachesTheModeBarWhoseKeysPopItsMenus) {
    CMainFrame frame;
    ShowActive(frame);
    CModeBar& bar = *frame.ModeBar();
    // The list is the last stop of the window, so the first Tab wraps round to the entry line and
    // the second reaches the bar.
    frame.View()->List()->setFocus();
    Key(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), frame.EntryLine());
    Key(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &bar);

    CScriptedPrompts prompts;
    int stateWhileOpen = -1;
    prompts.OnMenu([&](QMenu& menu) {
        stateWhileOpen = bar.ItemState(1);
        return CScriptedPrompts::FindAction(menu, "Current month");
    });
    // Right moves from the mode item, 0, to the filter item, 1, and Space pops the menu of the
    // item reached. The bar is then in the same state as when the arrow is pressed.
    Key(&bar, Qt::Key_Right);
    Key(&bar, Qt::Key_Space);
    EXPECT_EQ(stateWhileOpen, CModeBar::MenuFromArrow);
    EXPECT_EQ(bar.ShownText(1), "Current month");

    prompts.ChooseMenuItem("People");
    Key(&bar, Qt::Key_Left);
    Key(&bar, Qt::Key_Return);
    EXPECT_EQ(CurrentMode, WorkingMode::People);
    // The filter item went away with the People mode; the keys stay on the mode item.
    prompts.ChooseMenuItem("Roles");
    Key(&bar, Qt::Key_Right);
    Key(&bar, Qt::Key_Down);
    EXPECT_EQ(CurrentMode, WorkingMode::Roles);

    // In Roles mode Tab goes from the bar straight to the list, with no stop at the week strip
    // that stands between them in the main window's list of stops.
    Key(&bar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), frame.View()->List());
    frame.close();
}

TEST_F(Keyboard, ListKeysAndFrameKeysRunTheRecordCommands) {
    // The 12th lies in the week of the fixture's clock, 11 to 17 January 2004, so the list shows
    // this entry without a change of period.
    AddEntry({.id = 2, .date = "2004-01-12", .description = "Write"});
    CMainFrame frame;
    ShowActive(frame);
    CRecordListCtrl* list = frame.View()->List();
    list->setFocus();
    Key(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex().row(), 0);

    CScriptedPrompts prompts;
    // The first four keys bring the time-entry sheet and Ctrl+F the search dialog, in this order.
    // The keypad's Enter is a key of its own in Qt and carries the keypad modifier.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier},
                                                              {Qt::Key_F2, Qt::NoModifier},
                                                              {Qt::Key_N, Qt::ControlModifier},
                                                              {Qt::Key_F, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        prompts.OnDialog([](QDialog& dialog) { dialog.reject(); });
        ShowActive(frame);
        // Sent to whatever has the focus, so this also needs the focus to be back in the frame
        // after each dialog.
        Key(QApplication::focusWidget(), key, modifiers);
    }
    EXPECT_EQ(Dialogs(prompts), QStringList({"CPropertySheetEx", "CPropertySheetEx", "CPropertySheetEx",
                                             "CPropertySheetEx", "CSearchDlg"}));

    // Delete always asks; No keeps the entry, Yes removes it.
    frame.View()->SetWorkingMode(ID_MODE_TIME_REGISTER);
    // Setting the mode anew may leave no current row, so Down picks the entry again for Delete to
    // work on.
    list->setFocus();
    Key(list, Qt::Key_Down);
    prompts.AnswerMessage(AnswerNo);
    Key(list, Qt::Key_Delete);
    // Counted in the database and not in the list, so that a row merely taken off the screen would
    // not pass.
    EXPECT_EQ(m_env.Query("SELECT COUNT(*) FROM TimeRegister"), "1");
    prompts.AnswerMessage(AnswerYes);
    Key(list, Qt::Key_Delete);
    EXPECT_EQ(m_env.Query("SELECT COUNT(*) FROM TimeRegister"), "0");
    EXPECT_EQ(frame.View()->CountLabel()->text(), "Total: 0 Item");
    EXPECT_EQ(prompts.MessageTexts(),
              QStringList({"Delete this item! Are you sure?", "Delete this item! Are you sure?"}));
    EXPECT_EQ(prompts.Prompts().last().caption, "Attention");
    Key(list, Qt::Key_Delete);  // no row left: nothing is asked
    frame.close();
}
