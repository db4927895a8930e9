#include "analysis/ui/CChartWnd.h"
#include "tests/app/WindowsFixture.h"
#include "tests/support/AccessibleNodes.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// What the user can stop at or act on: an enabled focus stop (not one that hands the focus on
// to another widget), or an enabled node with an action beyond taking the focus.
bool IsControl(QAccessibleInterface& node) {
    if (node.state().disabled)
        return false;
    const auto* widget = qobject_cast<QWidget*>(node.object());
    const bool focusStop = node.state().focusable && !(widget && widget->focusProxy());
    QStringList actions = node.actionInterface() ? node.actionInterface()->actionNames() : QStringList();
    actions.removeAll(QAccessibleActionInterface::setFocusAction());
    return focusStop || !actions.isEmpty();
}

// Named by its own name or by a label that names it (Qt on Linux names a combo box by its text
// and tells its label through this relation).
bool IsNamed(QAccessibleInterface& node) {
    if (!AccessibleName(node).isEmpty())
        return true;
    for (const auto& [label, relation] : node.relations(QAccessible::Label)) {
        if (label && !AccessibleName(*label).isEmpty())
            return true;
    }
    return false;
}

// Walks the accessibility tree below `node` and adds each control a screen reader could not
// tell: one without a role, without a name, or a plain widget (role Client) that takes the
// focus or acts. Hidden nodes are left out unless `hiddenToo` (a menu is hidden until it pops).
// The cells of the lists are their data and are left out too.
void Walk(QAccessibleInterface& node, const QString& path, QStringList& faults, bool hiddenToo = false) {
    if (node.state().invisible && !hiddenToo)
        return;
    const QString here = path + QStringLiteral(" / ") + DescribeNode(node);
    const bool control = IsControl(node);
    if (node.role() == QAccessible::NoRole || (control && node.role() == QAccessible::Client))
        faults << here + QStringLiteral(": no role");
    if (control && !IsNamed(node))
        faults << here + QStringLiteral(": no name");
    if (node.tableInterface() || node.role() == QAccessible::List)
        return;
    for (int index = 0; index < node.childCount(); ++index) {
        if (QAccessibleInterface* child = node.child(index))
            Walk(*child, here, faults, hiddenToo);
        else
            faults << here + QStringLiteral(": child %1 missing").arg(index);
    }
}

// The faults of `window` and of the menus it holds, which pop up from it.
QStringList Faults(QWidget& window, const QString& where) {
    QStringList faults;
    Walk(*QAccessible::queryAccessibleInterface(&window), where, faults);
    for (QMenu* menu : window.findChildren<QMenu*>())
        Walk(*QAccessible::queryAccessibleInterface(menu), where, faults, true);
    return faults;
}

class Accessibility : public WindowsFixture {};

}  // namespace

// Every control of the main window in every working mode, of its menus and of every dialog has
// a role and a name.
TEST_F(Accessibility, EveryControlOfEveryWindowHasARoleAndAName) {
    QStringList faults;
    {
        CMainFrame frame;
        frame.show();
        QApplication::processEvents();
        CMainView& view = *frame.View();
        VisitEveryMode(view, [&](const QString& mode) {
            faults += Faults(frame, mode);
            EXPECT_EQ(AccessibleName(*QAccessible::queryAccessibleInterface(view.List())), mode);
        });
        // The list's own menu pops up only when asked for.
        CScriptedPrompts prompts;
        prompts.OnMenu([&](QMenu& menu) {
            Walk(*QAccessible::queryAccessibleInterface(&menu), QStringLiteral("list menu"), faults, true);
            return nullptr;
        });
        view.List()->setFocus();
        QTest::keyClick(view.List(), Qt::Key_F10, Qt::ShiftModifier);
        frame.close();
    }
    VisitEveryDialog([&](const QString& where, QDialog& shown, CScriptedPrompts&) {
        faults += Faults(shown, where);
        // The chart is a drawing: its band's text names it.
        if (auto* chart = qobject_cast<CChartWnd*>(&shown)) {
            chart->OnLegends();
            EXPECT_EQ(AccessibleName(*QAccessible::queryAccessibleInterface(chart->Canvas())), "Legends");
        }
    });
    EXPECT_EQ(faults, QStringList());
}

// A screen reader changes the period and the working mode through the mode bar's buttons and the
// menus they pop, and finds the bar's texts and the list changed.
TEST_F(Accessibility, ModeAndPeriodChangeThroughTheAccessibilityActionsAlone) {
    AddEntry({.id = 3, .date = "2003-12-01", .description = "Plan"});
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
    QAccessibleInterface* list = FindNode(window, QAccessible::Table, "Time Register");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tableInterface()->rowCount(), 1);
    ASSERT_NE(FindNode(window, QAccessible::StaticText, "Current week"), nullptr);

    CScriptedPrompts prompts;
    // The menu as the screen reader finds it once it pops: its item pressed through the item's
    // interface, nothing chosen by the script itself.
    auto pressItem = [](const QString& item) {
        return [item](QMenu& menu) -> QAction* {
            PressNode(FindNode(QAccessible::queryAccessibleInterface(&menu), QAccessible::MenuItem, item));
            return nullptr;
        };
    };
    prompts.OnMenu(pressItem("All"));
    PressNode(FindNode(window, QAccessible::ButtonMenu, "Filter"));
    // The menu pops once the screen reader's call is over.
    EXPECT_TRUE(prompts.Prompts().isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(prompts.Prompts().size(), 1);
    EXPECT_EQ(list->tableInterface()->rowCount(), 2);
    EXPECT_NE(FindNode(window, QAccessible::StaticText, "All"), nullptr);

    prompts.OnMenu(pressItem("People"));
    PressNode(FindNode(window, QAccessible::ButtonMenu, "Working mode"));
    QApplication::processEvents();
    EXPECT_EQ(FindNode(window, QAccessible::Table, "Time Register"), nullptr);
    ASSERT_EQ(FindNode(window, QAccessible::Table, "People"), list);
    EXPECT_EQ(list->tableInterface()->rowCount(), 1);
    // The period has no meaning for people: its button is gone.
    QAccessibleInterface* filter = FindNode(window, QAccessible::ButtonMenu, "Filter");
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->state().invisible);
    frame.close();
}

// While a dialog waits for the user, a press on the mode bar's button through the accessibility
// bus pops no menu over it.
TEST_F(Accessibility, ModeBarButtonDoesNothingWhileADialogWaits) {
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
    CScriptedPrompts prompts;
    prompts.OnDialog([&](QDialog& dialog) {
        PressNode(FindNode(window, QAccessible::ButtonMenu, "Working mode"));
        QApplication::processEvents();
        dialog.reject();
    });
    // A menu would be an unscripted prompt, which fails the test.
    frame.OnCommand(ID_REPORT_SEARCH);
    frame.close();
}
