#pragma once

#include "platform/CPromptHandler.h"

#include <functional>

// The benchmarks' prompt handler: each modal dialog is shown and handed to a script, which
// fills it and presses its buttons; every question gets one answer; menus, links and the input
// panel do nothing, a save dialog is cancelled, and progress is not shown.
class CBenchPrompts : public CPromptHandler {
public:
    std::function<void(QDialog&)> m_script;
    int m_answer = AnswerNo;

    int RunModal(QDialog& dialog) override;
    QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) override;
    int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;
    bool OpenUrl(const QUrl& url) override;
    void ShowInputPanel() override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QStringList& filters) override;
    void ShowProgress(const QString&, const QString&) override {}
    void EndProgress() override {}
};
