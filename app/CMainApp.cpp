#include "app/CMainApp.h"

#include "app/CFirstListPaint.h"
#include "app/StartupProbe.h"
#include "app/WindowPlacement.h"
#include "app/settings/AppState.h"
#include "app/settings/DatabaseLocation.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/CProgramStyle.h"
#include "app/shell/CSplashWnd.h"
#include "app/shell/ProgramIcon.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Schema.h"
#include "platform/CFileLock.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Also on standard error, where a start from a terminal or a session log keeps it.
void StartupMessage(const QString& text) {
    std::fprintf(stderr, "kairova: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    Prompts::MessageBox(nullptr, text, AppTitle(), MsgIcon::Stop);
}

// The change goes on: the copy only keeps the state before it.
void DailyCopyMessage(const QString& copyPath) {
    Prompts::MessageBox(
        QApplication::activeWindow(),
        QCoreApplication::translate("Kairova",
                                    "Today's copy of the database could not be made as %1; Kairova "
                                    "goes on without it.")
            .arg(copyPath),
        AppTitle(), MsgIcon::Exclamation);
}

}  // namespace

CMainApp::CMainApp(const QString& programFolder)
    : m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder) {}

CMainApp::~CMainApp() {
    AppDatabase.SetDailyCopyFailedHandler({});
    m_frame.reset();
    AppDatabase.Close();
}

QString CMainApp::LockPath(const QString& databasePath) {
    // Named after the file the path leads to, so that every way to one database (a link to it, its
    // folder spelt through a link) meets the same lock.
    const QFileInfo info(databasePath);
    const QString resolved = info.canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved + QStringLiteral(".lock");
    // Not made yet: the name it will have in its real folder.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName() +
           QStringLiteral(".lock");
}

bool CMainApp::LocateDatabase() {
    AppDatabase.SetPath(LocateDatabasePath(m_programFolder));
    return QFileInfo::exists(AppDatabase.Path());
}

void CMainApp::LoadStartupState() {
    CAdoRecordset rs(AppDatabase);
    ::LoadStartupState(rs, true);
}

bool CMainApp::TakeLock(const QString& path) {
    const QString lockPath = LockPath(path);
    m_lock = std::make_unique<CFileLock>(lockPath);
    switch (m_lock->TryLock()) {
        case CFileLock::Result::Locked:
            return true;
        case CFileLock::Result::HeldElsewhere:
            StartupMessage(
                QCoreApplication::translate("Kairova", "Kairova is already running with the database %1.")
                    .arg(path));
            return false;
        case CFileLock::Result::Unavailable:
            break;
    }
    // Without the lock only a folder that cannot be written keeps changes off the file (no journal
    // can be made there); the start then says the database is read-only or cannot be made.
    if (!QFileInfo(QFileInfo(lockPath).absolutePath()).isWritable())
        return true;
    StartupMessage(
        QCoreApplication::translate(
            "Kairova",
            "Kairova cannot lock the database %1 (the lock file %2 cannot be used) and does not start.")
            .arg(path, lockPath));
    return false;
}

bool CMainApp::PrepareDatabase() {
    const QString path = AppDatabase.Path();
    // The lock comes before the database is made: of two first starts at once, only the one that
    // holds it makes the file, and the other one is told that Kairova is running.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!TakeLock(path))
        return false;
    if (!QFileInfo::exists(path) && CreateDatabase(path) != DatabaseState::Created) {
        StartupMessage(QCoreApplication::translate("Kairova", "Cannot create the database %1.").arg(path));
        return false;
    }
    switch (CheckDatabase(AppDatabase)) {
        case DatabaseState::NotADatabase:
            StartupMessage(
                QCoreApplication::translate("Kairova", "The file %1 is not a Kairova database.").arg(path));
            return false;
        case DatabaseState::UnknownSchema:
            StartupMessage(QCoreApplication::translate(
                               "Kairova", "The database %1 was made by another version of Kairova.")
                               .arg(path));
            return false;
        case DatabaseState::Damaged:
            StartupMessage(
                QCoreApplication::translate("Kairova", "The database %1 is damaged and cannot be used.")
                    .arg(path));
            return false;
        case DatabaseState::Busy:
            StartupMessage(
                QCoreApplication::translate("Kairova", "The database %1 is in use by another program.")
                    .arg(path));
            return false;
        case DatabaseState::ReadOnly:
            StartupMessage(QCoreApplication::translate(
                               "Kairova", "The database %1 is read-only: changes cannot be saved.")
                               .arg(path));
            return true;
        default:
            // A file of an older format is brought up to date once, a copy of it kept beside it;
            // where that cannot be written, it is used as it is. That takes seconds on a large
            // file: a progress dialog says what happens.
            UpgradeDatabase(AppDatabase, [text = QCoreApplication::translate(
                                              "Kairova", "Bringing the database up to date...")] {
                Prompts::ShowProgress(text, AppTitle());
            });
            Prompts::EndProgress();
            // Not for a read-only database: nothing can change there, and no copy is needed.
            AppDatabase.EnableDailyBackup(true);
            AppDatabase.SetDailyCopyFailedHandler(DailyCopyMessage);
            return true;
    }
}

bool CMainApp::InitInstance() {
    LocateDatabase();
    if (!PrepareDatabase())
        return false;
    // The day's copy is due from here on: raising a counter that is behind is a change too.
    LoadStartupState();
    // The desktop matches the window to the installed launcher and its icons by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KAIROVA_APP_ID));
    CProgramStyle::Install();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->SetApplicationHandler([this](int command) {
        if (command != ID_APP_ABOUT)
            return false;
        CAboutDlg::OnAbout(m_frame.get());
        return true;
    });
    auto* firstPaint = new CFirstListPaint(m_frame->View()->List()->viewport());
    InstallStartupProbeIfRequested(*firstPaint);
    QObject::connect(
        firstPaint, &CFirstListPaint::Painted, m_frame.get(), [this] { AfterFirstPaint(); },
        Qt::QueuedConnection);
    // The one thing kept at the end of a run: where the window was.
    QObject::connect(m_frame.get(), &CMainFrame::Closing, m_frame.get(),
                     [this] { SaveWindowPlacement(*m_frame); });
    RestoreWindowPlacement(*m_frame);
    m_frame->show();
    return true;
}

void CMainApp::AfterFirstPaint() {
    // Neither is part of the first screen: the icon only reaches the desktop's task bar, and the
    // splash goes up over the finished window a moment later.
    QGuiApplication::setWindowIcon(ProgramIcon());
    CSplashWnd::ShowSplashScreen(QStringLiteral(":/kairova/logo.png"), 800, m_frame.get());
    // The day's copy is taken from here on, beside the program's work, so that the day's first
    // change finds it made instead of making it.
    AppDatabase.StartDailyCopy();
}
