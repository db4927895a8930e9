#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CBackup.h"
#include "platform/core/Clock.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct BackupTest : ::testing::Test {
    void SetUp() override {
        env.MakeDatabase();
        AppDatabase.SetDailyCopyFailedHandler([this](const QString& copyPath) { told << copyPath; });
    }
    void TearDown() override {
        Clock::ResetNow();
        AppDatabase.EnableDailyBackup(false);
        AppDatabase.SetDailyCopyFailedHandler({});
    }

    // A run as the program makes it: the copy begun in the background (when `startFirst`), one
    // change, the older copies pruned after it by the time the run ends.
    void ChangeOn(const QDate& day, int roleId, bool startFirst = true) {
        Clock::SetNow(QDateTime(day, QTime(9, 30)));
        AppDatabase.EnableDailyBackup(true);
        if (startFirst)
            AppDatabase.StartDailyCopy();
        CAdoRecordset rs(AppDatabase);
        ASSERT_TRUE(rs.Open(QStringLiteral("INSERT INTO Role(ID,Name,Priority) VALUES(%1,?,1)").arg(roleId),
                            {QStringLiteral("Role %1").arg(roleId)}));
        rs.Close();
        AppDatabase.Close();
    }
    // Some megabytes of people, so that a copy takes a while.
    static void FillPeople() {
        CAdoRecordset rs(AppDatabase);
        ASSERT_TRUE(
            rs.Open("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 2001) "
                    "INSERT INTO People(ID,Name,Priority,Note) SELECT i, 'Person ' || i, 1, "
                    "hex(randomblob(1500)) FROM n"));
    }

    TestEnv env;
    QStringList told;
};

// What a user may keep beside the database under a copy's name.
enum class Planted { File, Folder, Link };

void Plant(const QString& path, Planted kind, const QString& linkTarget) {
    if (kind == Planted::Folder) {
        ASSERT_TRUE(QDir().mkdir(path));
    } else if (kind == Planted::Link) {
        ASSERT_TRUE(QFile::link(linkTarget, path));
    } else {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine\n");
    }
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

bool IsKind(const QFileInfo& info, Planted kind) {
    switch (kind) {
        case Planted::Folder:
            return info.isDir() && !info.isSymLink();
        case Planted::Link:
            return info.isSymLink();
        case Planted::File:
            break;
    }
    return info.isFile() && !info.isSymLink() && Contents(info.filePath()) == "mine\n";
}

}  // namespace

