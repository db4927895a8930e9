#include "data/CBackup.h"
#include "tests/reliability/ReliabilityFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <random>

// The program is killed while it takes the day's copy: idle after its start, or at the day's first
// change, which finishes a copy under way before it writes. The database and the older copies
// stay as they were, nothing lies under the day's name, and the next start makes the copy.

namespace {

class CopyCrashTest : public ReliabilityFixture {
protected:
    QString Database() const { return ProgramFolder() + QStringLiteral("/Kairova.cdb"); }
    QString Work() const { return CBackup::WorkPath(Database()); }

    // Tens of megabytes of people, so that the copy takes long enough to be cut.
    void MakeLargeDatabase() {
        ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
        MakeFilledDatabase(Database(), 2000);
        ASSERT_TRUE(ExecOn(Database(),
                           "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 10001) "
                           "INSERT INTO People(ID,Name,Priority,Note) SELECT i, 'Person ' || i, 1, "
                           "hex(randomblob(2000)) FROM n"));
        ASSERT_TRUE(ExecOn(Database(), "INSERT INTO Autonumber VALUES ('People', 10001)"));
    }

    // Starts the child; the change comes after `changeAfterMs`.
    static void StartChild(QProcess& child, const QString& folder, int changeAfterMs) {
        child.start(QStringLiteral(KAIROVA_COPY_CRASH_CHILD), {folder, QString::number(changeAfterMs)});
        ASSERT_TRUE(child.waitForStarted());
    }

    // Waits until the work file holds `bytes`; false when it never does.
    bool WaitForCopiedBytes(qint64 bytes) const {
        for (int waited = 0; waited < 60000; ++waited) {
            if (QFileInfo(Work()).size() >= bytes)
                return true;
            QThread::usleep(1000);
        }
        return false;
    }

    // The day's copy, when there is one, is listed, whole and the state before the day's first
    // change.
    void ExpectWholeCopy(const QString& copy) {
        EXPECT_EQ(CBackup::Copies(Database()).last(), copy);
        EXPECT_EQ(QueryOn(copy, QStringLiteral("PRAGMA integrity_check")), "ok");
        EXPECT_EQ(QueryOn(copy, QStringLiteral("SELECT count(*) FROM People")), "10001");
        EXPECT_EQ(QueryOn(copy, QStringLiteral("SELECT count(*) FROM Role WHERE Name = 'Made by the child'")),
                  "0");
    }
};

}  // namespace

TEST_F(CopyCrashTest, AKillDuringTheDailyCopyLeavesTheDatabaseAndTheOlderCopies) {
    MakeLargeDatabase();
    const QDate today = QDate::currentDate();
    QStringList older;
    for (const QDate& day : {today.addDays(-2), today.addDays(-1)}) {
        CBackup copy(Database(), day);
        ASSERT_TRUE(copy.Keep());
        older << CBackup::CopyPath(Database(), day);
    }
    ASSERT_EQ(CBackup::Copies(Database()), older);
    const QByteArray database = Bytes(Database());
    const QByteArray record = Bytes(CBackup::RecordPath(Database()));
    const QByteArray olderBytes[] = {Bytes(older[0]), Bytes(older[1])};
    const QString todays = CBackup::CopyPath(Database(), today);

    std::mt19937 dice(20240314);
    int cut = 0;
    for (int kill = 0; kill < 6 && !QFileInfo::exists(todays); ++kill) {
        // Every other run makes its change at once, so that the change finishes the copy.
        QProcess child;
        StartChild(child, ProgramFolder(), kill % 2 ? 0 : 600000);
        const bool copying = WaitForCopiedBytes(4096 + qint64(dice() % quint32(database.size() * 8 / 10)));
        child.kill();
        child.waitForFinished();
        ASSERT_TRUE(copying) << "kill " << kill << ": " << child.readAllStandardError().toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "kill " << kill;
        ExpectSound(Database());
        EXPECT_EQ(Bytes(older[0]), olderBytes[0]) << "kill " << kill;
        EXPECT_EQ(Bytes(older[1]), olderBytes[1]) << "kill " << kill;
        // The copy finished in the moment between seeing the work file and the kill: then it was
        // kept, and the change may have followed.
        if (QFileInfo::exists(todays)) {
            ExpectWholeCopy(todays);
            continue;
        }
        ++cut;
        EXPECT_EQ(Bytes(Database()), database) << "kill " << kill;
        EXPECT_EQ(Bytes(CBackup::RecordPath(Database())), record) << "kill " << kill;
    }
    EXPECT_GE(cut, 3);

    QProcess child;
    StartChild(child, ProgramFolder(), 0);
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    ExpectSound(Database());
    EXPECT_EQ(CBackup::Copies(Database()), older + QStringList(todays));
    ExpectWholeCopy(todays);
    EXPECT_EQ(
        QueryOn(Database(), QStringLiteral("SELECT count(*) FROM Role WHERE Name = 'Made by the child'")),
        "1");
    EXPECT_FALSE(QFileInfo::exists(Work()));
    EXPECT_EQ(Bytes(older[0]), olderBytes[0]);
    EXPECT_EQ(Bytes(older[1]), olderBytes[1]);
}
