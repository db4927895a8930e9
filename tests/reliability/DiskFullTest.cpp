// Writes on a full disk, through the New and Delete commands of the main view: they fail as a
// whole, say so, keep every change made before, and work again through the same connection once
// there is room.
#include "app/CMainApp.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "resources/StringTable.h"
#include "tests/edit/EditFixture.h"
#include "tests/reliability/CAnsweringPrompts.h"
#include "tests/reliability/CFileSizeLimit.h"
#include "tests/reliability/CSmallFileSystem.h"
#include "tests/reliability/FileChecks.h"
#include "tests/reliability/ReliabilityFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace {

const QString kBigText = QString(20000, u'w');

class DiskFull : public ReliabilityFixture {
protected:
    void TearDown() override {
        m_ownView.reset();
        ReliabilityFixture::TearDown();
    }

    // A database of 30 entries at `path`, listed by a main view of its own in Time Register, "All".
    void UseDatabase(const QString& path) {
        MakeFilledDatabase(path, 30);
        m_path = path;
        for (int id = 2; id <= 31; ++id) m_saved << id;
        AppDatabase.SetPath(path);
        CAdoRecordset rs(AppDatabase);
        LoadLastIds(rs);
        m_ownView = std::make_unique<CMainView>();
        UseView(*m_ownView);
    }

    void UseView(CMainView& view) {
        m_view = &view;
        // The save reports its failures only with Silent off.
        AppSettings.silent = false;
        CAnsweringPrompts prompts;
        m_view->SetPeriod(ID_PERIOD_ALL);
        EXPECT_EQ(prompts.Messages(), QStringList());
    }

    // New and Delete through the view, keeping count of what is stored.
    QStringList NewEntry(const QString& description, const QString& role = QString()) {
        const int listed = m_view->TimeRows().Count();
        const QStringList said = NewEntryThrough(*m_view, description, role);
        if (m_view->TimeRows().Count() > listed)
            m_saved << m_view->TimeRows().IdAt(listed);
        if (!role.isEmpty() && said.value(0) == Said(IDS_ATTENTION, IDS_CREATE_ROLE) &&
            said.value(1) != Said(IDS_WARNING, IDS_ROLE_FAILED))
            m_roles << int(role.size());
        return said;
    }

    QStringList DeleteFirst() {
        const int id = int(m_view->TimeRows().IdAt(0));
        const QStringList said = DeleteFirstThrough(*m_view);
        if (said == QStringList(Said(IDS_ATTENTION, IDS_DELETE_QUESTION)))
            m_saved.removeAll(id);
        return said;
    }

    // Exactly the entries saved and not deleted are there, each with its one link, and exactly the
    // roles created; the file is sound.
    void ExpectOnlyCommittedChanges() {
        QList<int> saved = m_saved;
        std::sort(saved.begin(), saved.end());
        const QString ids = Joined(saved);
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT ID FROM TimeRegister ORDER BY ID")), ids);
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT TimeRegister FROM RoleTime ORDER BY TimeRegister")),
                  ids);
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT length(Name) FROM Role WHERE ID <> 1 ORDER BY ID")),
                  Joined(m_roles));
        EXPECT_FALSE(QFile::exists(m_path + QStringLiteral("-journal")));
        ExpectSound(m_path);
    }

    // Everything that writes, after the disk filled up: each fails, says so and changes nothing.
    void ExpectEveryWriteFails() {
        const QByteArray digest = FileDigest(m_path);
        EXPECT_EQ(NewEntry(kBigText), QStringList({Said(IDS_APP_CAPTION, IDS_DATABASE_ERROR), Reopened()}));
        EXPECT_EQ(NewEntry(QStringLiteral("x"), kBigText),
                  QStringList({Said(IDS_ATTENTION, IDS_CREATE_ROLE), Said(IDS_WARNING, IDS_ROLE_FAILED),
                               Reopened()}));
        EXPECT_EQ(DeleteFirst(), QStringList({Said(IDS_ATTENTION, IDS_DELETE_QUESTION),
                                              Said(IDS_WARNING, IDS_DATABASE_ERROR)}));
        EXPECT_EQ(FileDigest(m_path), digest);
        ExpectOnlyCommittedChanges();
    }

    // Once there is room again, the same connection saves, creates and deletes.
    void ExpectWritesWorkAgain() {
        EXPECT_EQ(NewEntry(kBigText), QStringList());
        EXPECT_EQ(NewEntry(QStringLiteral("x"), kBigText), QStringList(Said(IDS_ATTENTION, IDS_CREATE_ROLE)));
        EXPECT_EQ(DeleteFirst(), QStringList(Said(IDS_ATTENTION, IDS_DELETE_QUESTION)));
        EXPECT_EQ(QueryOn(m_path, QStringLiteral("SELECT max(length(Description)) FROM TimeRegister")),
                  QString::number(kBigText.size()));
        ExpectOnlyCommittedChanges();
    }

    static QString Joined(const QList<int>& numbers) {
        QStringList texts;
        for (const int number : numbers) texts << QString::number(number);
        return texts.join(u',');
    }

    QString m_path;
    std::unique_ptr<CMainView> m_ownView;
    CMainView* m_view = nullptr;
    QList<int> m_saved;  // the IDs of the entries there should be, in the list's order
    QList<int> m_roles;  // the lengths of the names of the roles created
};

