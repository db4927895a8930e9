/*
 * Starts the program in a temporary home and checks what a start leaves behind: the database file,
 * its lock, the loaded counters and options, and the window's place and size. A test builds a
 * CMainApp on a program folder, runs InitInstance, mostly through the fixture's Start, and then
 * looks at shared state such as AppDatabase, LastIds, AppSettings and ListDirty. Leaving the scope
 * of a CMainApp ends that run, so inner blocks separate one start from the next, while files and
 * settings carry over between them. Several tests read or alter the database directly through
 * SQLite, between runs of the program.
 */
#include "app/CMainApp.h"
#include "app/WindowPlacement.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "app/settings/CRegistryKey.h"
#include "app/shell/CSplashWnd.h"
#include "data/CAdoConnection.h"
#include "data/Identifiers.h"
#include "data/Schema.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class MainAppTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(ProgramFolder())); }
    // The CMainApp objects are locals of the test bodies, so they are gone by now. A window still
    // listed here has outlived its program and would leak into the next test.
    void TearDown() override { EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()); }

    QString ProgramFolder() const { return m_env.Dir() + QStringLiteral("/bin"); }
    // Asks for the standard location on each call instead of keeping it, so the answer follows
    // whichever TestEnv is in force at that moment.
    static QString DataFolderDatabase() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/Kairova/Kairova.cdb");
    }
    // A file that cannot be opened reads as an empty array, the same as a file of zero length.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Makes the missing folders first, and opening with WriteOnly cuts an existing file to
    // nothing, so afterwards the file holds exactly these bytes.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Runs one start-up; a refused start must explain itself in exactly one message.
    bool Start(CMainApp& app, const QString& expectedMessage = QString()) {
        CScriptedPrompts prompts;
        // An answer is queued only when a refusal is expected; a start that should succeed has
        // none prepared.
        if (!expectedMessage.isEmpty())
            prompts.AnswerMessage(AnswerOk);
        const bool started = app.InitInstance();
        // The path is put into the message only now, because InitInstance is what decides on the
        // database and sets AppDatabase.
        if (!expectedMessage.isEmpty()) {
            EXPECT_EQ(prompts.MessageTexts(), QStringList(expectedMessage.arg(AppDatabase.Path())));
        }
        return started;
    }
    // Returns the first column of every row, joined with commas. The file is opened read-only, so
    // a query neither creates nor changes it. If opening or preparing fails, the result is an
    // empty string.
    static QString Query(const QString& path, const char* sql) {
        sqlite3* db = nullptr;
        QStringList rows;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        // The statement has to go before the connection: sqlite3_close refuses to close while a
        // statement is still open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows.join(u',');
    }

    // As a member it exists before SetUp, which already makes a folder inside it, and lasts until
    // after TearDown.
    TestEnv m_env;
};

TEST_F(MainAppTest, FirstStartMakesTheDatabaseAndTheSecondLeavesItAlone) {
    QByteArray made;
    {
        // The block ends the program before the file is queried and its bytes are taken, so that
        // nothing is still being written.
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
        EXPECT_EQ(AppDatabase.Path(), DataFolderDatabase());
        ASSERT_NE(app.MainFrame(), nullptr);
        EXPECT_TRUE(app.MainFrame()->isVisible());
        EXPECT_FALSE(ListDirty);  // dirty at the start, built as the window opened
        EXPECT_EQ(CurrentMode, WorkingMode::TimeRegister);
        EXPECT_EQ(LastIds.role, 1);
        EXPECT_EQ(LastIds.timeRegister, 0);
    }
    const QString path = DataFolderDatabase();
    EXPECT_EQ(Query(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              "Autonumber,Category,EntryTotals,People,Role,RoleTime,Subcategory,TimeRegister");
    // The four tables each hold an identical first row (1, '~', 1). UNION ALL keeps all four; a
    // plain UNION would fold them into one and the count would be 1. The Parent condition belongs
    // to the Subcategory part alone.
    EXPECT_EQ(
        Query(path,
              "SELECT count(*) FROM (SELECT ID, Name, Priority FROM Role UNION ALL SELECT ID, Name, Priority "
              "FROM People UNION ALL SELECT ID, Name, Priority FROM Category UNION ALL SELECT ID, Name, "
              "Priority FROM Subcategory WHERE Parent = 1) WHERE ID = 1 AND Name = '~' AND Priority = 1"),
        "4");
    // No counter row exists yet although LastIds.role was 1 above, so the counters do not depend
    // on a row being there.
    EXPECT_EQ(Query(path, "SELECT count(*) FROM Autonumber"), "0");
    made = Bytes(path);
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
        EXPECT_EQ(AppDatabase.Path(), path);
    }
    // Compares byte for byte, so even a rewrite with the same records would show.
    EXPECT_EQ(Bytes(path), made);
    EXPECT_FALSE(QFileInfo::exists(CMainApp::LockPath(path)));  // released at the end
}

