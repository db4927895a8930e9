#pragma once

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>

#include <functional>

class CElidedLabel;
class CEntryLineEdit;
class CEntryTimer;
class CMainView;
class CModeBar;
class QKeyEvent;
class QLineEdit;
class QSystemTrayIcon;
class QToolBar;

// The program's top-level window: the "Edit", "Report" and "Tools" menus, the tool bar with the
// one-line entry, the mode bar and the main view, and while the timer runs a bar at the bottom
// with its time. A command goes to the view first, then to the frame, then to the application's
// handler; one nobody handles does nothing.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // How often the shown window looks whether another program changed the file.
    static constexpr int kOutsideChangeLookMs = 1000;

    explicit CMainFrame(QWidget* parent = nullptr);

    // The application's share of the commands (About); returns whether it handled the command.
    void SetApplicationHandler(std::function<bool(int command)> handler);

    void OnCommand(int command);

    // The help page in the language of the translation in use, else in English (Kairova.htm):
    // beside the executable, else in the installed data folder.
    static QString HelpPagePath();

    CMainView* View() const { return m_view; }
    CModeBar* ModeBar() const { return m_modeBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    CEntryTimer* Timer() const { return m_timer; }
    CEntryLineEdit* EntryLine() const { return m_entryLine; }
    // The bottom bar's text while the timer runs.
    CElidedLabel* TimerLabel() const { return m_timerLabel; }
    // The desktop's tray icon, where the desktop has a tray; nullptr elsewhere.
    QSystemTrayIcon* TrayIcon() const { return m_tray; }
    // The action of a command of the menus or the tool bar; nullptr for any other.
    QAction* Action(int command) const { return m_actions.value(command); }

signals:
    // The window is closing (by its close button, Ctrl+Q or the desktop).
    void Closing();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool OnFrameCommand(int command);
    void AddCommand(int command, const QString& name, const QString& text, const QString& tip,
                    const QString& icon = QString());
    // A key of the window that no menu or button shows.
    void AddKey(const QString& name, const QList<QKeySequence>& keys, std::function<void()> run);
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildTimer();
    // Starts the timer for what the one-line entry says, or stops the one running (the Start timer
    // / Stop timer command).
    void OnTimer();
    // Enter in the one-line entry: the entry stored as the sheet stores it, and the line emptied.
    void OnEntryLine();
    // Starts the timer for `line` (Continue on an entry), after stopping the one running.
    void ContinueTimer(const QString& line);
    // The timer's command, the title, the bottom bar and the tray as the timer stands.
    void ShowTimer();
    // Another program (the command line) may write the file while the window is open: the window
    // looks at the file's data version when it is activated and once a second while it is shown,
    // and on a change rebuilds its list and reads its timer again.
    void WatchOutsideChanges();
    void LookForOutsideChange();
    // Undo and Redo named after the changes they would take back and make again, greyed when
    // there is none.
    void ShowChanges();
    // The text field with the focus when `key` is one of Undo's or Redo's: it keeps the key for
    // its own typing.
    QLineEdit* TextFieldTaking(const QKeyEvent& key) const;

    CModeBar* m_modeBar;
    CMainView* m_view;
    QToolBar* m_toolBar = nullptr;
    CEntryLineEdit* m_entryLine = nullptr;
    CEntryTimer* m_timer = nullptr;
    CElidedLabel* m_timerLabel = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QHash<int, QAction*> m_actions;
    std::function<bool(int)> m_applicationHandler;
};
