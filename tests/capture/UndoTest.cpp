// Undo and Redo of the main window: every kind of change it makes taken back row by row and made
// again, the names the items show, and what they refuse.
#include "app/settings/AppState.h"
#include "resources/StringTable.h"
#include "tests/capture/CaptureFixture.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/main/CEntryLineEdit.h"
#include "ui/main/CEntryTimer.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <functional>

namespace {

// This week (Sunday 10 to Saturday 16 March 2024) "Team meeting" and "Write" by Ann in Work/Design,
// with the roles Author and Reader; Reader also has 2,000 entries of February. Ann has a target.
const QStringList kRecords = {
    "INSERT INTO Role VALUES(2,'Author',1,'')",
    "INSERT INTO Role VALUES(3,'Reader',2,'')",
    "INSERT INTO People VALUES(2,'Ann',1,'')",
    "INSERT INTO Category VALUES(2,'Work',1,'')",
    "INSERT INTO Subcategory VALUES(2,'Design',1,2,'')",
    "INSERT INTO TimeRegister VALUES(1,'Team meeting','2024-03-11',65,2,2,2,0,'',1,1)",
    "INSERT INTO TimeRegister VALUES(2,'Write','2024-03-12',30,2,1,1,1,'',1,1)",
    "INSERT INTO RoleTime VALUES(1,2,1)",
    "INSERT INTO RoleTime VALUES(2,3,1)",
    "INSERT INTO RoleTime VALUES(3,2,2)",
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000) INSERT INTO "
    "TimeRegister SELECT 10 + x, 'Filed ' || x, '2024-02-01', 30, 1, 1, 1, 0, '', 1, 1 FROM n",
    "INSERT INTO RoleTime SELECT 10 + ID, 3, ID FROM TimeRegister WHERE ID > 10",
    "CREATE TABLE IF NOT EXISTS Target (ItemTable TEXT NOT NULL, ItemID INTEGER NOT NULL, Hours INTEGER "
    "NOT NULL, Per TEXT NOT NULL, PRIMARY KEY (ItemTable, ItemID))",
    "INSERT INTO Target VALUES('People',2,20,'week')",
    "INSERT INTO Autonumber VALUES('Role',3),('People',2),('Category',2),('Subcategory',2),"
    "('TimeRegister',2010),('RoleTime',2020)"};

class Undo : public CaptureFixture {
protected:
    Undo() {
        Seed(kRecords);
        View().RefreshList(WorkingMode::TimeRegister);
    }

    CMainView& View() { return *Frame().View(); }
    QAction& UndoItem() { return *Frame().Action(ID_EDIT_UNDO); }
    QAction& RedoItem() { return *Frame().Action(ID_EDIT_REDO); }

    // Every row a change of the window may touch, the running timer's too.
    QString FileRows() const {
        QString rows = m_env.ListRows() + Query("SELECT * FROM Target ORDER BY ItemTable, ItemID");
        if (Query("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Timer'") == "1")
            rows += " / " + Query("SELECT * FROM Timer");
        return rows;
    }
    QString Counters() const { return Query("SELECT * FROM Autonumber ORDER BY TableName"); }

    // The row of the list that names `name` (a subcategory's indented).
    int Row(const QString& name) {
        for (int row = 0; row < View().Model()->rowCount(); ++row) {
            for (int column : {1, 2}) {
                if (View().CellText(row, column).remove(QStringLiteral("  - ")) == name)
                    return row;
            }
        }
        ADD_FAILURE() << "not listed: " << name.toStdString();
        return -1;
    }
    // Every cell the list shows.
    QString Listed() {
        QStringList rows;
        for (int row = 0; row < View().Model()->rowCount(); ++row)
            rows << View().CellText(row, 0) + View().CellText(row, 1) + View().CellText(row, 2) +
                        View().CellText(row, 3);
        return rows.join(u'|') + View().CountLabel()->text();
    }
    // The list shows the file as it is, as when it is filled afresh.
    void ExpectListReadAgain() {
        const QString shown = Listed();
        View().RefreshList(CurrentMode);
        EXPECT_EQ(Listed(), shown);
    }

