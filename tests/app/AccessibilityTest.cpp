#include "tests/app/WindowsFixture.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/Commands.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

QString Name(QAccessibleInterface& node) {
    return node.text(QAccessible::Name).trimmed();
}

// A node's class and object name, or its role and name where it has no object of its own.
QString Describe(QAccessibleInterface& node) {
    if (QObject* object = node.object())
        return QStringLiteral("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName());
    return QStringLiteral("role %1 \"%2\"").arg(int(node.role())).arg(Name(node));
}

// The first node below `node` with this role and name; nullptr when there is none.
QAccessibleInterface* Find(QAccessibleInterface* node, QAccessible::Role role, const QString& name) {
    for (int index = 0; node && index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (child && child->role() == role && Name(*child) == name)
            return child;
        if (QAccessibleInterface* found = Find(child, role, name))
            return found;
    }
    return nullptr;
}

void Press(QAccessibleInterface* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->actionInterface(), nullptr) << Describe(*node).toStdString();
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class Accessibility : public WindowsFixture {};

}  // namespace

// A screen reader changes the period and the working mode through the mode bar's buttons and the
// menus they pop, and finds the bar's texts and the list changed.
TEST_F(Accessibility, ModeAndPeriodChangeThroughTheAccessibilityActionsAlone) {
    AddEntry({.id = 3, .date = "2003-12-01", .description = "Plan"});
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&frame);
    QAccessibleInterface* list = Find(window, QAccessible::Table, "Time Register");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tableInterface()->rowCount(), 1);
    ASSERT_NE(Find(window, QAccessible::StaticText, "Current week"), nullptr);

    CScriptedPrompts prompts;
    // The menu as the screen reader finds it once it pops: its item pressed through the item's
    // interface, nothing chosen by the script itself.
    auto pressItem = [](const QString& item) {
        return [item](QMenu& menu) -> QAction* {
            Press(Find(QAccessible::queryAccessibleInterface(&menu), QAccessible::MenuItem, item));
            return nullptr;
        };
    };
    prompts.OnMenu(pressItem("All"));
    Press(Find(window, QAccessible::ButtonMenu, "Filter"));
    // The menu pops once the screen reader's call is over.
    EXPECT_TRUE(prompts.Prompts().isEmpty());
    QApplication::processEvents();
    ASSERT_EQ(prompts.Prompts().size(), 1);
    EXPECT_EQ(list->tableInterface()->rowCount(), 2);
    EXPECT_NE(Find(window, QAccessible::StaticText, "All"), nullptr);

    prompts.OnMenu(pressItem("People"));
    Press(Find(window, QAccessible::ButtonMenu, "Working mode"));
    QApplication::processEvents();
    EXPECT_EQ(Find(window, QAccessible::Table, "Time Register"), nullptr);
    ASSERT_EQ(Find(window, QAccessible::Table, "People"), list);
    EXPECT_EQ(list->tableInterface()->rowCount(), 1);
    // The period has no meaning for people: its button is gone.
    QAccessibleInterface* filter = Find(window, QAccessible::ButtonMenu, "Filter");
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
        Press(Find(window, QAccessible::ButtonMenu, "Working mode"));
        QApplication::processEvents();
        dialog.reject();
    });
    // A menu would be an unscripted prompt, which fails the test.
    frame.OnCommand(ID_REPORT_SEARCH);
    frame.close();
}
