#pragma once

#include <QString>

#include <memory>

class CFileLock;
class CMainFrame;

// The application object: chooses the database, loads the counters and options, and creates
// the main window. Nothing is saved at the end: every change is written when it is made.
class CMainApp {
public:
    // `programFolder` is where a Kairova.cdb beside the program is looked for; empty: the
    // executable's own folder.
    explicit CMainApp(const QString& programFolder = QString());
    ~CMainApp();

    // Start-up; false when the program must end (the reason has been shown to the user).
    bool InitInstance();

    // Sets AppDatabase's path: Kairova.cdb beside the executable when it exists, else
    // <top>/Kairova/Kairova.cdb. Returns whether a file exists at the chosen path.
    bool LocateDatabase();

    // Defaults first, then the counters from Autonumber (raised to the largest IDs of their tables),
    // then the options from the settings.
    void LoadStartupState();

    CMainFrame* MainFrame() const { return m_frame.get(); }

    // The file name of the lock that keeps a second program off the same database: beside the file
    // the path resolves to, whichever path leads there.
    static QString LockPath(const QString& databasePath);

private:
    // False when the start must end: another program holds the lock, or no lock can be taken on a
    // database that could be changed.
    bool TakeLock(const QString& path);
    bool PrepareDatabase();
    // The start-up work that waits until the list has been painted with its rows.
    void AfterFirstPaint();

    QString m_programFolder;
    std::unique_ptr<CFileLock> m_lock;
    std::unique_ptr<CMainFrame> m_frame;
};
