// The command line's frame: which starts are commands, where the database is, and the exit code
// and message of each kind of failure.
#include "app/cli/CommandLine.h"
#include "data/Schema.h"
#include "tests/cli/CliFixture.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace {

using CommandLine = CliFixture;

bool IsCommand(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "kairova");
    return IsCommandLine(int(arguments.size()), const_cast<char**>(arguments.data()));
}

}  // namespace

TEST(CommandLineStart, QtsOwnOptionsAloneOpenTheWindow) {
    EXPECT_FALSE(IsCommand({}));
    EXPECT_FALSE(IsCommand({"-style", "fusion"}));
    EXPECT_FALSE(IsCommand({"-style=fusion", "--platform", "offscreen", "-reverse"}));
    EXPECT_FALSE(IsCommand({"-qwindowgeometry", "800x600+0+0"}));
    EXPECT_TRUE(IsCommand({"export"}));
    EXPECT_TRUE(IsCommand({"-style", "fusion", "report", "0"}));
    EXPECT_TRUE(IsCommand({"--help"}));
    EXPECT_TRUE(IsCommand({"-v"}));
    EXPECT_TRUE(IsCommand({"--database", "x.cdb"}));
}

TEST_F(CommandLine, HelpAndVersion) {
    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"export", "report"}) EXPECT_TRUE(help.out.contains(command)) << command;
    const CliRun exportHelp = Run({"export", "--help"});
    EXPECT_EQ(exportHelp.exitCode, 0);
    EXPECT_TRUE(exportHelp.out.contains("--period <PERIOD>"));
    const CliRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Kairova " KAIROVA_VERSION "\n");
    EXPECT_TRUE(version.err.isEmpty());
}

// Without --database the window's database is used; the command line never makes one.
TEST_F(CommandLine, FindsTheWindowsDatabaseAndMakesNone) {
    const QString windows = m_env.Dir() + "/data/Kairova/Kairova.cdb";
    const CliRun missing = Run({"export"});
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_EQ(missing.err, "kairova: There is no database " + windows + ".\n");
    EXPECT_FALSE(QFile::exists(windows));
    ASSERT_TRUE(QDir().mkpath(m_env.Dir() + "/data/Kairova"));
    ASSERT_TRUE(QFile::copy(m_env.DatabasePath(), windows));
    const CliRun found = Run({"export", "--list", "roles"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(found.out, "id,name,priority,note\r\n");
}

TEST_F(CommandLine, EachFailureHasItsExitCode) {
    const QString notADatabase = m_env.Dir() + "/random.cdb";
    QFile random(notADatabase);
    ASSERT_TRUE(random.open(QIODevice::WriteOnly));
    random.write(QByteArray(4096, 'x'));
    random.close();
    const QString cut = m_env.Dir() + "/cut.cdb";
    ASSERT_TRUE(QFile::copy(m_env.DatabasePath(), cut));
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
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}
