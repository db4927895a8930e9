// The command line's frame: which starts are commands, where the database is, and the exit code
// and message of each kind of failure.
#include "app/cli/CommandLine.h"
#include "data/Schema.h"
#include "tests/cli/CliFixture.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <vector>

namespace {

using CommandLine = CliFixture;

// Puts the program's name at index 0, where argv has it, so a test lists only what follows. The
// const_cast merely fits the parameter's type: the strings are literals, so IsCommandLine must
// only read them.
bool IsCommand(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "kairova");
    return IsCommandLine(int(arguments.size()), const_cast<char**>(arguments.data()));
}

// A file made with the schema of the first format, as the program's older versions made it, with
// `sql` run after it.
void MakeFormat1File(const QString& path, const char* sql) {
    QFile schema(QStringLiteral(KAIROVA_FORMAT1_SCHEMA));
    // A failed ASSERT returns from this helper alone; the test that called it runs on. The helper
    // returns void because ASSERT needs that.
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The schema goes first, since the rows of `sql` need its tables. EXPECT rather than ASSERT
    // here, so that a failed statement still reaches the close below.
    EXPECT_EQ(sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // The connection is closed before the program is run on the file, so the test holds no lock on
    // it.
    sqlite3_close(db);
}

}  // namespace

TEST(CommandLineStart, QtsOwnOptionsAloneOpenTheWindow) {
    EXPECT_FALSE(IsCommand({}));
    // "fusion" has no dash and could pass for a command; it must be taken as the value of -style.
    EXPECT_FALSE(IsCommand({"-style", "fusion"}));
    // The forms Qt accepts: a value joined by "=" or given as the next argument, one dash or two,
    // and an option with no value.
    EXPECT_FALSE(IsCommand({"-style=fusion", "--platform", "offscreen", "-reverse"}));
    EXPECT_FALSE(IsCommand({"-qwindowgeometry", "800x600+0+0"}));
    EXPECT_TRUE(IsCommand({"export"}));
    // Once -style and its value are passed over, "report" is still found, so Qt options before a
    // command do not hide it.
    EXPECT_TRUE(IsCommand({"-style", "fusion", "report", "0"}));
    EXPECT_TRUE(IsCommand({"--help"}));
    EXPECT_TRUE(IsCommand({"-v"}));
    // One of the program's own options is enough to make a command line, even with no command;
    // EachFailureHasItsExitCode has the error that then follows.
    EXPECT_TRUE(IsCommand({"--database", "x.cdb"}));
}

TEST_F(CommandLine, HelpAndVersion) {
    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The program's name, not the path it was started by.
    EXPECT_TRUE(help.out.startsWith("Usage: kairova [options] COMMAND [options]\n"))
        << help.out.toStdString();
    for (const char* command : {"export", "report"}) EXPECT_TRUE(help.out.contains(command)) << command;
    const CliRun exportHelp = Run({"export", "--help"});
    EXPECT_EQ(exportHelp.exitCode, 0);
    EXPECT_TRUE(exportHelp.out.contains("--period <PERIOD>"));
    EXPECT_TRUE(exportHelp.out.startsWith("Usage: kairova [options] export")) << exportHelp.out.toStdString();
    const CliRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The literals are joined at compile time, so KAIROVA_VERSION must be a quoted string. The
    // whole output is compared: nothing may precede or follow this line.
    EXPECT_EQ(version.out, "Kairova " KAIROVA_VERSION "\n");
    EXPECT_TRUE(version.err.isEmpty());
}

