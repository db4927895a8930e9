#pragma once

#include "platform/CPromptHandler.h"

#include <QList>
#include <QString>

#include <functional>

// Answers the program's prompts in the order a test scripted them and records what was shown.
// Each prompt runs a short event loop while it is up, as a real modal loop does: posted events
// arrive and deferred deletes run. A prompt that another one's loop opens is answered first.
// A prompt nobody scripted fails the test at once and is answered with Cancel / No / nothing.
// Installs itself on construction and uninstalls on destruction, where a script step left over
// fails the test too.
class CScriptedPrompts : public CPromptHandler {
public:
    enum class Kind { Message, Dialog, Menu, Url, InputPanel, FileName, Progress };
    struct Shown {
        Kind kind;
        QString caption;  // message caption, dialog window title
        // message text, dialog class name, menu item texts joined by '|', URL, the file name
        // suggested and the filters, each on a line of its own, progress text
        QString text;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
    };

    CScriptedPrompts();
    ~CScriptedPrompts() override;

    // The next message box is answered with `answer`.
    void AnswerMessage(int answer);
    // The next modal dialog is shown (so it initialises) and handed to `script`, which fills it
    // and closes it (accept / reject or a button click).
    void OnDialog(std::function<void(QDialog&)> script);
    // The next pop-up menu: `script` returns the action to choose (nullptr: dismissed, unless the
    // script triggered an item, which is then chosen; a disabled action, as a click on it, chooses
    // nothing).
    void OnMenu(std::function<QAction*(QMenu&)> script);
    // The next pop-up menu: the item with this text (mnemonic marks ignored) is chosen.
    void ChooseMenuItem(const QString& text);
    // The next save dialog is answered with `fileName` (empty: cancelled).
    void AnswerFileName(const QString& fileName);

    const QList<Shown>& Prompts() const { return m_shown; }
    QStringList MessageTexts() const;
    int InputPanelRequests() const;
    // How often the progress shown last was told the work goes on.
    int ProgressReports() const { return m_progressReports; }
    bool Exhausted() const { return m_steps.isEmpty(); }

    int RunModal(QDialog& dialog) override;
    QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) override;
    int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;
    bool OpenUrl(const QUrl& url) override;
    void ShowInputPanel() override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QStringList& filters) override;
    // A progress is recorded once, at its first report.
    void ShowProgress(const QString& text, const QString& caption) override;
    void EndProgress() override;

    // Finds an action by text in `menu` and its sub-menus (mnemonic marks ignored).
    static QAction* FindAction(QMenu& menu, const QString& text);

private:
    struct Step {
        Kind kind;
        int answer = 0;
        std::function<void(QDialog&)> dialog;
        std::function<QAction*(QMenu&)> menu;
        QString fileName;
    };
    bool TakeStep(Kind kind, const QString& what, Step& step);

    QList<Step> m_steps;
    QList<Shown> m_shown;
    bool m_progressShown = false;
    int m_progressReports = 0;
};
