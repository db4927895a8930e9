#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QAction;
class QDialog;
class QMenu;
class QProgressDialog;
class QWidget;

enum class MsgIcon { None, Information, Question, Exclamation, Stop };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
// Answers keep the numbers the handheld's message box returned.
enum MsgAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

// Everything that waits for the user goes through one handler. The desktop handler below
// runs the real event loops; tests install a scripted one that answers and records. A pop-up
// menu returns the item chosen: clicked, or triggered while the menu is up (as a screen reader
// presses it); nullptr when it was dismissed. Work the user waits for without a say in it (the
// database brought up to date) shows progress: ShowProgress is called again and again while it
// runs, saying what happens, and EndProgress once it is over.
class CPromptHandler {
public:
    virtual ~CPromptHandler() = default;
    virtual int RunModal(QDialog& dialog) = 0;
    virtual QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) = 0;
    virtual int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                           MsgButtons buttons) = 0;
    virtual bool OpenUrl(const QUrl& url) = 0;
    virtual void ShowInputPanel() = 0;
    // The name of a file to write, chosen in a save dialog that starts at `suggested` and offers
    // `filters` ("CSV files (*.csv)"); empty when cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QStringList& filters) = 0;
    virtual void ShowProgress(const QString& text, const QString& caption) = 0;
    virtual void EndProgress() = 0;
};

// The desktop's progress is a modal dialog with a busy bar and no button, up once the work has
// gone on for half a second (shorter work shows nothing), painted again every tenth of a second
// while it runs.
class CDesktopPrompts : public CPromptHandler {
public:
    CDesktopPrompts();
    ~CDesktopPrompts() override;
    int RunModal(QDialog& dialog) override;
    QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) override;
    int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                   MsgButtons buttons) override;
    bool OpenUrl(const QUrl& url) override;
    void ShowInputPanel() override;
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                         const QStringList& filters) override;
    void ShowProgress(const QString& text, const QString& caption) override;
    void EndProgress() override;

private:
    std::unique_ptr<QProgressDialog> m_progress;
    QElapsedTimer m_sincePainted;
};
