// The main list on a database that went bad while the program runs: every list shows the one
// database message, stays empty and leaves the file as it was.
#include "data/CAdoConnection.h"
#include "tests/reliability/CLockHolder.h"
#include "tests/reliability/FileChecks.h"
#include "tests/reliability/ReliabilityFixture.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

class ListFiles : public ReliabilityFixture {
protected:
    // RefreshList(mode) shows "Error when accessing database." under "Warning", once.
    static void ExpectOneDatabaseMessage(CMainView& view, WorkingMode mode, const char* name) {
        CScriptedPrompts prompts;
        prompts.AnswerMessage(AnswerOk);
        view.RefreshList(mode);
        ASSERT_EQ(prompts.Prompts().size(), 1) << name << ", mode " << int(mode);
        EXPECT_EQ(prompts.Prompts()[0].text, "Error when accessing database.") << name;
        EXPECT_EQ(prompts.Prompts()[0].caption, "Warning") << name;
        EXPECT_EQ(view.Model()->rowCount(), 0) << name << ", mode " << int(mode);
    }
};

TEST_F(ListFiles, EveryListOfABadFileShowsOneMessage) {
    const QString realPath = m_env.Dir() + QStringLiteral("/real.cdb");
    MakeFilledDatabase(realPath, 300);
    ASSERT_TRUE(ExecOn(realPath,
                       "INSERT INTO Category VALUES (2, 'Work', 1, ''); INSERT INTO Role VALUES "
                       "(2, 'Gardener', 1, ''); INSERT INTO People VALUES (2, 'Ann', 1, '')"));
    const QByteArray real = Bytes(realPath);
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator(11).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const QString renamedPath = m_env.Dir() + QStringLiteral("/renamed.cdb");
    ASSERT_TRUE(QFile::copy(realPath, renamedPath));
    ASSERT_TRUE(ExecOn(renamedPath,
                       "PRAGMA user_version = 9; ALTER TABLE TimeRegister RENAME TO Entries; ALTER TABLE "
                       "Category RENAME TO Groups; ALTER TABLE Role RENAME TO Roles; ALTER TABLE People "
                       "RENAME TO Persons"));

    const struct {
        const char* name;
        bool exists;
        QByteArray bytes;
    } cases[] = {
        {"missing", false, {}},
        {"zero length", true, {}},
        {"random bytes", true, noise},
        {"cut after one byte", true, real.left(1)},
        {"cut inside the header", true, real.left(60)},
        {"cut after the first page", true, real.left(4096)},
        {"cut in the middle", true, real.left(real.size() / 2)},
        {"last page missing", true, real.left(real.size() - 4096)},
        {"a newer schema", true, Bytes(renamedPath)},
    };
    CMainView view;
    int folder = 0;
    for (const auto& c : cases) {
        // A folder of its own each time: the connection must not be the one of the last file.
        const QString dir = m_env.Dir() + QStringLiteral("/case%1").arg(++folder);
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString path = dir + QStringLiteral("/Kairova.cdb");
        if (c.exists)
            WriteFile(path, c.bytes);
        const QByteArray digest = FileDigest(path);
        AppDatabase.SetPath(path);
        for (WorkingMode mode :
             {WorkingMode::TimeRegister, WorkingMode::Categories, WorkingMode::Roles, WorkingMode::People})
            ExpectOneDatabaseMessage(view, mode, c.name);
        AppDatabase.Close();
        EXPECT_EQ(FileDigest(path), digest) << c.name;
        EXPECT_EQ(FolderEntries(dir), c.exists ? QStringList("Kairova.cdb") : QStringList()) << c.name;
    }
}

// Another program holds an exclusive lock: the rebuild gives up after the busy timeout (the lock
// is still held when it returns), and the same connection lists again once the lock is gone.
TEST_F(ListFiles, ListOfALockedDatabaseShowsOneMessageAndRecovers) {
    const QString path = m_env.DatabasePath();
    MakeFilledDatabase(path, 40);
    AppDatabase.SetPath(path);
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    {
        CScriptedPrompts none;
        view.RefreshList(WorkingMode::TimeRegister);
    }
    ASSERT_EQ(view.Model()->rowCount(), 40);
    const QByteArray digest = FileDigest(path);
    CLockHolder holder(path, CLockHolder::Mode::Exclusive);
    ASSERT_TRUE(holder.IsLocked());
    ExpectOneDatabaseMessage(view, WorkingMode::TimeRegister, "exclusive lock");
    // An analysis meets the lock once, however many queries it has: one wait, one message.
    for (const int kind : {3, 13}) {
        view.SetAnalysisKind(kind);
        ExpectOneDatabaseMessage(view, WorkingMode::Analysis, "exclusive lock, an analysis");
    }
    EXPECT_TRUE(holder.StillHolds());
    holder.Release();
    {
        CScriptedPrompts none;
        view.RefreshList(WorkingMode::TimeRegister);
    }
    EXPECT_EQ(view.Model()->rowCount(), 40);
    EXPECT_EQ(FileDigest(path), digest);
}

// Another program locks the file while the list shows: the rows of a page not read yet are read
// once, that read waits out the lock and fails, and the list is built again after it, which tells
// the one message and leaves the list empty; no later paint waits again.
TEST_F(ListFiles, APageThatCannotBeReadIsToldOnceAndEmptiesTheList) {
    const QString path = m_env.DatabasePath();
    MakeFilledDatabase(path, 300);
    AppDatabase.SetPath(path);
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    {
        CScriptedPrompts none;
        view.RefreshList(WorkingMode::TimeRegister);
    }
    ASSERT_EQ(view.Model()->rowCount(), 300);
    CLockHolder holder(path, CLockHolder::Mode::Exclusive);
    ASSERT_TRUE(holder.IsLocked());
    CScriptedPrompts prompts;
    prompts.AnswerMessage(AnswerOk);
    EXPECT_EQ(view.List()->CellText(250, 0), QString());
    EXPECT_EQ(view.List()->CellText(200, 0), QString()) << "read again";
    EXPECT_TRUE(prompts.Prompts().isEmpty()) << "no message inside a paint";
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.MessageTexts(), QStringList{"Error when accessing database."});
    EXPECT_EQ(view.Model()->rowCount(), 0);
    holder.Release();
    view.RefreshList(WorkingMode::TimeRegister);
    EXPECT_EQ(view.Model()->rowCount(), 300);
    EXPECT_EQ(view.List()->CellText(250, 0), view.Model()->index(250, 0).data().toString());
    EXPECT_FALSE(view.List()->CellText(250, 0).isEmpty());
}

}  // namespace
