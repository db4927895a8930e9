/*
 * Tests the dialogs' number check, the spin edit and the prompts. Where a CScriptedPrompts object
 * is in scope, it answers in the user's place and records what was asked; the accessibility and
 * progress tests have none and exercise the real menu and progress dialog. PlatformTest checks
 * after every test that no top-level widget remains.
 */
#include "platform/CDialog.h"
#include "platform/CSpinEdit.h"
#include "platform/Prompts.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/QtPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A dialog with one number, 1 to 5, as the option and item dialogs have them.
class CNumberDialog : public CDialog {
public:
    CNumberDialog() : m_edit(new CSpinEdit(this)) {}

    CSpinEdit* m_edit;
    // Starts inside the range, and has to be still 3 after a refused input.
    unsigned m_value = 3;
    int m_initialisations = 0;

protected:
    void OnInitDialog() override {
        ++m_initialisations;
        CDialog::OnInitDialog();
    }
    // The cases and the message text in RangeCheckOnOk rest on this range of 1 to 5.
    bool DoDataExchange(bool save) override { return ExchangeUInt(save, m_edit, m_value, 1, 5); }
};

class PlatformTest : public ::testing::Test {
protected:
    // topLevelWidgets lists hidden windows too, so a dialog that was merely hidden and not
    // destroyed fails the test as well.
    void TearDown() override { EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()); }
};

// Blanks around a number are accepted. The row of twenty nines is beyond even 64 bits, so a number
// that overflows has to be refused and not wrapped into the range.
TEST_F(PlatformTest, RangeCheckOnOk) {
    const struct {
        const char* typed;
        bool accepted;
        unsigned value;
    } cases[] = {
        {"4", true, 4},  {" 5 ", true, 5},  {"1", true, 1},
        {"0", false, 3}, {"6", false, 3},   {"-1", false, 3},
        {"", false, 3},  {"two", false, 3}, {"99999999999999999999", false, 3},
    };
    for (const auto& c : cases) {
        CNumberDialog dialog;
        CScriptedPrompts prompts;
        // RunModal blocks, so the user's part is handed over beforehand and runs while the dialog
        // is shown. After a refusal the dialog stays open, and without the reject RunModal would
        // not return.
        prompts.OnDialog([&c](QDialog& shown) {
            auto& number = static_cast<CNumberDialog&>(shown);
            EXPECT_EQ(number.m_edit->text(), "3");
            number.m_edit->setText(QString::fromLatin1(c.typed));
            number.accept();
            if (number.isVisible())  // the check refused it: the user gives up
                number.reject();
        });
        // The answer is scripted only where a message is expected, because an answer left unused
        // fails the test just as an unscripted message does.
        if (!c.accepted)
            prompts.AnswerMessage(AnswerOk);
        const int result = Prompts::RunModal(dialog);
        EXPECT_EQ(result, c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.typed;
        EXPECT_EQ(dialog.m_value, c.value) << c.typed;
        EXPECT_EQ(prompts.MessageTexts(),
                  c.accepted ? QStringList() : QStringList("Please enter an integer between 1 and 5."))
            << c.typed;
        EXPECT_EQ(dialog.m_initialisations, 1);
    }
}

// The result is held within 2 to 20 even from outside: 50 stepped down gives 20, not 49. A text
// that is no number, or none at all, steps up to 2, and an empty one steps down to 20. The two
// largest cases would overflow an int if the step were simply added.
TEST_F(PlatformTest, SpinEditStepsWithinItsRange) {
    CSpinEdit edit;
    edit.SetSpinRange(2, 20);
    const struct {
        const char* text;
        int steps;
        const char* result;
    } cases[] = {
        {"5", 1, "6"},  {"20", 1, "20"}, {"2", -1, "2"},          {"50", -1, "20"},         {"", 1, "2"},
        {"", -1, "20"}, {"x", 1, "2"},   {"2147483647", 1, "20"}, {"-2147483648", -1, "2"},
    };
    for (const auto& c : cases) {
        edit.setText(QString::fromLatin1(c.text));
        edit.StepBy(c.steps);
        EXPECT_EQ(edit.text(), c.result) << c.text << " " << c.steps;
    }
    edit.setText("7");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&edit, &up);
    EXPECT_EQ(edit.text(), "8");
    edit.SetDigitsOnly(true);
    edit.setText("");
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&edit, &letter);
    EXPECT_EQ(edit.text(), "");
}

