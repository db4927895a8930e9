#include "ui/main/CMainFrame.h"

#include "data/CAdoConnection.h"
#include "platform/Prompts.h"
#include "platform/ResourceIcon.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"
#include "ui/main/CElidedLabel.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CEntryTimer.h"
#include "ui/main/CMainView.h"
#include "ui/main/CModeBar.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The key a command is known by, then whatever else the desktop binds to it.
QList<QKeySequence> Keys(const QKeySequence& key, QKeySequence::StandardKey standard) {
    QList<QKeySequence> keys{key};
    for (const QKeySequence& other : QKeySequence::keyBindings(standard)) {
        if (!keys.contains(other))
            keys << other;
    }
    return keys;
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(AppTitle());
    // The bars first: Tab goes top to bottom, from the one-line entry in the tool bar to the mode
    // bar and the list, and back to the line (the window's own focus goes to the list, so a tab
    // stop made after the list would lead back to it).
    BuildActions();
    BuildMenus();
    BuildToolBar();

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    m_modeBar = new CModeBar(client);
    m_modeBar->setObjectName(QStringLiteral("modeBar"));
    m_view = new CMainView(client);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_modeBar);
    layout->addWidget(m_view, 1);
    setCentralWidget(client);
    setFocusProxy(m_view);
    // A new window starts in the mode bar, as before the one-line entry came first.
    m_modeBar->setFocus();
    BuildTimer();
    connect(m_modeBar, &CModeBar::CommandChosen, this, &CMainFrame::OnCommand);
    connect(m_entryLine, &CEntryLineEdit::Entered, this, &CMainFrame::OnEntryLine);
    connect(&m_view->Changes(), &CChangeHistory::Changed, this, &CMainFrame::ShowChanges);
    ShowChanges();
    m_view->SetModeBar(m_modeBar);
    WatchOutsideChanges();
    resize(sizeHint());
}

void CMainFrame::WatchOutsideChanges() {
    // The version the window starts from; a change after it shows at the next look.
    AppDatabase.NoticeOutsideChange();
    auto* watch = new QTimer(this);
    watch->setObjectName(QStringLiteral("outsideChangeWatch"));
    watch->setInterval(kOutsideChangeLookMs);
    connect(watch, &QTimer::timeout, this, &CMainFrame::LookForOutsideChange);
    watch->start();
}

void CMainFrame::LookForOutsideChange() {
    // Not under a dialog, whose rows the rebuild would take away, nor inside a change of this
    // window's own: the change stays noticed until the next look.
    if (!isVisible() || isMinimized() || QApplication::activeModalWidget() ||
        AppDatabase.TransactionDepth() > 0)
        return;
    if (!AppDatabase.NoticeOutsideChange())
        return;
    m_view->RebuildAfterOutsideChange();
    m_timer->Reload();
}

void CMainFrame::SetApplicationHandler(std::function<bool(int command)> handler) {
    m_applicationHandler = std::move(handler);
}

void CMainFrame::AddCommand(int command, const QString& name, const QString& text, const QString& tip,
                            const QString& icon) {
    auto* action = new QAction(text, this);
    action->setObjectName(name + QStringLiteral("Action"));
    action->setData(command);
    action->setToolTip(tip);
    if (!icon.isEmpty())
        action->setIcon(ResourceIcon(icon));
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
    addAction(action);
    m_actions.insert(command, action);
}