// A file of the first format is brought up to date at the start, a progress saying so shown while
// that runs; a start on a file up to date shows none.
TEST_F(MainAppTest, AnOlderFileIsBroughtUpToDateWithItsProgressShown) {
    const QString path = DataFolderDatabase();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    MakeFormat1File(path);
    // AddEntry is given no path. Pointing AppDatabase at the old file first makes the entry land
    // there.
    AppDatabase.SetPath(path);
    // Today's date puts the entry into the period the list opens with, which the row count of 1
    // below relies on.
    AddEntry({.id = 1, .date = QDate::currentDate().toString(Qt::ISODate), .minutes = 45});
    {
        // InitInstance is called directly here because Start keeps its prompts to itself, and this
        // test has to look at them afterwards.
        CScriptedPrompts prompts;
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(prompts.Prompts().size(), 1);
        EXPECT_EQ(prompts.Prompts()[0].kind, CScriptedPrompts::Kind::Progress);
        EXPECT_EQ(prompts.Prompts()[0].text, "Bringing the database up to date...");
        EXPECT_EQ(prompts.Prompts()[0].caption, "Kairova");
        EXPECT_GE(prompts.ProgressReports(), 2);
        EXPECT_EQ(app.MainFrame()->View()->List()->model()->rowCount(), 1);
    }
    EXPECT_EQ(Query(path, "PRAGMA user_version"), "2");
    // The single entry of 45 minutes must be found in the totals, so the update also has to count
    // entries that were there before it.
    EXPECT_EQ(Query(path, "SELECT Minutes FROM EntryTotals WHERE Kind = 1"), "45");
    CScriptedPrompts prompts;
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(prompts.Prompts().isEmpty());
}

TEST_F(MainAppTest, StartLoadsTheCountersAndOptions) {
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
    }
    // Writes the counters behind the program's back, between two runs, so the second start can
    // know them only from the file.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DataFolderDatabase()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "INSERT INTO Autonumber VALUES('Role', 8), ('Subcategory', 12)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    CRegistryKey("Software/Velmorand/Kairova", true).WriteDword("MaxGraphItems", 9);
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(Start(app));
    EXPECT_EQ(LastIds.role, 8);
    EXPECT_EQ(LastIds.subcategory, 12);
    // People was given no Autonumber row. Its counter comes out as 1, the ID of the one record a
    // new database holds in that table.
    EXPECT_EQ(LastIds.people, 1);
    EXPECT_EQ(AppSettings.maxGraphItems, 9);
}

// The first screen is the frame with its list filled; the splash and the program's icon follow
// right after that paint.
TEST_F(MainAppTest, SplashAndIconComeRightAfterTheListIsPainted) {
    // The icon belongs to the process, so one set by an earlier test would make the later checks
    // pass by themselves.
    QGuiApplication::setWindowIcon(QIcon());
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(Start(app));
    // Neither is there yet when InitInstance returns. They arrive while qWaitFor below runs the
    // event loop.
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(QGuiApplication::windowIcon().isNull());
    ASSERT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() != nullptr; }));
    EXPECT_FALSE(ListDirty);
    EXPECT_EQ(CSplashWnd::Current()->parentWidget(), app.MainFrame());
    EXPECT_TRUE(CSplashWnd::Current()->isVisible());
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    CSplashWnd::Current()->HideSplashScreen();
}

