#include "ui/edit/CAutoComboBox.h"

#include "ui/edit/EditHelpers.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

CAutoComboBox::CAutoComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's own inline completer keeps the typed letter case and only completes at the end of the
    // text; the box completes itself instead.
    setCompleter(nullptr);
    TakeAnyLength(*lineEdit());
    // Long lists of names: the width does not follow the longest item.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    installEventFilter(this);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        Complete();
        emit TextEdited();
    });
}

void CAutoComboBox::SetStrings(QStringList texts) {
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // Filling an empty box makes its first item current and shows it; the edit field keeps its text.
    const QString shown = lineEdit()->text();
    clear();
    m_listedVersion.reset();
    addItems(texts);
    if (lineEdit()->text() != shown)
        setEditText(shown);
}

void CAutoComboBox::ShowFirstItem() {
    const QString shown = lineEdit()->text();
    setCurrentIndex(count() > 0 ? 0 : -1);
    if (lineEdit()->text() != shown)
        setEditText(shown);
}

void CAutoComboBox::SetEditMargins() {
    lineEdit()->setTextMargins(1, 0, 1, 0);
}

bool CAutoComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the edit field handles the key: only a key that adds text may complete.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        m_autoComplete = key != Qt::Key_Delete && key != Qt::Key_Backspace;
    }
    return QComboBox::eventFilter(watched, event);
}

void CAutoComboBox::keyPressEvent(QKeyEvent* event) {
    QComboBox::keyPressEvent(event);
    // An editable box keeps Enter and Esc to itself; they are the dialog's OK and Cancel.
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        event->ignore();
}

void CAutoComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the drop-down list or switching to another window does not leave the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit FocusLost();
}

void CAutoComboBox::Complete() {
    QLineEdit* edit = lineEdit();
    const QString typed = edit->text();
    if (!m_autoComplete || typed.isEmpty())
        return;
    const int length = int(typed.size());
    const int start = edit->hasSelectedText() ? int(edit->selectionStart()) : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? int(edit->selectionEnd()) : start;
    const int found = findText(typed, Qt::MatchStartsWith);
    if (found >= 0) {
        setCurrentIndex(found);
        edit->setText(itemText(found));
    }
    if (end >= length)
        edit->setSelection(length, int(edit->text().size()) - length);
    else
        edit->setSelection(start, end - start);
}