void CMainFrame::BuildActions() {
    // Each tool-bar button's tip names its own command.
    AddCommand(ID_FILE_NEW, QStringLiteral("new"), tr("New"), tr("New"), QStringLiteral("new"));
    // Named after their changes (ShowChanges).
    AddCommand(ID_EDIT_UNDO, QStringLiteral("undo"), QString(), QString());
    AddCommand(ID_EDIT_REDO, QStringLiteral("redo"), QString(), QString());
    AddCommand(ID_TIMER, QStringLiteral("timer"), tr("Start &timer"), tr("Start timer"),
               QStringLiteral("timer"));
    AddCommand(ID_REPORT_SEARCH, QStringLiteral("search"), tr("&Search"), tr("Search"),
               QStringLiteral("search"));
    AddCommand(ID_REPORT_ANALYZE, QStringLiteral("analyze"), tr("&Analyze"), tr("Analyze"));
    AddCommand(ID_REPORT_SHOW_CHART, QStringLiteral("chart"), tr("Show &chart"), tr("Show chart"),
               QStringLiteral("chart"));
    AddCommand(ID_REPORT_EXPORT, QStringLiteral("export"), tr("&Export..."), tr("Export"));
    AddCommand(ID_APP_ABOUT, QStringLiteral("about"), tr("&About Kairova..."), tr("About Kairova"));
    AddCommand(ID_TOOLS_HELP, QStringLiteral("help"), tr("&Help"), tr("Help"), QStringLiteral("help"));
    AddCommand(ID_TOOLS_OPTIONS, QStringLiteral("options"), tr("&Options"), tr("Options"));
    Action(ID_FILE_NEW)->setShortcuts(Keys(Qt::CTRL | Qt::Key_N, QKeySequence::New));
    Action(ID_TIMER)->setShortcut(Qt::CTRL | Qt::Key_T);
    Action(ID_EDIT_UNDO)->setShortcuts(Keys(Qt::CTRL | Qt::Key_Z, QKeySequence::Undo));
    QList<QKeySequence> redo = Keys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z, QKeySequence::Redo);
    if (!redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redo.insert(1, QKeySequence(Qt::CTRL | Qt::Key_Y));
    Action(ID_EDIT_REDO)->setShortcuts(redo);
    Action(ID_REPORT_SEARCH)->setShortcuts(Keys(Qt::CTRL | Qt::Key_F, QKeySequence::Find));
    Action(ID_REPORT_EXPORT)->setShortcut(Qt::CTRL | Qt::Key_E);
    Action(ID_TOOLS_HELP)->setShortcuts(Keys(Qt::Key_F1, QKeySequence::HelpContents));

    // A desktop window closes with Ctrl+Q like its neighbours.
    AddKey(QStringLiteral("quit"), Keys(Qt::CTRL | Qt::Key_Q, QKeySequence::Quit), [this] { close(); });
    AddKey(QStringLiteral("entryLine"), {Qt::CTRL | Qt::Key_L}, [this] {
        m_entryLine->setFocus(Qt::ShortcutFocusReason);
        m_entryLine->selectAll();
    });
    // The mode bar's menus, by the first letters of the titles they show while open.
    AddKey(QStringLiteral("modeMenu"), {Qt::ALT | Qt::Key_W}, [this] { m_modeBar->OpenMenu(0); });
    AddKey(QStringLiteral("periodMenu"), {Qt::ALT | Qt::Key_F}, [this] { m_modeBar->OpenMenu(1); });
}

void CMainFrame::AddKey(const QString& name, const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* action = new QAction(this);
    action->setObjectName(name + QStringLiteral("Key"));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, std::move(run));
    addAction(action);
}

void CMainFrame::BuildMenus() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addAction(Action(ID_EDIT_UNDO));
    edit->addAction(Action(ID_EDIT_REDO));

    QMenu* report = menuBar()->addMenu(tr("&Report"));
    report->setObjectName(QStringLiteral("reportMenu"));
    report->addAction(Action(ID_REPORT_SEARCH));
    report->addSeparator();
    report->addAction(Action(ID_REPORT_ANALYZE));
    report->addAction(Action(ID_REPORT_SHOW_CHART));
    report->addSeparator();
    report->addAction(Action(ID_REPORT_EXPORT));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    tools->addAction(Action(ID_TIMER));
    tools->addSeparator();
    tools->addAction(Action(ID_APP_ABOUT));
    tools->addAction(Action(ID_TOOLS_HELP));
    tools->addSeparator();
    tools->addAction(Action(ID_TOOLS_OPTIONS));
}

void CMainFrame::BuildToolBar() {
    m_toolBar = addToolBar(tr("Commands"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->addAction(Action(ID_FILE_NEW));
    m_toolBar->addAction(Action(ID_TIMER));
    m_toolBar->addAction(Action(ID_REPORT_SEARCH));
    m_toolBar->addAction(Action(ID_REPORT_SHOW_CHART));
    // The one-line entry takes the bar's room between the commands and Help, which stands at its
    // right end: above the list, and no row of the list's height taken.
    m_entryLine = new CEntryLineEdit(m_toolBar);
    m_entryLine->setObjectName(QStringLiteral("entryLine"));
    m_entryLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_toolBar->addWidget(m_entryLine);
    m_toolBar->addAction(Action(ID_TOOLS_HELP));
}

void CMainFrame::BuildTimer() {
    m_timerLabel = new CElidedLabel(this);
    m_timerLabel->setObjectName(QStringLiteral("timerLabel"));
    statusBar()->setObjectName(QStringLiteral("timerBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_timerLabel, 1);
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(ResourceIcon(QStringLiteral("kairova-22")), this);
        auto* menu = new QMenu(this);
        menu->addAction(Action(ID_TIMER));
        m_tray->setContextMenu(menu);
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::Trigger)
                return;
            showNormal();
            raise();
            activateWindow();
        });
        m_tray->show();
    }
    m_timer = new CEntryTimer(*m_view, this);
    connect(m_timer, &CEntryTimer::Changed, this, &CMainFrame::ShowTimer);
    connect(m_view, &CMainView::ContinueAsked, this, &CMainFrame::ContinueTimer);
    // An undo or a redo may take back or make again the timer's end.
    connect(&m_view->Changes(), &CChangeHistory::Changed, m_timer, &CEntryTimer::Reload);
    // Running since an earlier start, or started by another program.
    m_timer->Reload();
}

