// `kairova add` through the real program: the one-line entry's words stored as the window stores
// them, the options' defaults for what a line leaves out, and the lines it refuses.
#include "app/settings/AppSettings.h"
#include "tests/cli/CliFixture.h"
#include "tests/reliability/CAnsweringPrompts.h"
#include "tests/support/EntryLines.h"
#include "tests/support/FixtureRecords.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CMainFrame.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

// Starts each test with the role Developer and the person Anna, both under ID 2, and with a
// settings file the program reads. Results are checked two ways: Stored goes through the program's
// own export, NewestEntry queries the tables directly.
class CliAdd : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        AddNamedItem("Role", 2, "Developer");
        AddNamedItem("People", 2, "Anna");
        // The rows above took fixed IDs, so the counters are set to match; the next role or person
        // that `add` makes then gets ID 3.
        ExecSql("INSERT INTO Autonumber (TableName, LastID) VALUES ('Role', 2), ('People', 2)");
        // The options the new-entry sheet starts from.
        QDir().mkpath(m_env.Dir() + "/config/Kairova");
        // CliFixture::Run points XDG_CONFIG_HOME at this config directory. The local QFile is
        // flushed and closed when SetUp ends, before a test starts the program.
        QFile settings(m_env.Dir() + "/config/Kairova/Kairova.conf");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        // Two different numbers, so that importance and urgency swapped would show: an entry
        // without ! or ^ must come out as 3|4.
        settings.write(
            "[Software]\nVelmorand\\Kairova\\DefaultImportance=3\nVelmorand\\Kairova\\DefaultUrgency=4\n");
    }

    // The stored entry of `description` as
    // "date|minutes|person|roles|importance|urgency|category|subcategory".
    QString Stored(const QString& description) const {
        // Column 4 of the export is the description. The first match wins, so the cases of one
        // test need different descriptions.
        for (const QStringList& e : CsvRecords(RunOn({"export"}).out)) {
            if (e[4] == description)
                return QStringList{e[1], e[2], e[5], e[6], e[7], e[8], e[9], e[10]}.join(u'|');
        }
        return QStringLiteral("not stored");
    }
};

// The entry of the newest ID: description, day, minutes, key person, category, subcategory,
// importance, urgency and its roles in link order, by name.
QString NewestEntry(const TestEnv& env) {
    // Names are compared, not IDs, so entries of two files can be held against each other. The
    // inner joins leave out an entry whose person, category or subcategory has no row.
    return env.Query(
        "SELECT T.Description, T.OccurTime, T.Duration, P.Name, C.Name, S.Name, T.Importance, T.Urgency, "
        "(SELECT group_concat(Name, ',') FROM (SELECT R.Name FROM RoleTime L JOIN Role R ON R.ID = L.Role "
        "WHERE L.TimeRegister = T.ID ORDER BY L.ID)) FROM TimeRegister T JOIN People P ON P.ID = T.People "
        "JOIN Category C ON C.ID = T.Category JOIN Subcategory S ON S.ID = T.Subcategory "
        "ORDER BY T.ID DESC LIMIT 1");
}

}  // namespace

