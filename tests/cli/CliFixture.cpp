/*
 * Starts the real program as a separate process in a controlled environment and gathers its exit
 * code and output; RunOn goes through Run with the fixture's database named. The sample rows are
 * written straight into the database under fixed IDs, so SetUp must have made it first. Output in
 * CSV form can be handed to CsvRecords to be split into fields.
 */
#include "tests/cli/CliFixture.h"

#include "data/CsvReader.h"
#include "tests/support/FixtureRecords.h"

#include <QBuffer>
#include <QProcess>

// Failures here are recorded without ending the test: a program that does not start or end gives
// exit code -1, and the caller goes on with its own checks.
CliRun CliFixture::Run(const QStringList& arguments, const QByteArray& input) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Left in, a value inherited from the test run could let a command that needs a display pass
    // unnoticed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    // Settings and data are looked for below the test's own directory, so the user's real ones are
    // neither read nor changed.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_env.Dir() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_env.Dir() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("HOME"), m_env.Dir() + QStringLiteral("/home"));
    // LANGUAGE is set besides LC_ALL because an inherited one would take precedence in the choice
    // of the message language.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KAIROVA_PROGRAM), arguments);
    CliRun run;
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "the program did not start";
        return run;
    }
    process.write(input);
    // Ends the program's standard input. A command that reads to the end would otherwise wait
    // until the timeout below.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "the program did not end: " << arguments.join(u' ').toStdString();
        // The second wait lets the killed process end, so that its status is known below: it
        // counts as a crash and gives -1.
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Kept as raw bytes, so that tests can compare the output byte for byte; the error text is
    // decoded for comparison with messages.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

CliRun CliFixture::RunOn(QStringList arguments, const QByteArray& input) const {
    return Run(arguments << QStringLiteral("--database") << m_env.DatabasePath(), input);
}

void CliFixture::FillSample(const QDate& today) {
    AddNamedItem("Role", 2, "Developer", 2);
    AddNamedItem("Role", 3, "Writer, editor", 1);
    AddNamedItem("Role", 4, "Team \"lead\"", 3);
    AddNamedItem("People", 2, "Anna", 2);
    AddNamedItem("People", 3, "Émile Ünal", 1);
    AddNamedItem("Category", 2, "Work", 1);
    AddNamedItem("Category", 3, "Home", 2);
    AddNamedItem("Subcategory", 2, "Docs", 2, 2);
    AddNamedItem("Subcategory", 3, "Code", 1, 2);
    ExecSql("UPDATE Role SET Note = 'writes, edits' WHERE ID = 3");
    const auto day = [&](int days) { return today.addDays(days).toString(Qt::ISODate); };
    AddEntry({.id = 1,
              .date = day(0),
              .minutes = 90,
              .description = "Write report",
              .status = 1,
              .importance = 4,
              .urgency = 2,
              .people = 2,
              .category = 2,
              .subcategory = 2,
              .note = "first line\nsecond line"});
    AddEntry({.id = 2, .date = day(-1), .minutes = 30, .description = "Meet, \"quoted\""});
    // 1440 minutes are 24 hours, the longest duration `add` accepts.
    AddEntry({.id = 3,
              .date = day(-3),
              .minutes = 1440,
              .description = "Long day",
              .status = 3,
              .people = 3,
              .category = 3});
    AddEntry({.id = 4,
              .date = day(-8),
              .minutes = 5,
              .description = "  blanks at the ends  ",
              .status = 2,
              .importance = 5,
              .urgency = 5,
              .category = 2,
              .subcategory = 3});
    AddEntry({.id = 5, .date = day(-35), .minutes = 61, .description = "A month ago", .people = 2});
    AddEntry({.id = 6, .date = day(-100), .minutes = 45, .description = "A quarter ago"});
    // Tied to the calendar year, not to a distance in days: on 1 January this day is 200 days back
    // and newer than entry 9, on 31 December over 560 days back and older. Tests must not count on
    // the order of the two.
    AddEntry({.id = 7,
              .date = QDate(today.year() - 1, 6, 15).toString(Qt::ISODate),
              .minutes = 20,
              .description = "Last year"});
    AddEntry({.id = 8, .date = day(2), .minutes = 15, .description = "Soon"});
    AddEntry({.id = 9, .date = day(-400), .minutes = 600, .description = "Long ago", .importance = 3});
    // One day's entries in list order: by importance, then by ID.
    AddEntry({.id = 10,
              .date = day(-2),
              .minutes = 10,
              .description = "meeting notes",
              .importance = 5,
              .note = "MEET again"});
    AddEntry({.id = 11,
              .date = day(-2),
              .minutes = 20,
              .description = "Plan",
              .importance = 1,
              .note = "a meeting"});
    // Importance 1 comes before 5, and equal ones go by ID, so this day lists as 11, 12, 10.
    AddEntry({.id = 12, .date = day(-2), .minutes = 25, .description = "Review", .importance = 1});
    AddRoleLink(1, 2, 1);
    AddRoleLink(2, 3, 1);
    AddRoleLink(3, 1, 2);  // the reserved primary role, then a further role
    AddRoleLink(4, 3, 2);
    AddRoleLink(5, 4, 4);
    AddRoleLink(6, 2, 5);
    AddRoleLink(9, 2, 10);
    AddRoleLink(8, 4, 10);  // the link of the lower ID is the primary role, whatever the rows say
    // The window links the reserved role to an entry without roles.
    for (int entry : {3, 6, 7, 8, 9, 11, 12}) AddRoleLink(10 + entry, 1, entry);
    // Each counter holds the highest ID used above. The loop's links take 10 + entry, from 13 to
    // 22, clear of the links 1 to 9, hence 22 for RoleTime; the next entry gets ID 13.
    ExecSql(
        "INSERT INTO Autonumber (TableName, LastID) VALUES ('TimeRegister', 12), ('RoleTime', 22), "
        "('Role', 4), ('People', 3), ('Category', 3), ('Subcategory', 3)");
}

QList<QStringList> CliFixture::CsvRecords(const QByteArray& csv) {
    QBuffer buffer;
    // QBuffer takes new data just while it is closed, so this comes before open.
    buffer.setData(csv);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    QList<QStringList> records;
    QStringList fields;
    CsvReader::Result result;
    while ((result = reader.Next(fields)) == CsvReader::Record) records << fields;
    // The loop stops at the end of the text and at a malformed record alike; this tells them
    // apart. The records read up to then are returned in both cases.
    EXPECT_EQ(result, CsvReader::End) << reader.ErrorText().toStdString();
    return records;
}