// Without --database the window's database is used; the command line never makes one.
TEST_F(CommandLine, FindsTheWindowsDatabaseAndMakesNone) {
    const QString windows = m_env.Dir() + "/data/Kairova/Kairova.cdb";
    const CliRun missing = Run({"export"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.err, "kairova: There is no database " + windows + ".\n");
    // SQLite creates a missing file when it opens one in its default mode, so the failed command
    // has to be shown to leave none behind.
    EXPECT_FALSE(QFile::exists(windows));
    // QFile::copy makes no folders, so the path must exist first.
    ASSERT_TRUE(QDir().mkpath(m_env.Dir() + "/data/Kairova"));
    ASSERT_TRUE(QFile::copy(m_env.DatabasePath(), windows));
    const CliRun found = Run({"export", "--list", "roles"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    // A list without rows is a success with the heading alone, not a failure.
    EXPECT_EQ(found.out, "id,name,priority,note\r\n");
}

// Code 2 is for a call that is wrong in itself, 1 for output that cannot be written, 3 for a
// database that is absent or cannot be used. Most rows of code 2 name no database and none is at
// the default place, so they also hold the order of checks: arguments are judged before the
// database is looked for, or the code would be 3.
TEST_F(CommandLine, EachFailureHasItsExitCode) {
    const QString notADatabase = m_env.Dir() + "/random.cdb";
    QFile random(notADatabase);
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    // No SQLite header at the start, so the file is refused as no database at all, unlike the cut
    // one below.
    random.write(QByteArray(4096, 'x'));
    random.close();
    const QString cut = m_env.Dir() + "/cut.cdb";
    ASSERT_TRUE(QFile::copy(m_env.DatabasePath(), cut));
    // Only the end is lost. The header stays, so the file still looks like a database but is
    // shorter than its pages need, which must be told as damage.
    ASSERT_TRUE(QFile::resize(cut, QFileInfo(cut).size() - 100));
    const struct {
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {{"--database", m_env.DatabasePath()}, 2, "No command given."},
        {{"frob"}, 2, "Unknown command: frob."},
        {{"export", "--frob"}, 2, "Unknown option 'frob'."},
        {{"export", "surplus"}, 2, "Unexpected argument: surplus"},
        {{"export", "--period", "2026-02-30.."}, 2, "Not a period: 2026-02-30.."},
        {{"export", "--period", "fortnight"}, 2, "Not a period: fortnight"},
        {{"export", "--format", "xml"}, 2, "Not a format of export: xml"},
        {{"export", "--list", "tags"}, 2, "Not a named list: tags"},
        {{"export", "--list", "roles", "--period", "all"}, 2, "--list takes no --period"},
        {{"export", "--in", "note"}, 2, "--in needs --search."},
        {{"export", "--search", "x", "--in", "title"}, 2, "Not a field to search: title"},
        {{"report"}, 2, "Name one analysis"},
        {{"report", "role-totals"}, 2, "Not an analysis: role-totals"},
        {{"report", "23"}, 2, "Not an analysis: 23"},
        {{"report", "0", "--format", "xml"}, 2, "Not a format of report: xml"},
        {{"export", "--output", m_env.Dir() + "/no/such/folder/x.csv", "--database", m_env.DatabasePath()},
         1,
         "Cannot write " + m_env.Dir() + "/no/such/folder/x.csv"},
        {{"export", "--database", m_env.Dir() + "/none.cdb"}, 3, "There is no database"},
        {{"report", "0", "--database", notADatabase}, 3, "is not a Kairova database."},
        {{"export", "--database", cut}, 3, "is damaged and cannot be used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith("kairova: ")) << run.err.toStdString();
        // Only a part of the message is compared, so a case can leave out paths and hints; the
        // prefix and the empty standard output are checked for each case.
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// A file of the first format is read as it stands, and brought up to date, a copy kept, by the
// first command that writes, as the window's start would.
TEST_F(CommandLine, AFileOfTheFirstFormatIsUpgradedByAWrite) {
    const QString path = m_env.Dir() + "/Old.cdb";
    // One role and one entry of 45 minutes, linked by a RoleTime row. The Autonumber figures equal
    // the highest ID inserted in each table and must be kept in step with the rows.
    MakeFormat1File(
        path,
        "INSERT INTO Role VALUES (2, 'Developer', 1, '');"
        "INSERT INTO TimeRegister (ID, Description, OccurTime, Duration) VALUES (1, 'Old', '2026-03-02', 45);"
        "INSERT INTO RoleTime VALUES (1, 2, 1);"
        "INSERT INTO Autonumber VALUES ('Role', 2), ('TimeRegister', 1), ('RoleTime', 1);");
    // The copy's name is the file's own with "-format-1" before the extension.
    const QString copy = m_env.Dir() + "/Old-format-1.cdb";
    // `arguments` is taken by value, so appending the database changes only the lambda's own list
    // and not the caller's.
    const auto onOld = [&](QStringList arguments) { return Run(arguments << "--database" << path); };
    // A trial run of add counts as reading: it must succeed on the old format without an upgrade,
    // which the absent copy shows.
    for (const QStringList& reading : {QStringList{"export"}, QStringList{"report", "role-total"},
                                       QStringList{"add", "--dry-run", "1:00 New @Developer 2026-03-03"}}) {
        SCOPED_TRACE(reading.join(u' ').toStdString());
        const CliRun run = onOld(reading);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(copy));
    }
    EXPECT_TRUE(onOld({"report", "role-total", "--format", "csv"}).out.contains("Developer,0:45"));

    const CliRun added = onOld({"add", "1:00 New @Developer 2026-03-03"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_TRUE(QFile::exists(copy));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The upgrade is seen in the file itself, not only in the copy beside it.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    // The statement goes before the connection: sqlite3_close refuses to close while a statement
    // is still open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    const CliRun report = onOld({"report", "role-total", "--format", "csv"});
    // The old 0:45 and the new 1:00 add up to 1:45, so the old entry came through the upgrade and
    // the new one found the same role.
    EXPECT_TRUE(report.out.contains("Developer,1:45")) << report.out.toStdString();
}
