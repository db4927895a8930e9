/*
 * Tests an undo history against a database seeded afresh for each test. A change runs while a
 * recorder listens, and what the recorder took goes into the history under a name. Undo and Redo
 * are then judged by comparing listings of the stored rows from before and after. The history, the
 * recordset and the global AppDatabase are shared by the steps of a test, so each step starts from
 * the rows the previous one left.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CChangeRecorder.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "data/TimeEntries.h"
#include "data/UndoHistory.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class UndoHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.MakeDatabase();
        AddNamedItem("Role", 2, "Writer");
        AddNamedItem("Role", 3, "Reader");
        // The counters equal the highest identifiers seeded here: two links for each of 2,000
        // entries end at RoleTime 4000. Lower ones would give new rows identifiers already in use.
        ExecSql("INSERT INTO Autonumber VALUES('Role',3),('TimeRegister',2000),('RoleTime',4000)");
        CTransaction fixture(AppDatabase);
        for (int id = 1; id <= 2000; ++id) {
            // Durations run from 1 to 300 minutes: entry 7 gets 8, entry 300 gets 1.
            AddEntry({.id = id,
                      .date = "2026-12-01",
                      .minutes = id % 300 + 1,
                      .description = QString::number(id)});
            // Entry 7 gets links 13 (Writer) and 14 (Reader). Since role 2 is on all the entries,
            // deleting it with its entries empties the seeded store.
            AddRoleLink(2 * id - 1, 2, id);
            AddRoleLink(2 * id, 3, id);
        }
        ASSERT_TRUE(fixture.Commit());
        LoadLastIds(m_rs);
    }

    // Read apart from ListRows, because an undo brings the rows back but leaves the counters where
    // the change moved them.
    QString Counters() const { return m_env.Query("SELECT * FROM Autonumber ORDER BY TableName"); }

    // Makes `change` while recording it into the history.
    void Record(const QString& name, const std::function<bool()>& change) {
        // Must exist before the change runs. It ends with this helper, so a later Undo or Redo is
        // not made under it.
        CChangeRecorder recorder(AppDatabase);
        ASSERT_TRUE(recorder.IsRecording());
        // A failed ASSERT returns from this helper only: the change stays out of the history, and
        // the calling test goes on.
        ASSERT_TRUE(change()) << name.toStdString();
        m_history.Add(name, recorder.Take());
    }

    TestEnv m_env;
    // Declared after m_env, so it is built later and destroyed earlier. The database itself is
    // made only afterwards, in SetUp.
    CAdoRecordset m_rs{AppDatabase};
    UndoHistory m_history;
};

TEST_F(UndoHistoryTest, UndoRestoresEveryRowUnderItsIdAndRedoMakesTheChangeAgain) {
    const struct {
        const char* name;
        std::function<bool(CAdoRecordset&)> change;
    } changes[] = {
        {"a new entry with a new role",
         [](CAdoRecordset& rs) {
             // Groups the role, the entry and the link, so that they are committed together and
             // form one undo step.
             CTransaction change(AppDatabase);
             TimeEntry entry;
             entry.description = QStringLiteral("New");
             entry.day = QDate(2026, 12, 24);
             entry.minutes = 30;
             QString role;
             // The order matters: LinkRole needs the role identifier from CreateIfMissing and the
             // entry identifier from InsertEntry. A failure in between skips the Commit.
             return CreateIfMissing(rs, "Editor", "Role", role, 1) == CreateDone && InsertEntry(rs, entry) &&
                    LinkRole(rs, QString::number(entry.id), role) && change.Commit();
         }},
        {"an edit",
         [](CAdoRecordset& rs) {
             TimeEntry entry;
             if (!ReadEntry(rs, 7, entry))
                 return false;
             entry.description = QStringLiteral("Edited");
             entry.minutes = 1440;
             return RewriteEntry(rs, entry);
         }},
        {"a role deleted with its 2,000 entries",
         [](CAdoRecordset& rs) {
             CTransaction change(AppDatabase);
             // Entries go first, while their links still tell which ones have role 2. The second
             // statement then finds links by their missing entry, which also takes those to role
             // 3.
             return rs.Open(
                        "DELETE FROM TimeRegister WHERE ID IN (SELECT TimeRegister FROM RoleTime WHERE Role "
                        "= 2)") &&
                    rs.Open("DELETE FROM RoleTime WHERE TimeRegister NOT IN (SELECT ID FROM TimeRegister)") &&
                    rs.Open("DELETE FROM Role WHERE ID = 2") && change.Commit();
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const QString before = m_env.ListRows();
        Record(QString::fromUtf8(c.name), [&] { return c.change(m_rs); });
        const QString after = m_env.ListRows();
        const QString counters = Counters();
        // Without a visible change, the comparison after the undo would pass for an undo that does
        // nothing.
        ASSERT_NE(after, before);
        EXPECT_EQ(m_history.UndoName(), QString::fromUtf8(c.name));
        ASSERT_EQ(m_history.Undo(AppDatabase), UndoHistory::Result::Done);
        EXPECT_EQ(m_env.ListRows(), before);
        EXPECT_EQ(Counters(), counters);  // counters never go back
        EXPECT_EQ(m_history.RedoName(), QString::fromUtf8(c.name));
        // Leaves the change in force, so the next one builds on it and the history holds all three
        // after the loop.
        ASSERT_EQ(m_history.Redo(AppDatabase), UndoHistory::Result::Done);
        EXPECT_EQ(m_env.ListRows(), after);
        EXPECT_FALSE(m_history.CanRedo());
    }
    // Back through all three, newest first.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_history.Undo(AppDatabase), UndoHistory::Result::Done);
    EXPECT_EQ(m_history.Undo(AppDatabase), UndoHistory::Result::Nothing);
    EXPECT_EQ(m_env.Query("SELECT count(*) FROM TimeRegister"), "2000");
}

TEST_F(UndoHistoryTest, RowsChangedSinceByAnotherProgramStopTheUndoAndNothingChanges) {
    Record("an edit", [&] {
        TimeEntry entry;
        if (!ReadEntry(m_rs, 7, entry))
            return false;
        entry.description = QStringLiteral("Mine");
        return RewriteEntry(m_rs, entry);
    });
    // Runs outside Record, so the history knows nothing of it: it left "Mine" in the row and now
    // finds "Theirs".
    ExecSql("UPDATE TimeRegister SET Description = 'Theirs' WHERE ID = 7");
    const QString rows = m_env.ListRows();
    EXPECT_EQ(m_history.Undo(AppDatabase), UndoHistory::Result::ChangedSince);
    EXPECT_EQ(m_env.ListRows(), rows);
    // A refused undo keeps its change in the history.
    EXPECT_TRUE(m_history.CanUndo());

    Record("a delete", [&] { return m_rs.Open("DELETE FROM TimeRegister WHERE ID = 8"); });
    // Takes the identifier of the deleted row, so putting that row back would overwrite this one.
    AddEntry({.id = 8, .date = "2026-12-02", .description = "In its place"});
    EXPECT_EQ(m_history.Undo(AppDatabase), UndoHistory::Result::ChangedSince);
    EXPECT_EQ(m_env.Query("SELECT Description FROM TimeRegister WHERE ID = 8"), "In its place");
}

TEST_F(UndoHistoryTest, KeepsTheNewestChangesAndANewChangeEndsTheRedos) {
    // The bound is inclusive, which makes one change more than the history keeps, so change 0 must
    // drop out.
    for (size_t i = 0; i <= UndoHistory::kMostChanges; ++i) {
        Record(QString::number(i), [&] {
            return m_rs.Open(QStringLiteral("UPDATE TimeRegister SET Duration = %1 WHERE ID = 1").arg(i + 1));
        });
    }
    size_t undone = 0;
    while (m_history.Undo(AppDatabase) == UndoHistory::Result::Done) ++undone;
    EXPECT_EQ(undone, UndoHistory::kMostChanges);
    // Entry 1 was seeded with 2 minutes and change 0 set 1. Undoing change 1 brings back 1; a 2
    // would mean change 0 had been kept as well.
    EXPECT_EQ(m_env.Query("SELECT Duration FROM TimeRegister WHERE ID = 1"), "1");  // as after change 0
    ASSERT_TRUE(m_history.CanRedo());
    Record("another", [&] { return m_rs.Open("UPDATE TimeRegister SET Duration = 5 WHERE ID = 2"); });
    EXPECT_FALSE(m_history.CanRedo());
    EXPECT_EQ(m_history.UndoName(), QStringLiteral("another"));
}

}  // namespace
