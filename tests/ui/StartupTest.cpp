#include "app/CMainApp.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/Schema.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CModeBar.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Startup = MainViewFixture;

// The Time Register of the current week is built as the window opens, before anything of it is
// painted, so that its first paint shows the rows.
TEST_F(Startup, FirstPaintListsTheCurrentWeek) {
    const QString path = m_env.Dir() + "/data/Kairova/Kairova.cdb";
    ASSERT_EQ(CreateDatabase(path), DatabaseState::Created);
    AppDatabase.SetPath(path);
    AddEntry({.id = 2, .date = "2004-01-11", .minutes = 90});
    AddEntry({.id = 3, .date = "2004-01-17", .minutes = 45});
    AddEntry({.id = 4, .date = "2004-01-18", .minutes = 30});
    AppDatabase.SetPath(QString());

    CMainApp application;
    ASSERT_TRUE(application.InitInstance());
    CMainFrame& frame = *application.MainFrame();
    EXPECT_EQ(AppDatabase.Path(), path);
    EXPECT_FALSE(ListDirty);
    EXPECT_EQ(frame.View()->CountLabel()->text(), "Total: 2 Items");
    EXPECT_EQ(frame.View()->DurationLabel()->text(), "2:15");
    EXPECT_EQ(frame.ModeBar()->ShownText(0), "Time Register");
    EXPECT_EQ(frame.ModeBar()->ShownText(1), "Current week");
    frame.grab();
    QApplication::processEvents();
    EXPECT_EQ(frame.View()->CountLabel()->text(), "Total: 2 Items");
    frame.close();
}

namespace {

// The real program started in `home` with nothing there yet; it reports its first paint and then
// keeps its window open.
void StartProgram(QProcess& process, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("HOME"), home + QStringLiteral("/home"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("KAIROVA_STARTUP_PROBE"), QStringLiteral("open"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KAIROVA_PROGRAM), {});
}

}  // namespace

// Two first starts at the same moment: the one that holds the lock makes the database and opens
// its window, the other says that Kairova is running. A refused start waits at its message,
// which no one answers here; both programs are ended after each try.
TEST(StartupProcesses, TwoFirstStartsAtOnceOpenOneWindow) {
    const QByteArray painted = "kairova: list painted";
    const QByteArray running = "is already running with the database";
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTemporaryDir home;
        QProcess programs[2];
        for (QProcess& program : programs) StartProgram(program, home.path());
        QByteArray said[2];
        auto bothSaid = [&] {
            for (int i = 0; i < 2; ++i) said[i] += programs[i].readAllStandardError();
            // Both the paint and a refusal are reported on a line of their own beginning so.
            return said[0].contains("kairova: ") && said[1].contains("kairova: ");
        };
        const bool answered = QTest::qWaitFor(bothSaid, 60000);
        for (QProcess& program : programs) {
            program.terminate();
            program.waitForFinished(10000);
        }
        ASSERT_TRUE(answered) << attempt << ": " << said[0].toStdString() << said[1].toStdString();
        const int windows = int(said[0].contains(painted)) + int(said[1].contains(painted));
        EXPECT_EQ(windows, 1) << attempt << ": " << said[0].toStdString() << said[1].toStdString();
        EXPECT_TRUE(said[0].contains(running) || said[1].contains(running))
            << attempt << ": " << said[0].toStdString() << said[1].toStdString();
        if (HasFailure())
            break;
    }
}

// A file whose first list cannot be read (here a column of TimeRegister has another name, which
// the start-up check does not look at) still opens the window; the message comes once the window
// is up, and the program carries on after it.
TEST_F(Startup, FirstListThatCannotBeReadIsToldOnceTheWindowIsUp) {
    const QString path = m_env.Dir() + "/data/Kairova/Kairova.cdb";
    ASSERT_EQ(CreateDatabase(path), DatabaseState::Created);
    AppDatabase.SetPath(path);
    ExecSql("ALTER TABLE TimeRegister RENAME COLUMN Status TO Lost");
    AppDatabase.SetPath(QString());

    CScriptedPrompts prompts;
    prompts.AnswerMessage(AnswerOk);
    CMainApp application;
    ASSERT_TRUE(application.InitInstance());
    CMainFrame& frame = *application.MainFrame();
    EXPECT_TRUE(prompts.MessageTexts().isEmpty()) << "no message inside the window's show";
    QApplication::processEvents();
    EXPECT_EQ(prompts.MessageTexts(), QStringList{"Error when accessing database."});
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.View()->Model()->rowCount(), 0);
    frame.grab();
    frame.close();
}
