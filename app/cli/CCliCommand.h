#pragma once

#include "app/cli/ExitCode.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class QIODevice;

// One command of the command line (`kairova export ...`). It parses its own options beside the
// ones every command takes (--database, --help), runs on the database the window would use, and
// answers with an exit code; its output goes to standard output, its errors to standard error.
class CCliCommand {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    virtual ~CCliCommand() = default;

    QString Name() const { return m_name; }
    QString Summary() const { return m_summary; }

    // Runs the command on the program's arguments (the command word among them).
    int Run(const QStringList& arguments);

    // Writes "kairova: <message>" to standard error and returns `code`.
    static int Fail(int code, const QString& message);
    // Standard output, as UTF-8.
    static void Print(const QString& text);
    static QIODevice& StandardOutput();
    // `parser`'s help, its usage line naming the program "kairova" however it was started.
    static QString HelpText(const QCommandLineParser& parser);

protected:
    // `details` tells the help more of what the command does than its one-line summary.
    CCliCommand(const QString& name, const QString& summary, const QString& details);

    // The command's own options and arguments.
    virtual void AddOptions(QCommandLineParser& parser) = 0;
    // Runs the command; `arguments` are the ones after the command word.
    virtual int Execute(const QCommandLineParser& parser, const QStringList& arguments) = 0;

    // Read: nothing is changed. Write: the database must be writable; the day's copy is kept
    // before the first change, and counters behind their tables are raised. Trial: a write that is
    // taken back (--dry-run), which leaves no copy and raises no counter.
    enum class Access { Read, Write, Trial };
    // Points AppDatabase at the database and checks it, brings one of an older format up to date
    // for a write, then loads the counters and the options;
    // ExitDone, or ExitDatabase after saying why the database cannot be used. The command line
    // never makes a database and takes no lock of the window's: SQLite's own locks, with the
    // connection's busy timeout, let it write beside a running window.
    int OpenDatabase(Access access);

    // ExitBadUsage, naming the problem and where the command's help is.
    int BadUsage(const QString& message) const;

private:
    QString m_name;
    QString m_summary;
    QString m_details;
    QString m_database;
};
