// Start-up on database files it cannot use: one message that says what is wrong, no crash, no
// wait beyond the busy timeout, and the file exactly as it was.
#include "app/CMainApp.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "resources/StringTable.h"
#include "tests/reliability/CLockHolder.h"
#include "tests/reliability/FileChecks.h"
#include "tests/reliability/ReliabilityFixture.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

const char* const kNotOurs = "The file %1 is not a Kairova database.";
const char* const kDamaged = "The database %1 is damaged and cannot be used.";
const char* const kReadOnly = "The database %1 is read-only: changes cannot be saved.";
const char* const kInUse = "The database %1 is in use by another program.";
const char* const kCannotCreate = "Cannot create the database %1.";

// What a failed New and a failed Delete say.
const QStringList kSaveFailed = {QStringLiteral("Qelbra: Error when accessing database."),
                                 QStringLiteral("Time Register: opened again")};
const QStringList kDeleteFailed = {QStringLiteral("Attention: Delete this item! Are you sure?"),
                                   QStringLiteral("Warning: Error when accessing database.")};

// Entries of the current week (Sunday 11 to Saturday 17 January 2004) in the filled database.
const QString kWeekCount =
    QStringLiteral("SELECT count(*) FROM TimeRegister WHERE OccurTime BETWEEN '2004-01-11' AND '2004-01-17'");

class StartupFiles : public ReliabilityFixture {
protected:
    // The first paint of the started program lists the current week, showing no message.
    void ExpectFirstPaintLists(CMainApp& app) {
        CScriptedPrompts none;
        CMainFrame& frame = *app.MainFrame();
        frame.grab();
        QApplication::processEvents();
        EXPECT_FALSE(ListDirty);
        EXPECT_EQ(QString::number(frame.View()->Model()->rowCount()),
                  QueryOn(DataFolderDatabase(), kWeekCount));
        EXPECT_GT(frame.View()->Model()->rowCount(), 0);
    }

    // Start-up on a database file holding `bytes` is refused with one of the `messages` (%1 the
    // path), and the file and its folder stay as they were.
    void ExpectRefused(const QByteArray& bytes, const QStringList& messages, const std::string& name) {
        WriteFile(DataFolderDatabase(), bytes);
        const QByteArray digest = FileDigest(DataFolderDatabase());
        const QStringList entries = FolderEntries(DataFolder());
        {
            CScriptedPrompts prompts;
            prompts.AnswerMessage(AnswerOk);
            CMainApp app(ProgramFolder());
            EXPECT_FALSE(app.InitInstance()) << name;
            EXPECT_EQ(app.MainFrame(), nullptr) << name;
            ASSERT_EQ(prompts.MessageTexts().size(), 1) << name;
            EXPECT_TRUE(messages.contains(prompts.MessageTexts()[0].replace(AppDatabase.Path(), "%1")))
                << name << ": " << prompts.MessageTexts()[0].toStdString();
        }
        EXPECT_EQ(FileDigest(DataFolderDatabase()), digest) << name;
        EXPECT_EQ(FolderEntries(DataFolder()), entries) << name;
    }
};

TEST_F(StartupFiles, FilesThatAreNoUsableDatabaseAreRefusedAndLeftAsTheyAre) {
    const QString realPath = m_env.Dir() + QStringLiteral("/real.cdb");
    MakeFilledDatabase(realPath, 120);
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    auto changed = [&](const char* sql) {
        const QString path = m_env.Dir() + QStringLiteral("/changed.cdb");
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(realPath, path));
        EXPECT_TRUE(ExecOn(path, sql)) << sql;
        return Bytes(path);
    };
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"random bytes", noise, kNotOurs},
        {"a table missing", changed("DROP TABLE RoleTime"), kDamaged},
        {"another program's database",
         changed("DROP TABLE RoleTime; DROP TABLE TimeRegister; DROP TABLE Autonumber; DROP TABLE Role; "
                 "DROP TABLE People; DROP TABLE Subcategory; DROP TABLE Category; PRAGMA user_version = 0; "
                 "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT); VACUUM"),
         kNotOurs},
    };
    for (const auto& c : cases) ExpectRefused(c.bytes, {QString::fromLatin1(c.message)}, c.name);
}

// A real database cut short anywhere, the last byte included. Cut inside its 100-byte header it
// may not even read as a database; past that it is damaged. The long run cuts it every 37 bytes.
TEST_F(StartupFiles, EveryCutOfARealDatabaseIsRefused) {
    const QString realPath = m_env.Dir() + QStringLiteral("/real.cdb");
    MakeFilledDatabase(realPath, 300);
    const QByteArray real = Bytes(realPath);
    ASSERT_GT(real.size(), 8 * 4096);
    QList<qsizetype> cuts = {1, 60, 4096, real.size() / 2, real.size() - 4096, real.size() - 1};
    for (qsizetype cut = 1; LongVariant() && cut < real.size(); cut += 37) cuts << cut;
    for (const qsizetype cut : cuts) {
        const std::string name = "cut at " + std::to_string(cut);
        if (cut < 100)
            ExpectRefused(real.left(cut), {QString::fromLatin1(kNotOurs), QString::fromLatin1(kDamaged)},
                          name);
        else
            ExpectRefused(real.left(cut), {QString::fromLatin1(kDamaged)}, name);
        if (HasFailure())
            break;
    }
}

