// Writes on a full disk: they fail as a whole, say so, keep every change made before, and work
// again through the same connection once there is room.
#include "app/CMainApp.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/Schema.h"
#include "tests/reliability/CFileSizeLimit.h"
#include "tests/reliability/CSmallFileSystem.h"
#include "tests/reliability/FileChecks.h"
#include "tests/reliability/ReliabilityFixture.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/Commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class DiskFull : public ReliabilityFixture {
protected:
    void UseDatabase(const QString& path) {
        ASSERT_EQ(CreateDatabase(path), DatabaseState::Created);
        AppDatabase.SetPath(path);
        ResetLastIds();
        m_path = path;
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(SaveEntry(QStringLiteral("entry %1").arg(i)));
    }

    // The writes of a new time entry with its role link: the row, the link and both counters in one
    // transaction.
    bool SaveEntry(const QString& description) {
        CAdoRecordset rs(AppDatabase);
        CTransaction transaction(AppDatabase);
        if (!transaction.IsActive())
            return false;
        const int32_t entry = IssueId(IdTable::TimeRegister);
        const int32_t link = IssueId(IdTable::RoleTime);
        const bool written =
            rs.Open(QStringLiteral("INSERT INTO TimeRegister (ID, Description, OccurTime, Duration, People, "
                                   "Category, Subcategory, Importance, Urgency) VALUES (%1, ?, #1/14/2004#, "
                                   "30, 1, 1, 1, 1, 1)")
                        .arg(entry),
                    {description}) &&
            PersistId(rs, IdTable::TimeRegister, entry) &&
            rs.Open(QStringLiteral("INSERT INTO RoleTime (ID, Role, TimeRegister) VALUES (%1, 1, %2)")
                        .arg(link)
                        .arg(entry)) &&
            PersistId(rs, IdTable::RoleTime, link) && transaction.Commit();
        if (written)
            m_saved << QString::number(entry);
        return written;
    }

    // The delete of a listed entry: its links, then the row, in one transaction.
    bool DeleteEntry(const QString& id) {
        CAdoRecordset rs(AppDatabase);
        CTransaction transaction(AppDatabase);
        const bool deleted =
            transaction.IsActive() &&
            rs.Open(QStringLiteral("DELETE FROM RoleTime WHERE TimeRegister = %1").arg(id)) &&
            rs.Open(QStringLiteral("DELETE FROM TimeRegister WHERE ID = %1").arg(id)) && transaction.Commit();
        if (deleted)
            m_saved.removeAll(id);
        return deleted;
    }

    int CreateRole(const QString& name) {
        CAdoRecordset rs(AppDatabase);
        QString id;
        const int result = CreateIfMissing(rs, name, QStringLiteral("Role"), id, 1);
        if (result == CreateDone)
            m_roles << QString::number(name.size());
        return result;
    }

    // Exactly the entries saved and not deleted are there, each with its one link, and the file is
    // sound.
    void ExpectOnlyCommittedChanges() {
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT ID FROM TimeRegister ORDER BY ID")),
                  m_saved.join(u','));
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT TimeRegister FROM RoleTime ORDER BY TimeRegister")),
                  m_saved.join(u','));
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT length(Name) FROM Role WHERE ID <> 1 ORDER BY ID")),
                  m_roles.join(u','));
        EXPECT_FALSE(QFile::exists(m_path + QStringLiteral("-journal")));
        ExpectSound(m_path);
    }

    // Everything that writes, after the disk filled up: each fails and changes nothing.
    void ExpectEveryWriteFails(const QString& bigText) {
        const QByteArray digest = FileDigest(m_path);
        EXPECT_FALSE(SaveEntry(bigText));
        EXPECT_NE(CreateRole(bigText), CreateDone);
        EXPECT_FALSE(DeleteEntry(m_saved.first()));
        EXPECT_EQ(FileDigest(m_path), digest);
        ExpectOnlyCommittedChanges();
    }

    // Once there is room again, the same connection saves, creates and deletes.
    void ExpectWritesWorkAgain(const QString& bigText) {
        EXPECT_TRUE(SaveEntry(bigText));
        EXPECT_EQ(CreateRole(bigText), CreateDone);
        EXPECT_TRUE(DeleteEntry(m_saved.first()));
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT length(Description) FROM TimeRegister WHERE ID = %1")
                                      .arg(m_saved.last())),
                  QString::number(bigText.size()));
        ExpectOnlyCommittedChanges();
    }

    QString m_path;
    QStringList m_saved;
    QStringList m_roles;  // the lengths of the names of the roles created
};

const QString kBigText = QString(20000, u'w');

// The file may not grow: a change that needs more pages fails when it commits; one that fits in
// the pages there are (a delete) still goes through.
TEST_F(DiskFull, DatabaseThatCannotGrow) {
    UseDatabase(m_env.DatabasePath());
    const QByteArray digest = FileDigest(m_path);
    CFileSizeLimit limit(rlim_t(QFileInfo(m_path).size()));
    ASSERT_TRUE(limit.IsSet());
    EXPECT_FALSE(SaveEntry(kBigText));
    EXPECT_NE(CreateRole(kBigText), CreateDone);
    EXPECT_EQ(FileDigest(m_path), digest);
    EXPECT_TRUE(DeleteEntry(m_saved.first()));
    ExpectOnlyCommittedChanges();
    limit.Lift();
    ExpectWritesWorkAgain(kBigText);
}