    // Deletes the item `name` of the list of `mode`, answering Yes.
    void DeleteListed(int mode, const QString& name) {
        View().SetWorkingMode(mode);
        m_prompts.AnswerMessage(AnswerYes);
        View().SetSelectedRow(Row(name));
        Frame().OnCommand(ID_RECORD_DELETE);
    }
    // Opens the item `name` of the list of `mode` in its dialog, which `script` fills in.
    void EditListed(int mode, const QString& name, std::function<void(QDialog&)> script) {
        View().SetWorkingMode(mode);
        m_prompts.OnDialog(std::move(script));
        View().EditRow(Row(name));
    }
};

}  // namespace

// Each change is taken back to the rows as they were before it, under their own IDs and links,
// the list read again; Redo gives back the rows as the change left them. The counters stay.
TEST_F(Undo, TakesBackEveryKindOfChangeRowByRowAndRedoMakesItAgain) {
    EXPECT_FALSE(UndoItem().isEnabled());
    EXPECT_EQ(UndoItem().text(), "&Undo");
    EXPECT_FALSE(RedoItem().isEnabled());
    const QString initial = m_env.ListRows();
    const struct {
        const char* name;  // as the items show it
        std::function<void()> change;
        std::function<void()> before = {};  // what comes first, not part of the change
    } cases[] = {
        {"new entry 'Review'",
         [&] {
             // With a role of its own, made as the entry is stored.
             m_prompts.OnDialog([](QDialog& sheet) {
                 FillRequired(sheet, {"Editor", "Ann", "Review", "0", "45"});
                 PressOk(sheet);
             });
             Frame().OnCommand(ID_FILE_NEW);
         }},
        {"edit of 'Team meeting'",
         [&] {
             EditListed(ID_MODE_TIME_REGISTER, "Team meeting", [](QDialog& sheet) {
                 FillRequired(sheet, {"Reader", "", "Team meeting, longer", "2", "0"});
                 PressOk(sheet);
             });
         }},
        {"delete of 'Write'", [&] { DeleteListed(ID_MODE_TIME_REGISTER, "Write"); }},
        // With its 2,000 entries and their links.
        {"delete of 'Reader'", [&] { DeleteListed(ID_MODE_ROLES, "Reader"); }},
        {"edit of 'Ann'",
         [&] {
             EditListed(ID_MODE_PEOPLE, "Ann", [](QDialog& dialog) {
                 SetText(dialog, "name", "Ann Lee");
                 SetText(dialog, "targetHours", "12");
                 PressOk(dialog);
             });
         }},
        {"edit of 'Design'",
         [&] {
             // Moved under a new category, made on the way.
             EditListed(ID_MODE_CATEGORIES, "Design", [](QDialog& dialog) {
                 SetText(dialog, "parent", "Home");
                 PressOk(dialog);
             });
         }},
        {"new entry 'Call'",
         [&] {
             Frame().EntryLine()->setText("0:20 Call @Caller +Bo #Work/Phone");
             QTest::keyClick(Frame().EntryLine(), Qt::Key_Return);
         }},
        {"new entry 'Plan'",
         [&] {
             SetNow(QDateTime(QDate(2024, 3, 14), QTime(11, 0)));
             QStringList sheets;
             ReadNextSheet(sheets);
             Frame().OnCommand(ID_TIMER);
             EXPECT_EQ(sheets, QStringList({"0:30 3/14/2024 Plan"}));
         },
         [&] {
             Frame().EntryLine()->setText("Plan");
             Frame().OnCommand(ID_TIMER);
         }},
    };
    int done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            c.before();
        const QString before = FileRows();
        c.change();
        ++done;
        const QString after = FileRows();
        const QString counters = Counters();
        ASSERT_NE(after, before);
        ASSERT_TRUE(UndoItem().isEnabled());
        EXPECT_EQ(UndoItem().text(), QStringLiteral("&Undo %1").arg(c.name));

        UndoItem().trigger();
        EXPECT_EQ(FileRows(), before);
        EXPECT_EQ(Counters(), counters);
        ExpectListReadAgain();
        EXPECT_EQ(RedoItem().text(), QStringLiteral("&Redo %1").arg(c.name));
        EXPECT_TRUE(RedoItem().isEnabled());

        RedoItem().trigger();
        EXPECT_EQ(FileRows(), after);
        EXPECT_EQ(Counters(), counters);
        ExpectListReadAgain();
        EXPECT_FALSE(RedoItem().isEnabled());
    }
    // All of them back, newest first: the file as it began, but for the timer, whose start was
    // no change of the list.
    for (int i = 0; i < done; ++i) UndoItem().trigger();
    EXPECT_FALSE(UndoItem().isEnabled());
    EXPECT_EQ(m_env.ListRows(), initial);
    EXPECT_TRUE(Frame().Timer()->IsRunning());
    // Nothing asked but the deletes' questions.
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList(2, LoadString(IDS_DELETE_QUESTION)));
}