// The file may not grow: a change that needs more pages fails when it commits; one that fits in
// the pages there are (a delete) still goes through.
TEST_F(DiskFull, DatabaseThatCannotGrow) {
    UseDatabase(m_env.DatabasePath());
    const QByteArray digest = FileDigest(m_path);
    CFileSizeLimit limit(rlim_t(QFileInfo(m_path).size()));
    ASSERT_TRUE(limit.IsSet());
    EXPECT_EQ(NewEntry(kBigText), QStringList({Said(IDS_APP_CAPTION, IDS_DATABASE_ERROR), Reopened()}));
    EXPECT_EQ(
        NewEntry(QStringLiteral("x"), kBigText),
        QStringList({Said(IDS_ATTENTION, IDS_CREATE_ROLE), Said(IDS_WARNING, IDS_ROLE_FAILED), Reopened()}));
    EXPECT_EQ(FileDigest(m_path), digest);
    EXPECT_EQ(DeleteFirst(), QStringList(Said(IDS_ATTENTION, IDS_DELETE_QUESTION)));
    ExpectOnlyCommittedChanges();
    limit.Lift();
    ExpectWritesWorkAgain();
}

// Not even the rollback journal can be written: nothing that changes the file gets through.
TEST_F(DiskFull, JournalThatCannotBeWritten) {
    UseDatabase(m_env.DatabasePath());
    CFileSizeLimit limit(1024);
    ASSERT_TRUE(limit.IsSet());
    ExpectEveryWriteFails();
    limit.Lift();
    ExpectWritesWorkAgain();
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
    EXPECT_EQ(NewEntry(QStringLiteral("after")), QStringList());
    ExpectOnlyCommittedChanges();
}

// Any limit from none at all to beyond what the writes need: each new entry (with a new role) and
// each delete is written whole or not at all, exactly when the program says so, and the file
// stays sound. The long run moves the limit 127 bytes at a time, the quick one about a page.
TEST_F(DiskFull, AnyFileSizeLimitKeepsTheLastCommittedState) {
    UseDatabase(m_env.DatabasePath());
    const rlim_t end = rlim_t(QFileInfo(m_path).size()) + 160 * 1024;
    const rlim_t step = LongVariant() ? 127 : 4001;
    for (rlim_t bytes = 0; bytes < end && !HasFailure(); bytes += step) {
        SCOPED_TRACE(testing::Message() << "limit " << bytes);
        {
            CAnsweringPrompts prompts;
            m_view->RefreshList(
                WorkingMode::TimeRegister);  // with room: a journal a failed write left is rolled back
            EXPECT_EQ(prompts.Messages(), QStringList());
        }
        CFileSizeLimit limit(bytes);
        ASSERT_TRUE(limit.IsSet());
        NewEntry(kBigText, QStringLiteral("role %1").arg(bytes));
        if (m_saved.size() > 20 && m_view->TimeRows().Count() > 0)
            DeleteFirst();
        limit.Lift();
        ExpectOnlyCommittedChanges();
    }
    // The larger limits let both through.
    EXPECT_GT(m_roles.size(), 0);
    EXPECT_GT(*std::max_element(m_saved.begin(), m_saved.end()), 31);
    EXPECT_FALSE(m_saved.contains(2));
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
    m_path = ProgramFolder() + QStringLiteral("/Kairova.cdb");
    MakeFilledDatabase(m_path, 30);
    for (int id = 2; id <= 31; ++id) m_saved << id;
    const QString filler = ProgramFolder() + QStringLiteral("/filler");
    ASSERT_TRUE(CSmallFileSystem::FillUp(filler));
    CMainApp app(ProgramFolder());
    ASSERT_TRUE(Start(app));
    ASSERT_EQ(AppDatabase.Path(), m_path);
    UseView(*app.MainFrame()->View());
    EXPECT_EQ(m_view->Model()->rowCount(), 30);
    // The run's first change finds no room for the day's copy either, and says so, once.
    EXPECT_EQ(NewEntry(kBigText),
              QStringList({AppTitle() + QStringLiteral(": Today's copy of the database could not be made as "
                                                       "%1; Kairova goes on without it.")
                                            .arg(ProgramFolder() + QStringLiteral("/Kairova-2004-01-14.cdb")),
                           Said(IDS_APP_CAPTION, IDS_DATABASE_ERROR), Reopened()}));
    ExpectEveryWriteFails();
    ASSERT_TRUE(QFile::remove(filler));
    ExpectWritesWorkAgain();
}

}  // namespace