// Not even the rollback journal can be written: nothing that changes the file gets through.
TEST_F(DiskFull, JournalThatCannotBeWritten) {
    UseDatabase(m_env.DatabasePath());
    CFileSizeLimit limit(1024);
    ASSERT_TRUE(limit.IsSet());
    ExpectEveryWriteFails(kBigText);
    limit.Lift();
    ExpectWritesWorkAgain(kBigText);
}

// A statement that fails for want of room makes SQLite roll the whole transaction back. What the
// change runs after it must fail too, not be written on its own outside any transaction.
TEST_F(DiskFull, FailedStatementEndsTheWholeChange) {
    UseDatabase(m_env.DatabasePath());
    const QString counters =
        QueryOn(m_path, QStringLiteral("SELECT LastID FROM Autonumber ORDER BY TableName"));
    {
        CAdoRecordset rs(AppDatabase);
        CTransaction transaction(AppDatabase);
        ASSERT_TRUE(rs.Open(QStringLiteral("DELETE FROM TimeRegister WHERE ID = %1").arg(m_saved.first())));
        {
            // The journal may not grow by a page: the next table touched cannot be saved in it.
            CFileSizeLimit limit(rlim_t(QFileInfo(m_path + QStringLiteral("-journal")).size()));
            ASSERT_TRUE(limit.IsSet());
            EXPECT_FALSE(rs.Open(QStringLiteral("INSERT INTO Role (ID, Name) VALUES (2, 'Gardener')")));
        }
        // Room again (as when the failed journal is removed), and the change goes on.
        EXPECT_FALSE(PersistId(rs, IdTable::TimeRegister, 99));
        EXPECT_FALSE(CTransaction(AppDatabase).IsActive());
        EXPECT_FALSE(transaction.Commit());
    }
    EXPECT_EQ(AppDatabase.TransactionDepth(), 0);
    EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT LastID FROM Autonumber ORDER BY TableName")), counters);
    ExpectOnlyCommittedChanges();
    EXPECT_TRUE(SaveEntry(QStringLiteral("after")));
    ExpectOnlyCommittedChanges();
}

// Any limit from none at all to beyond what the writes need: each save, create and delete is
// written whole or not at all, and the file stays sound. The long run moves the limit 61 bytes at
// a time, the quick one about a page.
TEST_F(DiskFull, AnyFileSizeLimitKeepsTheLastCommittedState) {
    UseDatabase(m_env.DatabasePath());
    const rlim_t end = rlim_t(QFileInfo(m_path).size()) + 160 * 1024;
    const rlim_t step = LongVariant() ? 61 : 4001;
    for (rlim_t bytes = 0; bytes < end && !HasFailure(); bytes += step) {
        SCOPED_TRACE(testing::Message() << "limit " << bytes);
        {
            CFileSizeLimit limit(bytes);
            ASSERT_TRUE(limit.IsSet());
            SaveEntry(kBigText);
            CreateRole(QString(int(20000 + bytes % 1000), u'r') + QString::number(bytes));
            if (m_saved.size() > 20)
                DeleteEntry(m_saved.first());
        }
        ExpectOnlyCommittedChanges();
    }
    EXPECT_GT(m_roles.size(), 0);
    EXPECT_GT(m_saved.last().toInt(), 30);
}

// The first start on a full disk cannot make the database: it says so and leaves nothing behind.
TEST_F(DiskFull, FirstStartCannotMakeTheDatabase) {
    {
        CFileSizeLimit limit(8 * 1024);
        ASSERT_TRUE(limit.IsSet());
        CMainApp app(ProgramFolder());
        EXPECT_FALSE(Start(app, QStringLiteral("Cannot create the database %1.")));
    }
    EXPECT_EQ(FolderEntries(DataFolder()), QStringList());
}

// A real small file system, filled to the last page: the program still starts and lists from the
// database beside it; once a file is removed, it writes again without a restart.
TEST_F(DiskFull, SmallFileSystemFillsUpAndIsFreedAgain) {
    CSmallFileSystem disk(ProgramFolder(), 1024 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "no small file system can be mounted here (" << disk.Error().toStdString()
                     << "); the file size limit cases stand in for it";
    UseDatabase(ProgramFolder() + QStringLiteral("/Kairova.cdb"));
    AppDatabase.SetPath(QString());
    const QString filler = ProgramFolder() + QStringLiteral("/filler");
    ASSERT_TRUE(CSmallFileSystem::FillUp(filler));
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(Start(app));
    ASSERT_EQ(AppDatabase.Path(), m_path);
    CMainFrame& frame = *app.MainFrame();
    frame.grab();
    {
        CScriptedPrompts none;
        QApplication::processEvents();
    }
    EXPECT_EQ(frame.View()->Model()->rowCount(), m_saved.size());
    ExpectEveryWriteFails(kBigText);
    ASSERT_TRUE(QFile::remove(filler));
    ExpectWritesWorkAgain(kBigText);
}

}  // namespace