// The timer's stored entry taken back leaves the timer running from its real start again, with
// the window showing it.
TEST_F(Undo, TheTimersEntryTakenBackLeavesTheTimerRunning) {
    Frame().OnCommand(ID_TIMER);
    SetNow(QDateTime(QDate(2024, 3, 14), QTime(11, 5)));
    QStringList sheets;
    ReadNextSheet(sheets);
    Frame().OnCommand(ID_TIMER);
    ASSERT_FALSE(Frame().Timer()->IsRunning());
    UndoItem().trigger();
    EXPECT_TRUE(Frame().Timer()->IsRunning());
    EXPECT_EQ(Frame().windowTitle(), "0:35 - Kairova");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM TimeRegister WHERE OccurTime = '2024-03-14'"), "0");
}

// The identifier of an entry taken back is never issued again, in this run or the next.
TEST_F(Undo, AnUndoneNewEntrysIdIsNotIssuedAgain) {
    const auto enter = [&](const QString& line) {
        Frame().EntryLine()->setText(line);
        QTest::keyClick(Frame().EntryLine(), Qt::Key_Return);
        return Query("SELECT MAX(ID) FROM TimeRegister WHERE OccurTime = '2024-03-14'");
    };
    EXPECT_EQ(enter("0:10 First"), "2011");
    UndoItem().trigger();
    EXPECT_EQ(enter("0:10 Second"), "2012");
    UndoItem().trigger();
    Restart();
    EXPECT_EQ(enter("0:10 Third"), "2013");
}

// Rows changed since by another program stop the undo: it is told, and nothing changes, in the
// file or in the list; the change can still be undone once its rows are back as it left them.
TEST_F(Undo, RowsChangedSinceByAnotherProgramAreToldAndNothingChanges) {
    DeleteListed(ID_MODE_TIME_REGISTER, "Team meeting");
    ChangeElsewhere(m_env, "INSERT INTO TimeRegister VALUES(1,'Theirs','2024-03-13',5,1,1,1,0,'',1,1)");
    View().RefreshList(WorkingMode::TimeRegister);
    const QString rows = FileRows();
    m_prompts.AnswerMessage(AnswerOk);
    UndoItem().trigger();
    ASSERT_EQ(m_prompts.Prompts().size(), 2);
    EXPECT_EQ(m_prompts.Prompts().last().text,
              "Cannot undo the delete of 'Team meeting': its records have been changed since, by another "
              "program. Nothing was changed.");
    EXPECT_EQ(m_prompts.Prompts().last().caption, LoadString(IDS_ATTENTION));
    EXPECT_EQ(FileRows(), rows);
    EXPECT_EQ(View().CountLabel()->text(), "Total: 2 Items");
    EXPECT_EQ(UndoItem().text(), "&Undo delete of 'Team meeting'");

    ChangeElsewhere(m_env, "DELETE FROM TimeRegister WHERE ID = 1");
    UndoItem().trigger();
    EXPECT_EQ(Query("SELECT Description FROM TimeRegister WHERE ID = 1"), "Team meeting");
    EXPECT_EQ(Query("SELECT Role FROM RoleTime WHERE TimeRegister = 1 ORDER BY ID"), "2\n3");
}
