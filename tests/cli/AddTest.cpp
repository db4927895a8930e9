// `kairova add` through the real program: the one-line entry's words stored as the window stores
// them, the options' defaults for what a line leaves out, and the lines it refuses.
#include "tests/cli/CliFixture.h"
#include "tests/support/FixtureRecords.h"

#include <QDir>
#include <QFile>

namespace {

class CliAdd : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        AddNamedItem("Role", 2, "Developer");
        AddNamedItem("People", 2, "Anna");
        ExecSql("INSERT INTO Autonumber (TableName, LastID) VALUES ('Role', 2), ('People', 2)");
        // The options the new-entry sheet starts from.
        QDir().mkpath(m_env.Dir() + "/config/Kairova");
        QFile settings(m_env.Dir() + "/config/Kairova/Kairova.conf");
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(
            "[Software]\nVelmorand\\Kairova\\DefaultImportance=3\nVelmorand\\Kairova\\DefaultUrgency=4\n");
    }

    // The stored entry of `description` as
    // "date|minutes|person|roles|importance|urgency|category|subcategory".
    QString Stored(const QString& description) const {
        for (const QStringList& e : CsvRecords(RunOn({"export"}).out)) {
            if (e[4] == description)
                return QStringList{e[1], e[2], e[5], e[6], e[7], e[8], e[9], e[10]}.join(u'|');
        }
        return QStringLiteral("not stored");
    }
};

}  // namespace

TEST_F(CliAdd, StoresTheLinesWordsWithTheOptionsDefaults) {
    const QDate today = QDate::currentDate();
    const QString day = today.toString(Qt::ISODate);
    const QDate monday = today.addDays(-((today.dayOfWeek() - 1) % 7));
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
        EXPECT_TRUE(run.out.endsWith(QByteArray(".\n") + c.told)) << run.out.toStdString();
        EXPECT_EQ(Stored(c.description), c.stored);
    }
}

TEST_F(CliAdd, RefusesABadLineAndStoresNothing) {
    const QString before = m_env.AllRows();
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