TEST_F(MainAppTest, WhereTheDatabaseIsLookedFor) {
    // The values index the paths array below, so both have to keep the same order.
    enum Place { DataFolder, Beside, Top, HomeTop };
    const struct {
        const char* name;
        bool fileBeside;
        const char* topDir;  // nullptr: no TopDir value
        Place expected;
    } cases[] = {
        {"nothing anywhere", false, nullptr, DataFolder},
        {"a file beside the program wins", true, nullptr, Beside},
        {"TopDir names the top folder", false, "top", Top},
        {"beside wins over TopDir", true, "top", Beside},
        {"an empty TopDir is no folder", false, "", DataFolder},
        {"a relative TopDir is taken from home", false, "top", HomeTop},
    };
    for (const auto& c : cases) {
        // Hides nothing of the fixture's own environment but takes its place for this case, so no
        // file or TopDir value from the previous case is found. The paths below are worked out
        // after it for that reason.
        TestEnv env;  // a fresh home for each case
        const QString program = env.Dir() + QStringLiteral("/bin");
        const QString paths[] = {DataFolderDatabase(), program + QStringLiteral("/Kairova.cdb"),
                                 env.Dir() + QStringLiteral("/top/Kairova/Kairova.cdb"),
                                 env.Dir() + QStringLiteral("/home/top/Kairova/Kairova.cdb")};
        if (c.fileBeside) {
            ASSERT_EQ(CreateDatabase(paths[Beside]), DatabaseState::Created);
        }
        // A nullptr writes no value at all, while "" writes an empty one; the table has a case for
        // each.
        if (c.topDir) {
            const QString topDir = QString::fromLatin1(c.topDir);
            // Only the Top case stores an absolute folder. Otherwise the text goes in as it
            // stands: "top" is then looked for below the home folder, giving
            // home/top/Kairova/Kairova.cdb.
            CRegistryKey("PMail/Attachments", true)
                .WriteString("TopDir", c.expected == Top ? env.Dir() + u'/' + topDir : topDir);
        }
        CMainApp app(program);
        EXPECT_TRUE(Start(app)) << c.name;
        EXPECT_EQ(AppDatabase.Path(), paths[c.expected]) << c.name;
        // Holds for the places where no file was made beforehand too, so the start must create the
        // missing folders along with the database.
        EXPECT_TRUE(QFileInfo::exists(paths[c.expected])) << c.name;
    }
}

TEST_F(MainAppTest, SecondProgramOnTheSameDatabaseIsRefused) {
    CMainApp first(ProgramFolder());
    ASSERT_TRUE(Start(first));
    {
        CMainApp second(ProgramFolder());
        EXPECT_FALSE(Start(second, "Kairova is already running with the database %1."));
        EXPECT_EQ(second.MainFrame(), nullptr);
    }
    // The refused second program has been destroyed by now. A third one must still be refused,
    // which shows that the end of a refused start does not release the first program's lock.
    CMainApp third(ProgramFolder());
    EXPECT_FALSE(Start(third, "Kairova is already running with the database %1."));
}

// A second start that reaches the running program's database through a link to it is refused,
// whichever of the two paths came first.
TEST_F(MainAppTest, EveryPathToOneDatabaseMeetsTheSameLock) {
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
    }
    const QString linked = m_env.Dir() + QStringLiteral("/linked");
    ASSERT_TRUE(QDir().mkpath(linked));
    ASSERT_TRUE(QFile::link(DataFolderDatabase(), linked + QStringLiteral("/Kairova.cdb")));
    // Both orders are tried, since a lock named after the path as given could not match between
    // the link and the real file. Both programs end with each pass, so the next begins unlocked.
    const QString folders[][2] = {{ProgramFolder(), linked}, {linked, ProgramFolder()}};
    for (const auto& [firstFolder, secondFolder] : folders) {
        CMainApp first(firstFolder);
        ASSERT_TRUE(Start(first));
        CMainApp second(secondFolder);
        EXPECT_FALSE(Start(second, "Kairova is already running with the database %1."));
        EXPECT_EQ(second.MainFrame(), nullptr);
    }
}