// Every line of the grammar's table, typed into the window's one-line entry on one file and given
// to `kairova add` on another: the same entry stored by both, or nothing by either; a refused word
// is named and explained as the window does.
TEST_F(CliAdd, TheGrammarsLinesStoreAsTheWindowStoresThem) {
    // The window reads the line in this process, the program under LC_ALL en_US; with another
    // default locale here the two could read the same date differently.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestEnv window;
    window.MakeDatabase();
    ExecSql("INSERT INTO Role VALUES(2,'Developer',1,'')");
    ExecSql("INSERT INTO People VALUES(2,'Anna',1,'')");
    ExecSql("INSERT INTO Autonumber (TableName, LastID) VALUES ('Role', 2), ('People', 2)");
    CAnsweringPrompts prompts;
    CMainFrame frame;
    CEntryLineEdit& line = *frame.EntryLine();
    // The window's options as the command line's (its settings file above).
    const AppSettingsValues options = AppSettings;
    AppSettings.defaultImportance = 3;
    AppSettings.defaultUrgency = 4;
    const auto enter = [&](const char* text) {
        line.setText(QString::fromUtf8(text));
        emit line.Entered();
        return RunOn({"add", QString::fromUtf8(text)});
    };
    const QString count = QStringLiteral("SELECT COUNT(*) FROM TimeRegister");
    for (const ParsedLine& c : kParsedLines) {
        SCOPED_TRACE(c.line);
        const QString before = window.Query(count);
        const CliRun run = enter(c.line);
        EXPECT_EQ(run.exitCode == 0, window.Query(count) != before) << run.err.toStdString();
        // When neither side stores the line, both still give the entry stored before it, so the
        // comparison holds for refusals too.
        EXPECT_EQ(NewestEntry(m_env), NewestEntry(window));
    }
    for (const RefusedLine& c : kRefusedLines) {
        SCOPED_TRACE(c.line);
        const qsizetype told = prompts.Messages().size();
        const CliRun run = enter(c.line);
        EXPECT_EQ(run.exitCode, 1);
        // arg with three strings fills all places in one pass, so a % within the line itself is
        // not taken for a place marker.
        EXPECT_EQ(run.err, QStringLiteral("kairova: \"%1\", at \"%2\": %3\n")
                               .arg(QString::fromUtf8(c.line), QString::fromUtf8(c.word),
                                    QString::fromUtf8(c.message)));
        EXPECT_EQ(prompts.Messages().mid(told), QStringList("Attention: " + QString::fromUtf8(c.message)));
    }
    EXPECT_EQ(m_env.Query(count), window.Query(count));
    // AppSettings outlives the test, so its values are put back. The checks above are EXPECTs,
    // which carry on after a failure; an ASSERT would return before this line.
    AppSettings = options;
}

TEST_F(CliAdd, StoresTheLinesWordsWithTheOptionsDefaults) {
    const QDate today = QDate::currentDate();
    const QString day = today.toString(Qt::ISODate);
    // The latest Monday, today included: on a Wednesday dayOfWeek is 3, so two days back; on a
    // Sunday it is 7, so six.
    const QDate monday = today.addDays(-((today.dayOfWeek() - 1) % 7));
    // In the second case @developer and +anna match the stored names whatever their case, so just
    // Team lead is new. In the third the words come as separate arguments, 0.5h gives 30 minutes,
    // and the quoted "today" stays in the description, leaving the day to 2026-03-02.
    const struct {
        QStringList line;
        const char* description;
        QString stored;
        const char* told;
    } cases[] = {
        {{"1:30 Write report @Developer +Anna #Work/Docs !4 ^2 yesterday"},
         "Write report",
         today.addDays(-1).toString(Qt::ISODate) + "|90|Anna|Developer|4|2|Work|Docs",
         "New categories: Work\nNew subcategories: Work/Docs\n"},
        {{"45m Call @\"Team lead\" @developer +anna"},
         "Call",
         day + "|45|Anna|Team lead;Developer|3|4||",
         "New roles: Team lead\n"},
        {{"0.5h", "Read", "\"today\"", "2026-03-02"}, "Read today", "2026-03-02|30|||3|4||", ""},
        {{"2h Trip monday ^1"}, "Trip", monday.toString(Qt::ISODate) + "|120|||3|1||", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const CliRun run = RunOn(QStringList{"add"} + c.line);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("Entry stored: ID ")) << run.out.toStdString();
        // With `told` empty the output must end in the full stop and line break; a "New roles:
        // Lead" line after it would fail.
        EXPECT_TRUE(run.out.endsWith(QByteArray(".\n") + c.told)) << run.out.toStdString();
        EXPECT_EQ(Stored(c.description), c.stored);
    }
}

TEST_F(CliAdd, RefusesABadLineAndStoresNothing) {
    const QString before = m_env.AllRows();
    // A refused line exits with 1, a missing one with 2. The dry run succeeds, yet neither its
    // entry nor its new role Lead may be stored.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* error;
    } cases[] = {
        {{"add", "1:30 Plan !9"},
         1,
         "kairova: \"1:30 Plan !9\", at \"!9\": Importance is a number from 1 to 5.\n"},
        {{"add", "Plan @"}, 1, "kairova: \"Plan @\", at \"@\": A role needs a name after @.\n"},
        {{"add", "Plan"}, 1, "kairova: Entry 1: a duration is from 1 minute to 24 hours.\n"},
        {{"add"},
         2,
         "kairova: Give the entry to add, such as: kairova add \"1:30 Write report @Developer\"\n"
         "See: kairova add --help\n"},
        {{"add", "--dry-run", "1:30 Plan @Lead"}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliRun run = RunOn(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.error);
        EXPECT_EQ(m_env.AllRows(), before);
    }
}
