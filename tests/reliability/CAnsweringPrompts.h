#pragma once

#include "tests/support/CScriptedPrompts.h"

#include <QStringList>

#include <functional>

// Scripted dialogs, but every message box answered at once (Yes to a question, OK to the rest) and
// kept as "caption: text": for writes whose outcome the test learns from what the program says.
class CAnsweringPrompts : public CScriptedPrompts {
public:
    int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;

    // Every dialog that opens once the scripted ones are used up (a sheet opened again after a
    // save that failed) goes to `script`, as often as one comes; none need come.
    void OnDialogAgain(std::function<void(QDialog&)> script) { m_again = std::move(script); }
    int RunModal(QDialog& dialog) override;

    const QStringList& Messages() const { return m_messages; }

private:
    QStringList m_messages;
    std::function<void(QDialog&)> m_again;
};