// A link planted where the lock goes is not followed: the start is refused, and the file it
// points to (or its absence) stays as it was.
TEST_F(MainAppTest, ALinkInPlaceOfTheLockRefusesTheStart) {
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
    }
    // The first run has ended and removed its lock, which leaves the name free for the link;
    // QFile::link fails where a file already exists.
    const QString lock = CMainApp::LockPath(DataFolderDatabase());
    const QString target = m_env.Dir() + QStringLiteral("/home/notes.txt");
    // The second pass leaves the link dangling, and following it would create the target.
    for (const bool targetExists : {true, false}) {
        QFile::remove(target);
        if (targetExists)
            WriteFile(target, "mine\n");
        ASSERT_TRUE(QFile::link(target, lock));
        CMainApp app(ProgramFolder());
        // The two-argument arg() fills both places in one pass: %2 becomes the lock path and %1 is
        // replaced by the text "%1", which Start later fills with the database path.
        EXPECT_FALSE(
            Start(app, QStringLiteral("Kairova cannot lock the database %1 (the lock file %2 cannot be "
                                      "used) and does not start.")
                           .arg(QStringLiteral("%1"), lock)));
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_TRUE(QFileInfo(lock).isSymLink());
        EXPECT_EQ(QFileInfo::exists(target), targetExists);
        if (targetExists) {
            EXPECT_EQ(Bytes(target), "mine\n");
        }
        // Removes the link and not its target, so that the next pass can plant a new one.
        ASSERT_TRUE(QFile::remove(lock));
    }
}

TEST_F(MainAppTest, FilesItCannotUseAreRefusedAndLeftAsTheyAre) {
    QByteArray otherVersion;
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DataFolderDatabase()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Format 2 is the one a start brings files up to, so 3 stands for a later one. Everything else
    // in the file stays a valid database.
    sqlite3_exec(db, "PRAGMA user_version = 3", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    otherVersion = Bytes(DataFolderDatabase());

    // The SQLite case gives its length of 16 explicitly, because the text includes a zero byte at
    // which the constructor would otherwise stop, and is then padded with zeros to 4096 bytes.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"zero length", QByteArray(), "The file %1 is not a Kairova database."},
        {"a text file", QByteArray("Dear diary,\n"), "The file %1 is not a Kairova database."},
        {"another program's database", QByteArray("SQLite format 3\0", 16) + QByteArray(4096 - 16, '\0'),
         "The file %1 is not a Kairova database."},
        {"a newer format", otherVersion, "The database %1 was made by another version of Kairova."},
    };
    for (const auto& c : cases) {
        WriteFile(DataFolderDatabase(), c.bytes);
        CMainApp app(ProgramFolder());
        EXPECT_FALSE(Start(app, QString::fromLatin1(c.message))) << c.name;
        EXPECT_EQ(app.MainFrame(), nullptr) << c.name;
        EXPECT_EQ(Bytes(DataFolderDatabase()), c.bytes) << c.name;
    }
}

}  // namespace

namespace {

// The stored geometry of a window closed on a second screen, right of the first, that is no
// longer there: Qt's own format (version 3), as the settings keep it.
QByteArray GeometryOnAGoneScreen(const QRect& first) {
    // Starts 200 pixels beyond the last column of the first screen: with a screen from 0 to 1599
    // the window's left edge is at 1799, wholly outside it.
    const QRect onSecond(first.right() + 200, first.top() + 100, 500, 600);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream version fixes how the rectangles are encoded, whatever Qt runs the test, and the
    // casts below fix the width of each number.
    stream.setVersion(QDataStream::Qt_4_0);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << onSecond << onSecond << qint32(1) << quint8(0)
           << quint8(0) << qint32(first.width()) << onSecond;
    return bytes;
}

}  // namespace

