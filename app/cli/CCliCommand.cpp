#include "app/cli/CCliCommand.h"

#include "app/settings/AppState.h"
#include "app/settings/DatabaseLocation.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Schema.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>

namespace {

// What the window says of a database it cannot use; empty for one that can be used.
QString Unusable(DatabaseState state, bool writing, const QString& path) {
    switch (state) {
        case DatabaseState::Ready:
            return QString();
        case DatabaseState::Missing:
            return QCoreApplication::translate("CommandLine", "There is no database %1.").arg(path);
        case DatabaseState::UnknownSchema:
            return QCoreApplication::translate("Kairova",
                                               "The database %1 was made by another version of Kairova.")
                .arg(path);
        case DatabaseState::Damaged:
            return QCoreApplication::translate("Kairova", "The database %1 is damaged and cannot be used.")
                .arg(path);
        case DatabaseState::Busy:
            return QCoreApplication::translate("Kairova", "The database %1 is in use by another program.")
                .arg(path);
        case DatabaseState::ReadOnly:
            return writing ? QCoreApplication::translate(
                                 "Kairova", "The database %1 is read-only: changes cannot be saved.")
                                 .arg(path)
                           : QString();
        default:
            break;
    }
    return QCoreApplication::translate("Kairova", "The file %1 is not a Kairova database.").arg(path);
}

void DailyCopyFailed(const QString& copyPath) {
    CCliCommand::Fail(ExitDone, QCoreApplication::translate("Kairova",
                                                            "Today's copy of the database could not be "
                                                            "made as %1; Kairova goes on without it.")
                                    .arg(copyPath));
}

}  // namespace

CCliCommand::CCliCommand(const QString& name, const QString& summary, const QString& details)
    : m_name(name), m_summary(summary), m_details(details) {}

int CCliCommand::Run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(m_summary);
    // -style is the option "style", not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption database(QStringLiteral("database"),
                                      tr("The database file; without it, the one the window uses."),
                                      tr("FILE"));
    parser.addOption(database);
    parser.addPositionalArgument(m_name, m_details, m_name);
    AddOptions(parser);
    if (!parser.parse(arguments))
        return BadUsage(parser.errorText());
    if (parser.isSet(help)) {
        Print(HelpText(parser));
        return ExitDone;
    }
    m_database = parser.value(database);
    return Execute(parser, parser.positionalArguments().mid(1));
}

int CCliCommand::OpenDatabase(Access access) {
    const QString path =
        m_database.isEmpty() ? LocateDatabasePath(QCoreApplication::applicationDirPath()) : m_database;
    AppDatabase.SetPath(path);
    const QString unusable = Unusable(CheckDatabase(AppDatabase), access != Access::Read, path);
    if (!unusable.isEmpty())
        return Fail(ExitDatabase, unusable);
    // A command that writes brings a file of an older format up to date as the window's start
    // does, a copy kept beside it; where that cannot be written the file is used as it is. One
    // that reads, or only tries, leaves the file as it stands and reads it through the views.
    if (access == Access::Write)
        UpgradeDatabase(AppDatabase);
    CAdoRecordset rs(AppDatabase);
    LoadStartupState(rs, access == Access::Write);
    if (access == Access::Write) {
        AppDatabase.EnableDailyBackup(true);
        AppDatabase.SetDailyCopyFailedHandler(DailyCopyFailed);
    }
    return ExitDone;
}

int CCliCommand::BadUsage(const QString& message) const {
    return Fail(ExitBadUsage, message + u'\n' + tr("See: kairova %1 --help").arg(m_name));
}

int CCliCommand::Fail(int code, const QString& message) {
    std::fprintf(stderr, "kairova: %s\n", message.toUtf8().constData());
    std::fflush(stderr);
    return code;
}

void CCliCommand::Print(const QString& text) {
    StandardOutput().write(text.toUtf8());
}

QString CCliCommand::HelpText(const QCommandLineParser& parser) {
    // Qt names the program in the usage line as it was started, often by its full path.
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = text.indexOf(u'\n');
    const qsizetype at = started.isEmpty() ? -1 : text.left(lineEnd).indexOf(started);
    if (at >= 0)
        text.replace(at, started.size(), QStringLiteral("kairova"));
    return text;
}

QIODevice& CCliCommand::StandardOutput() {
    // Unbuffered here: the C library buffers standard output and writes it out at the end, however
    // the command ends.
    static QFile out;
    if (!out.isOpen())
        out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return out;
}