// A prompt nobody scripted fails the test at once instead of waiting for a user.
TEST_F(PlatformTest, UnscriptedPromptsFail) {
    // The macro wants exactly one failure containing this text, so the inner EXPECT_EQ has to
    // hold: an unscripted question still returns AnswerNo, and an unscripted menu below returns
    // null.
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedPrompts prompts;
            EXPECT_EQ(
                Prompts::MessageBox(nullptr, "Delete?", "Warning", MsgIcon::Question, MsgButtons::YesNo),
                AnswerNo);
        },
        "unscripted prompt: message \"Delete?\" (Warning)");
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedPrompts prompts;
            QMenu menu;
            menu.addAction("Edit");
            EXPECT_EQ(Prompts::PopupMenu(menu, QPoint()), nullptr);
        },
        "unscripted prompt: menu Edit");
    // The failure comes when `prompts` goes out of scope, so the inner block has to end within the
    // checked statement.
    EXPECT_NONFATAL_FAILURE(
        {
            CScriptedPrompts prompts;
            prompts.AnswerMessage(AnswerYes);
        },
        "scripted prompt(s) never came");
}

// A screen reader presses an item of the real pop-up menu through the item's accessibility
// interface: the menu ends and returns that item, as after a click on it.
TEST_F(PlatformTest, MenuItemPressedThroughAccessibilityIsChosen) {
    QMenu menu;
    menu.addAction("Edit");
    QAction* remove = menu.addAction("Delete");
    // PopupMenu blocks until the menu ends, so the press is queued first and runs in the menu's
    // own event loop. Children count from 0, which makes child 1 "Delete". A failed ASSERT leaves
    // only this lambda, and the menu stays open until the timer below hides it.
    QTimer::singleShot(0, &menu, [&menu] {
        ASSERT_TRUE(menu.isVisible());
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&menu)->child(1);
        ASSERT_EQ(item->text(QAccessible::Name), "Delete");
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    // Should the press not end the menu, this does, instead of a wait for a user.
    QTimer::singleShot(10000, &menu, &QMenu::hide);
    EXPECT_EQ(Prompts::PopupMenu(menu, QPoint(10, 10)), remove);
    EXPECT_FALSE(menu.isVisible());
}

// Work the user waits for shows, once it has gone on for a moment, as a modal dialog with a busy
// bar and the work's text, until it ends; work that ends at once shows nothing.
TEST_F(PlatformTest, ProgressOfLongWorkIsShownUntilItEnds) {
    const auto shownProgress = []() -> QProgressDialog* {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress && progress->isVisible())
                return progress;
        }
        return nullptr;
    };
    Prompts::ShowProgress("Working...", "Kairova");
    EXPECT_EQ(shownProgress(), nullptr);
    Prompts::EndProgress();
    QElapsedTimer working;
    working.start();
    // No event loop runs here, so the repeated ShowProgress calls themselves have to bring the
    // dialog up within the 800 milliseconds. The short sleep keeps the loop from spinning.
    while (working.elapsed() < 800) {
        Prompts::ShowProgress("Working...", "Kairova");
        QThread::msleep(2);
    }
    QProgressDialog* progress = shownProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->labelText(), "Working...");
    EXPECT_EQ(progress->windowTitle(), "Kairova");
    // With a maximum of 0, Qt draws a busy bar instead of a percentage.
    EXPECT_EQ(progress->maximum(), 0);
    EXPECT_TRUE(progress->isModal());
    Prompts::EndProgress();
    // The dialog is searched for again, since the old pointer may no longer be valid after
    // EndProgress.
    EXPECT_EQ(shownProgress(), nullptr);
}

TEST_F(PlatformTest, ScriptedPromptsAnswerInOrderAndRecord) {
    CScriptedPrompts prompts;
    prompts.AnswerMessage(AnswerYes);
    // The item is chosen by its text without the mnemonic: "Delete" finds "&Delete", and the
    // record below reads "Edit|Delete".
    prompts.ChooseMenuItem("Delete");
    EXPECT_EQ(Prompts::MessageBox(nullptr, "Create it?", "Attention", MsgIcon::Question, MsgButtons::YesNo),
              AnswerYes);
    QMenu menu;
    menu.addAction("&Edit");
    QAction* remove = menu.addAction("&Delete");
    EXPECT_EQ(Prompts::PopupMenu(menu, QPoint()), remove);
    Prompts::ShowInputPanel();
    // The message, the menu and the input panel request make three records. ASSERT stops the test
    // here, because the next lines index into the list.
    ASSERT_EQ(prompts.Prompts().size(), 3);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Attention");
    EXPECT_EQ(prompts.Prompts()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompts.Prompts()[1].text, "Edit|Delete");
    EXPECT_EQ(prompts.InputPanelRequests(), 1);
}

}  // namespace