void CMainFrame::OnTimer() {
    if (m_timer->IsRunning()) {
        m_timer->Stop(Clock::Now());
        return;
    }
    // What it is for is what the line says, when it says something that can be stored.
    const QString line = m_entryLine->text().trimmed();
    if (!line.isEmpty() && !m_entryLine->TakeEntry())
        return;
    if (m_timer->Start(line))
        m_entryLine->setText(QString());
}

void CMainFrame::OnEntryLine() {
    if (QApplication::activeModalWidget())
        return;
    const std::optional<NamedEntry> entry = m_entryLine->TakeEntry();
    if (entry && m_view->StoreEntryLine(*entry))
        m_entryLine->setText(QString());
}

void CMainFrame::ContinueTimer(const QString& line) {
    // A timer running for something else ends first, through its sheet; kept running, it stays.
    if (m_timer->IsRunning())
        m_timer->Stop(Clock::Now());
    if (!m_timer->IsRunning())
        m_timer->Start(line);
}

void CMainFrame::ShowTimer() {
    const bool running = m_timer->IsRunning();
    QAction* action = Action(ID_TIMER);
    action->setText(running ? tr("Stop &timer") : tr("Start &timer"));
    action->setToolTip(running ? tr("Stop timer") : tr("Start timer"));
    action->setIcon(ResourceIcon(running ? QStringLiteral("timer-stop") : QStringLiteral("timer")));
    QString shown;
    if (running) {
        shown = m_timer->ElapsedText();
        if (!m_timer->Timer()->line.isEmpty())
            shown += u' ' + m_timer->Timer()->line;
    }
    //: The window's title while the timer runs: its time and what it is for, then the program's name.
    setWindowTitle(running ? tr("%1 - %2").arg(shown, AppTitle()) : AppTitle());
    m_timerLabel->SetFullText(running ? tr("Timer: %1").arg(shown) : QString());
    statusBar()->setVisible(running);
    if (m_tray)
        m_tray->setToolTip(running ? tr("Timer: %1").arg(shown) : AppTitle());
}

void CMainFrame::ShowChanges() {
    const CChangeHistory& changes = m_view->Changes();
    Action(ID_EDIT_UNDO)->setText(changes.UndoText());
    Action(ID_EDIT_UNDO)->setEnabled(changes.CanUndo());
    Action(ID_EDIT_REDO)->setText(changes.RedoText());
    Action(ID_EDIT_REDO)->setEnabled(changes.CanRedo());
}

QLineEdit* CMainFrame::TextFieldTaking(const QKeyEvent& key) const {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!field || field->isReadOnly() || !isAncestorOf(field))
        return nullptr;
    const QKeySequence pressed(key.keyCombination());
    for (int command : {ID_EDIT_UNDO, ID_EDIT_REDO}) {
        if (Action(command)->shortcuts().contains(pressed))
            return field;
    }
    return nullptr;
}

bool CMainFrame::event(QEvent* event) {
    // A text field's own Undo and Redo keys reach it before the window's; those it does not know
    // itself (Ctrl+Y on most desktops) come back here as a key press.
    if (event->type() == QEvent::ShortcutOverride && TextFieldTaking(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::keyPressEvent(QKeyEvent* event) {
    QLineEdit* field = TextFieldTaking(*event);
    if (!field) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (Action(ID_EDIT_UNDO)->shortcuts().contains(QKeySequence(event->keyCombination())))
        field->undo();
    else
        field->redo();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    emit Closing();
    QMainWindow::closeEvent(event);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Back to the window: another program may have changed the file or started or stopped the
    // timer meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_timer) {
        m_timer->Reload();
        LookForOutsideChange();
    }
}

void CMainFrame::OnCommand(int command) {
    // While a dialog waits for the user, input cannot reach the window, but the accessibility bus
    // still triggers its actions: a command then would act under the dialog (New would reset the
    // open time-entry sheet and run it a second time).
    if (QApplication::activeModalWidget())
        return;
    if (m_view->OnCommand(command) || OnFrameCommand(command))
        return;
    if (m_applicationHandler)
        m_applicationHandler(command);
}

bool CMainFrame::OnFrameCommand(int command) {
    if (command == ID_TIMER) {
        OnTimer();
        return true;
    }
    if (command != ID_TOOLS_HELP)
        return false;
    QUrl page = QUrl::fromLocalFile(HelpPagePath());
    page.setFragment(QStringLiteral("Main_Contents"));
    Prompts::OpenUrl(page);
    return true;
}

QString CMainFrame::HelpPagePath() {
    //: The file name of the help page in the language of this translation, installed beside
    //: Kairova.htm (Kairova_de.htm). Without that page the English one opens.
    const QString translated = QFileInfo(tr("Kairova.htm")).fileName();
    const QString english = QStringLiteral("Kairova.htm");
    for (const QString& page : {translated, english}) {
        for (const QString& folder :
             {QCoreApplication::applicationDirPath(), QStringLiteral(KAIROVA_DATADIR)}) {
            const QString path = folder + u'/' + page;
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return QStringLiteral(KAIROVA_DATADIR "/Kairova.htm");
}