TEST(WindowPlacement, FirstSizeIsAShareOfTheScreenWithinBounds) {
    struct Case {
        QRect available;
        QSize size;
    };
    // The sizes fit two fifths of the width and four fifths of the height, then the bounds. 1600 x
    // 1000 gives 640 x 800; 3840 x 2160 would give 1536 x 1728 and is cut to 960 x 1200; 1024 wide
    // would give 409 and is raised to 480. The screen itself has the last word, as in the 400 x
    // 300 case.
    const Case cases[] = {
        {QRect(0, 0, 1600, 1000), QSize(640, 800)},   // a common desktop
        {QRect(0, 32, 1920, 1048), QSize(768, 838)},  // below a panel
        {QRect(0, 0, 3840, 2160), QSize(960, 1200)},  // no wider than the list needs
        {QRect(0, 0, 1024, 600), QSize(480, 480)},    // a small screen: the least that reads well
        {QRect(0, 0, 400, 300), QSize(400, 300)},     // never beyond the screen
    };
    for (const Case& c : cases) EXPECT_EQ(FirstWindowSize(c.available), c.size) << c.available.width();
}

// A week of entries, five each working day and some at the weekend, is in view without scrolling.
TEST_F(MainAppTest, FirstStartOpensAWindowThatShowsAWeekInTheMiddleOfItsScreen) {
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(Start(app));
    CMainFrame& frame = *app.MainFrame();
    const QRect available = frame.screen()->availableGeometry();
    // The intersection equals the frame only if the whole frame, borders included, lies within the
    // available area.
    EXPECT_EQ(available.intersected(frame.frameGeometry()), frame.frameGeometry());
    EXPECT_EQ(frame.size(), FirstWindowSize(available));
    EXPECT_LE((frame.frameGeometry().center() - available.center()).manhattanLength(), 4);
    CRecordListCtrl& list = *frame.View()->List();
    // Integer division counts whole rows only. Five entries on each of five working days make 25,
    // which leaves 10 of the 35 for the weekend and other rows.
    EXPECT_GE(list.viewport()->height() / list.verticalHeader()->defaultSectionSize(), 35);
    frame.close();
}

TEST_F(MainAppTest, WindowOpensAgainWhereAndAsItWasClosed) {
    for (const bool maximised : {false, true}) {
        QRect normal;
        {
            CMainApp app(ProgramFolder());
            ASSERT_TRUE(Start(app));
            CMainFrame& frame = *app.MainFrame();
            frame.setGeometry(QRect(40, 60, 520, 610));
            if (maximised)
                frame.showMaximized();
            // Lets the window system's changes arrive before the geometry is read; maximising in
            // particular may not be complete when showMaximized returns.
            QApplication::processEvents();
            // For a maximised window this is the place it would return to, which has to survive
            // the restart along with the maximised state.
            normal = frame.normalGeometry();
            frame.close();
        }
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
        CMainFrame& frame = *app.MainFrame();
        EXPECT_EQ(frame.isMaximized(), maximised);
        EXPECT_EQ(frame.normalGeometry(), normal) << "maximised " << maximised;
        if (!maximised) {
            EXPECT_EQ(frame.geometry(), QRect(40, 60, 520, 610));
        }
        frame.close();
    }
}

TEST_F(MainAppTest, WindowLastOnAScreenThatIsGoneOpensOnAPresentOne) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The geometry is stored as Base64 text, since the value is written as a string.
    CRegistryKey(kSettingsKey + "/MainWindow", true)
        .WriteString("Geometry", QString::fromLatin1(GeometryOnAGoneScreen(available).toBase64()));
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(Start(app));
    CMainFrame& frame = *app.MainFrame();
    // Moving the window is not enough: all of it must be on the present screen, and the size check
    // below rules out shrinking it to get there.
    EXPECT_EQ(available.intersected(frame.geometry()), frame.geometry());
    EXPECT_EQ(frame.size(), QSize(500, 600));  // the size it had
    frame.close();
}
