/*
 * Answers prompts at once, without an event loop, so that benchmarks run unattended.
 */
#include "bench/CBenchPrompts.h"

#include <QDialog>

// A dialog the script leaves open counts as cancelled.
int CBenchPrompts::RunModal(QDialog& dialog) {
    // A dialog kept between runs still holds its last result, which would otherwise pass for an
    // acceptance when the script presses nothing.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    if (m_script)
        m_script(dialog);
    return dialog.result();
}

QAction* CBenchPrompts::PopupMenu(QMenu&, const QPoint&) {
    return nullptr;
}

int CBenchPrompts::MessageBox(QWidget*, const QString&, const QString&, MsgIcon, MsgButtons) {
    return m_answer;
}

bool CBenchPrompts::OpenUrl(const QUrl&) {
    return false;
}

void CBenchPrompts::ShowInputPanel() {}

QString CBenchPrompts::SaveFileName(QWidget*, const QString&, const QString&, const QStringList&) {
    return QString();
}
