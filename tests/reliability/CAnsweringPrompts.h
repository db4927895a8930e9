#pragma once

#include "tests/support/CScriptedPrompts.h"

#include <QStringList>

// Scripted dialogs, but every message box answered at once (Yes to a question, OK to the rest) and
// kept as "caption: text": for writes whose outcome the test learns from what the program says.
class CAnsweringPrompts : public CScriptedPrompts {
public:
    int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;

    const QStringList& Messages() const { return m_messages; }

private:
    QStringList m_messages;
};
