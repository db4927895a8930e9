/*
 * Tests an editable combo box that completes typed text from its list and selects the part it
 * added. Keys are sent one at a time to the box's line edit, as completion depends on each
 * keystroke, and the text, selection and caret are compared afterwards. A second test fills the
 * list repeatedly and checks its order, its current item and the typed text.
 */
#include "ui/edit/CAutoComboBox.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Completion {
    const char* name;
    QString before;  // text already in the box
    int caret;       // caret position before typing
    QString keys;    // typed text; '\b' stands for Backspace
    QString text;    // text shown afterwards
    QString selected;
    // Caret position afterwards; with a selection, the position of its end.
    int cursor;
};

void Press(QLineEdit* edit, const QString& keys) {
    for (const QChar key : keys) {
        // Backspace is sent by key code, the other characters as text.
        if (key == u'\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(key));
    }
}

}  // namespace

TEST(AutoComboBox, CompletesFromTheListAsTheUserTypes) {
    const Completion cases[] = {
        {"prefix completes, rest selected", "", 0, "Me", "Meeting", "eting", 7},
        {"next letter replaces the rest", "", 0, "Mem", "Memo", "o", 4},
        {"case ignored, item shown as listed", "", 0, "me", "Meeting", "eting", 7},
        {"backspace does not complete", "", 0, "Me\b", "Me", "", 2},
        {"typing after backspace completes again", "", 0, "Me\bm", "Memo", "o", 4},
        {"no item begins so: text as typed", "", 0, "Mx", "Mx", "", 2},
        {"typing in the middle keeps the caret", "Mmo", 1, "e", "Memo", "", 2},
        {"no match in the middle keeps the caret", "Mo", 1, "x", "Mxo", "", 2},
    };
    for (const Completion& c : cases) {
        SCOPED_TRACE(c.name);
        CAutoComboBox box;
        // Meeting sorts before Memo, so "Me" completes to Meeting although Memo is given first.
        box.SetStrings({"Memo", "Meeting", "Lunch"});
        QLineEdit* edit = box.lineEdit();
        edit->setText(c.before);
        edit->setCursorPosition(c.caret);
        Press(edit, c.keys);
        EXPECT_EQ(box.currentText(), c.text);
        EXPECT_EQ(edit->selectedText(), c.selected);
        // With a selection, its start is compared: for "Meeting" with "eting" selected, 7 - 5 = 2,
        // just after the typed "Me".
        EXPECT_EQ(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(),
                  c.selected.isEmpty() ? c.cursor : c.cursor - c.selected.size());
    }
}

TEST(AutoComboBox, KeepsTheListSortedAndTheTextWhileFilled) {
    CAutoComboBox box;
    box.setEditText(QStringLiteral("typed"));
    box.SetStrings({"old"});
    // Replaces "old" rather than adding to it, and sorts without regard to case.
    box.SetStrings({"beta", "Alpha", "gamma", "alpha"});
    EXPECT_EQ(box.currentText(), "typed");
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    EXPECT_EQ(items, QStringList({"Alpha", "alpha", "beta", "gamma"}));
    EXPECT_EQ(box.currentIndex(), 0);
    // A list shown again starts at its first item, as a newly filled one.
    box.setCurrentIndex(2);
    // Selecting an item put its text in the box, so new text is typed to show that ShowFirstItem
    // leaves it alone.
    box.setEditText(QStringLiteral("typed again"));
    box.ShowFirstItem();
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.currentText(), "typed again");
}