// Running as root, permission bits stop nothing; the file access override is dropped first.
TEST_F(StartupFiles, ReadOnlyFileOrFolderIsListedButNeverWritten) {
    if (!DropFileAccessOverride())
        GTEST_SKIP() << "the capabilities that override file permissions cannot be dropped here";
    const QString path = DataFolderDatabase();
    const struct {
        const char* name;
        QString target;
        mode_t mode;
    } cases[] = {
        {"read-only file", path, 0444},
        {"read-only folder", DataFolder(), 0555},
    };
    for (const auto& c : cases) {
        MakeFilledDatabase(path, 120);
        ASSERT_EQ(chmod(QFile::encodeName(c.target).constData(), c.mode), 0);
        QFile probe(c.target == path ? path : DataFolder() + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            probe.close();
            GTEST_SKIP() << "permission bits do not stop this process from writing";
        }
        const QByteArray digest = FileDigest(path);
        {
            CMainApp app(ProgramFolder());
            ASSERT_TRUE(Start(app, QString::fromLatin1(kReadOnly))) << c.name;
            ExpectFirstPaintLists(app);
            CMainView& view = *app.MainFrame()->View();
            AppSettings.silent = false;
            EXPECT_EQ(NewEntryThrough(view, QStringLiteral("Plan")), kSaveFailed) << c.name;
            EXPECT_EQ(DeleteFirstThrough(view), kDeleteFailed) << c.name;
        }
        EXPECT_EQ(FileDigest(path), digest) << c.name;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal"))) << c.name;
        ASSERT_EQ(chmod(QFile::encodeName(DataFolder()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(DataFolder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(DataFolder()));
    }

    // No database yet, and none can be made.
    ASSERT_EQ(chmod(QFile::encodeName(DataFolder()).constData(), 0555), 0);
    {
        CMainApp app(ProgramFolder());
        EXPECT_FALSE(Start(app, QString::fromLatin1(kCannotCreate)));
    }
    EXPECT_EQ(FolderEntries(DataFolder()), QStringList());
    chmod(QFile::encodeName(DataFolder()).constData(), 0755);
}

// Another program's write transaction: an exclusive one stops even reading, so the start is
// refused; a reserved one lets the program start and list, and only its changes wait and fail.
// Each call returns while the other program still holds its lock: it waited no longer than the
// busy timeout.
TEST_F(StartupFiles, DatabaseLockedByAnotherProgram) {
    const QString path = DataFolderDatabase();
    MakeFilledDatabase(path, 120);
    const QByteArray digest = FileDigest(path);
    {
        CLockHolder holder(path, CLockHolder::Mode::Exclusive);
        ASSERT_TRUE(holder.IsLocked());
        CMainApp app(ProgramFolder());
        EXPECT_FALSE(Start(app, QString::fromLatin1(kInUse)));
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_TRUE(holder.StillHolds());
    }
    EXPECT_EQ(FileDigest(path), digest);
    {
        CLockHolder holder(path, CLockHolder::Mode::Immediate);
        ASSERT_TRUE(holder.IsLocked());
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
        ExpectFirstPaintLists(app);
        CMainView& view = *app.MainFrame()->View();
        AppSettings.silent = false;
        EXPECT_EQ(NewEntryThrough(view, QStringLiteral("Plan")), kSaveFailed);
        EXPECT_TRUE(holder.StillHolds());
        EXPECT_EQ(FileDigest(path), digest);

        // Once the other program is done, the same connection writes.
        holder.Release();
        EXPECT_EQ(NewEntryThrough(view, QStringLiteral("Plan")), QStringList());
    }
    EXPECT_EQ(QueryOn(path, QStringLiteral("SELECT count(*) FROM TimeRegister WHERE Description = 'Plan'")),
              "1");
    ExpectSound(path);
}

// Counters left behind the IDs of their tables (here by another program) would make every save
// collide with a row already there, run after run. The start raises them and the saves work; a
// later start on the mended file leaves it as it is.
TEST_F(StartupFiles, CountersBehindTheirTablesAreRaisedAndSavesWork) {
    const QString path = DataFolderDatabase();
    MakeFilledDatabase(path, 120);
    ASSERT_TRUE(ExecOn(path, "UPDATE Autonumber SET LastID = 5"));
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
        AppSettings.silent = false;
        EXPECT_EQ(NewEntryThrough(*app.MainFrame()->View(), QStringLiteral("Plan")), QStringList());
    }
    EXPECT_EQ(QueryOn(path, QStringLiteral("SELECT ID FROM TimeRegister WHERE Description = 'Plan'")), "122");
    ExpectSound(path);
    const QByteArray digest = FileDigest(path);
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
    }
    EXPECT_EQ(FileDigest(path), digest);
}

// Something of the user's holds the name of the day's copy: the first change says that no copy
// could be made, once in the run, and every change is saved all the same.
TEST_F(StartupFiles, ADailyCopyThatCannotBeMadeIsToldOnce) {
    const QString path = DataFolderDatabase();
    MakeFilledDatabase(path, 120);
    const QString copy = DataFolder() + QStringLiteral("/Kairova-2004-01-14.cdb");
    ASSERT_TRUE(QDir().mkdir(copy));
    {
        CMainApp app(ProgramFolder());
        ASSERT_TRUE(Start(app));
        CMainView& view = *app.MainFrame()->View();
        EXPECT_EQ(
            NewEntryThrough(view, QStringLiteral("Plan")),
            QStringList(AppTitle() +
                        QStringLiteral(": Today's copy of the database could not be made as %1; Kairova goes "
                                       "on without it.")
                            .arg(copy)));
        EXPECT_EQ(NewEntryThrough(view, QStringLiteral("Plan")), QStringList());
    }
    EXPECT_EQ(QueryOn(path, QStringLiteral("SELECT count(*) FROM TimeRegister WHERE Description = 'Plan'")),
              "2");
    EXPECT_TRUE(QFileInfo(copy).isDir());
    EXPECT_EQ(QDir(copy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

}  // namespace