TEST_F(BackupTest, FirstChangeOfARunKeepsTheStateBeforeIt) {
    const QDate day(2026, 12, 22);
    Clock::SetNow(QDateTime(day, QTime(8, 0)));
    AppDatabase.EnableDailyBackup(true);
    CAdoRecordset rs(AppDatabase);
    ASSERT_TRUE(rs.Open("SELECT * FROM Role"));  // reading makes no copy
    rs.Close();
    EXPECT_FALSE(QFileInfo::exists(CBackup::CopyPath(env.DatabasePath(), day)));

    ChangeOn(day, 2, false);
    ChangeOn(day, 3);  // a later run of the same day keeps the day's first copy

    TestEnv copy;
    ASSERT_TRUE(QFile::copy(CBackup::CopyPath(env.DatabasePath(), day), copy.DatabasePath()));
    EXPECT_EQ(copy.Query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(copy.Query("SELECT count(*) FROM Role"), "1");
    EXPECT_EQ(env.Query("SELECT count(*) FROM Role"), "3");
}

// However far the copy got in the background when the first change comes, the day's copy is
// whole and holds the state before that change; until then nothing is under the day's name.
TEST_F(BackupTest, TheCopyBegunInTheBackgroundIsKeptAtTheFirstChange) {
    const QDate day(2026, 12, 22);
    const struct {
        const char* name;
        bool begun;
        int waitMs;  // before the change: long enough on most machines for the copy to be whole
        bool begunTheDayBefore;
        bool workFileLeftByACrash;
    } cases[] = {
        {"taken before the change", true, 300, false, false},
        {"the change while the copy is under way", true, 0, false, false},
        {"no copy begun before the change", false, 0, false, false},
        {"the copy begun before midnight", true, 300, true, false},
        {"a work file left by a crash", true, 0, false, true},
    };
    for (const auto& c : cases) {
        TestEnv caseEnv;
        caseEnv.MakeDatabase();
        FillPeople();
        const QString work = CBackup::WorkPath(caseEnv.DatabasePath());
        if (c.workFileLeftByACrash) {
            QFile file(work);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(100000, 'x'));
        }
        Clock::SetNow(QDateTime(c.begunTheDayBefore ? day.addDays(-1) : day, QTime(23, 59)));
        AppDatabase.EnableDailyBackup(true);
        if (c.begun)
            AppDatabase.StartDailyCopy();
        QThread::msleep(c.waitMs);
        EXPECT_TRUE(CBackup::Copies(caseEnv.DatabasePath()).isEmpty()) << c.name;
        ChangeOn(day, 2, false);
        EXPECT_EQ(CBackup::Copies(caseEnv.DatabasePath()),
                  QStringList(CBackup::CopyPath(caseEnv.DatabasePath(), day)))
            << c.name;
        EXPECT_EQ(QDir(caseEnv.Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({"Kairova-2026-12-22.cdb", "Kairova.cdb", "Kairova.cdb.copies"}))
            << c.name;
        TestEnv copy;
        ASSERT_TRUE(QFile::copy(CBackup::CopyPath(caseEnv.DatabasePath(), day), copy.DatabasePath()))
            << c.name;
        EXPECT_EQ(copy.Query("PRAGMA integrity_check"), "ok") << c.name;
        EXPECT_EQ(copy.Query("SELECT count(*), sum(length(Note)) FROM People"), "2001|6000000") << c.name;
        EXPECT_EQ(copy.Query("SELECT count(*) FROM Role"), "1") << c.name;
        EXPECT_TRUE(told.isEmpty()) << c.name;
    }
}

// A run that changes nothing keeps no copy, however much of it was taken.
TEST_F(BackupTest, ARunWithoutChangesLeavesNoCopy) {
    FillPeople();
    for (const int waitMs : {0, 300}) {
        Clock::SetNow(QDateTime(QDate(2026, 12, 22), QTime(8, 0)));
        AppDatabase.EnableDailyBackup(true);
        AppDatabase.StartDailyCopy();
        QThread::msleep(waitMs);
        AppDatabase.Close();
        EXPECT_EQ(QDir(env.Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList(QStringLiteral("Kairova.cdb")))
            << waitMs;
    }
}

TEST_F(BackupTest, TheEighthDaysCopyRemovesTheOldest) {
    const QDate first(2026, 12, 1);
    for (int i = 0; i < 8; ++i) ChangeOn(first.addDays(i), 2 + i);
    const QStringList copies = CBackup::Copies(env.DatabasePath());
    ASSERT_EQ(copies.size(), CBackup::kKeep);
    EXPECT_EQ(copies.first(), CBackup::CopyPath(env.DatabasePath(), first.addDays(1)));
    EXPECT_EQ(copies.last(), CBackup::CopyPath(env.DatabasePath(), first.addDays(7)));
}

// Only copies the program wrote are ever removed, never the day's own and never one dated later;
// anything else holding the day's name means no copy, and that is told.
TEST_F(BackupTest, PruningTakesOnlyOlderCopiesItWrote) {
    const QDate first(2026, 12, 1);
    const struct {
        const char* name;
        std::vector<std::pair<const char*, Planted>> planted;
        std::vector<int> days;      // each the change of a run, as days after `first`
        int replacedAfterFirstRun;  // the copy of this day is replaced by a file of the user's; -1 none
        std::vector<int> copies;    // the days of the program's copies left, oldest first
        int told;
    } cases[] = {
        {"files and links of the user's named like copies",
         {{"Kairova-2019-12-31.cdb", Planted::File},
          {"Kairova-0000-00-00.cdb", Planted::File},
          {"Kairova-2026-11-30.cdb", Planted::Link}},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         -1,
         {3, 4, 5, 6, 7, 8, 9},
         0},
        {"the clock set back behind the newest copy",
         {},
         {0, 1, 2, 3, 4, 5, 6, -11},
         -1,
         {-11, 0, 1, 2, 3, 4, 5, 6},
         0},
        {"a copy replaced by the user", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, {2, 3, 4, 5, 6, 7, 8}, 0},
        {"a folder holding the day's name", {{"Kairova-2026-12-01.cdb", Planted::Folder}}, {0}, -1, {}, 1},
        {"a link holding the day's name", {{"Kairova-2026-12-01.cdb", Planted::Link}}, {0}, -1, {}, 1},
        {"a file of the user's holding the day's name",
         {{"Kairova-2026-12-01.cdb", Planted::File}},
         {0, 0, 1},
         -1,
         {1},
         2},
    };
    for (const auto& c : cases) {
        TestEnv caseEnv;
        caseEnv.MakeDatabase();
        told.clear();
        const QString linkTarget = caseEnv.Dir() + QStringLiteral("/notes.txt");
        Plant(linkTarget, Planted::File, QString());
        QStringList expected = {QStringLiteral("Kairova.cdb"), QStringLiteral("notes.txt")};
        for (const auto& [name, kind] : c.planted) {
            Plant(caseEnv.Dir() + u'/' + QLatin1String(name), kind, linkTarget);
            expected << QLatin1String(name);
        }
        for (size_t run = 0; run < c.days.size(); ++run) {
            ChangeOn(first.addDays(c.days[run]), 2 + int(run));
            if (run == 0 && c.replacedAfterFirstRun >= 0) {
                const QString copy =
                    CBackup::CopyPath(caseEnv.DatabasePath(), first.addDays(c.replacedAfterFirstRun));
                ASSERT_TRUE(QFile::remove(copy)) << c.name;
                Plant(copy, Planted::File, QString());
                expected << QFileInfo(copy).fileName();
            }
        }
        QStringList copies;
        for (const int day : c.copies)
            copies << CBackup::CopyPath(caseEnv.DatabasePath(), first.addDays(day));
        EXPECT_EQ(CBackup::Copies(caseEnv.DatabasePath()), copies) << c.name;
        for (const QString& copy : copies) {
            EXPECT_TRUE(QFileInfo(copy).isFile() && !QFileInfo(copy).isSymLink()) << c.name;
            expected << QFileInfo(copy).fileName();
        }
        if (!copies.isEmpty())
            expected << QStringLiteral("Kairova.cdb.copies");
        expected.sort();
        EXPECT_EQ(
            QDir(caseEnv.Dir())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
            expected)
            << c.name;
        for (const auto& [name, kind] : c.planted)
            EXPECT_TRUE(IsKind(QFileInfo(caseEnv.Dir() + u'/' + QLatin1String(name)), kind))
                << c.name << ": " << name;
        EXPECT_EQ(Contents(linkTarget), "mine\n") << c.name;
        EXPECT_EQ(told.size(), c.told) << c.name;
    }
}
