/*
 * Message boxes bypass the base class's script; dialogs still go through it, topped up from
 * m_again when it runs dry.
 */
#include "tests/reliability/CAnsweringPrompts.h"

int CAnsweringPrompts::MessageBox(QWidget*, const QString& text, const QString& caption, MsgIcon,
                                  MsgButtons buttons) {
    m_messages << caption + QStringLiteral(": ") + text;
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? AnswerYes : AnswerOk;
}

int CAnsweringPrompts::RunModal(QDialog& dialog) {
    // Queued only when nothing is left, so dialogs scripted individually go first.
    if (Exhausted() && m_again)
        OnDialog(m_again);
    return CScriptedPrompts::RunModal(dialog);
}
