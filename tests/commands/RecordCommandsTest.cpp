/*
 * Drives the main view's New, Edit, Delete, Duplicate and Search over a small seeded database,
 * then compares the rows and labels on screen with what SQL reads back. Answers to dialogs, menus
 * and messages are queued before the command that opens them, in the order they will appear,
 * because the command returns only after they are closed. Most tests share the fixture's view and
 * database; the two tables of delete cases build a fresh database, view and prompt script for each
 * case. The mode, the settings and the mark for a stale list are globals that the view and the
 * tests both use.
 */
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "resources/StringTable.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/WidgetEvents.h"
#include "tests/ui/CListModelChecks.h"
#include "ui/edit/CAddRoleDlg.h"
#include "ui/edit/CCategoryDlg.h"
#include "ui/edit/CPeopleDlg.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/CWeekStrip.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// RoleTime holds its ID, the role and the entry: entry 1 has roles 2 and 3, entry 2 has role 3,
// entry 3 has role 2. Entries 1 and 3 name person 2, entries 1 and 2 category 2, and entry 1 alone
// subcategory 2. The Autonumber rows match the highest IDs used, so the next entry and the next
// role both get ID 4. The delete cases and several expected IDs rest on these links.
const QStringList kRecords = {"INSERT INTO Role VALUES(2,'Author',1,'')",
                              "INSERT INTO Role VALUES(3,'Editor',2,'')",
                              "INSERT INTO People VALUES(2,'Ann',1,'')",
                              "INSERT INTO Category VALUES(2,'Work',1,'')",
                              "INSERT INTO Subcategory VALUES(2,'Design',1,2,'')",
                              "INSERT INTO TimeRegister VALUES(1,'Write','2024-03-11',65,2,2,2,0,'',1,1)",
                              "INSERT INTO TimeRegister VALUES(2,'Read','2024-03-12',30,1,2,1,1,'',1,1)",
                              "INSERT INTO TimeRegister VALUES(3,'Old','2024-02-01',10,2,1,1,0,'',1,1)",
                              "INSERT INTO RoleTime VALUES(1,2,1)",
                              "INSERT INTO RoleTime VALUES(2,3,1)",
                              "INSERT INTO RoleTime VALUES(3,3,2)",
                              "INSERT INTO RoleTime VALUES(4,2,3)",
                              "INSERT INTO Autonumber VALUES('Role',3)",
                              "INSERT INTO Autonumber VALUES('People',2)",
                              "INSERT INTO Autonumber VALUES('Category',2)",
                              "INSERT INTO Autonumber VALUES('Subcategory',2)",
                              "INSERT INTO Autonumber VALUES('TimeRegister',3)",
                              "INSERT INTO Autonumber VALUES('RoleTime',4)"};

// This week (Sunday 10 to Saturday 16 March 2024): entries 1 and 2, with roles, a person and a
// category; entry 3 lies in February. Work has the subcategory Design. The view's list is checked
// by Qt's model tester.
class RecordCommands : public EditFixture {
protected:
    // The records must be in place before RefreshList, which fills the list the tests start from.
    RecordCommands() {
        Seed(kRecords);
        m_view.resize(CMainView::kBaseWidth, CMainView::kBaseHeight);
        m_view.RefreshList(WorkingMode::TimeRegister);
    }

    // In Time Register column 0 is the ID, 1 the date, 2 the description and 3 the duration;
    // people and roles have their name in column 1, categories in column 2.
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < m_view.Model()->rowCount(); ++row)
            texts << m_view.Model()->index(row, column).data().toString();
        return texts;
    }
    // Count and duration in one text, so that one comparison covers both labels.
    QString Labels() const { return m_view.CountLabel()->text() + " / " + m_view.DurationLabel()->text(); }
    QString Orphans() const {
        return Query(
                   "SELECT COUNT(*) FROM RoleTime WHERE TimeRegister NOT IN (SELECT ID FROM TimeRegister)") +
               Query("SELECT COUNT(*) FROM Subcategory WHERE Parent NOT IN (SELECT ID FROM Category)");
    }

    // Declared before m_view, so it is there before the view is built and is destroyed after it.
    CListModelChecks m_listChecks;
    CMainView m_view;
};

// A new entry of `hours`:`minutes` on `date`; the sheet is filled and confirmed.
void ScriptNewEntry(CScriptedPrompts& prompts, const QString& description, const QString& hours,
                    const QString& minutes, const QDate& date) {
    // The values are captured by copy because the handler runs later, when the command opens the
    // sheet and this function has long returned. The role and the person are left empty.
    prompts.OnDialog([=](QDialog& sheet) {
        FillRequired(sheet, {"", "", description, hours, minutes});
        RequiredPage(sheet).findChild<QDateEdit*>("date")->setDate(date);
        PressOk(sheet);
    });
}

}  // namespace

TEST_F(RecordCommands, NewEntryIsAppendedWithTheTotalsInTimeRegister) {
    // 65 + 30 = 95 minutes; entry 3 lies outside the week and is not counted.
    EXPECT_EQ(Labels(), "Total: 2 Items / 1:35");
    ScriptNewEntry(m_prompts, "Late", "1", "5", QDate(2023, 1, 1));
    m_view.NewTimeEntry();
    // At the end, though it lies outside the week, and in the "%d:%d" form.
    EXPECT_EQ(Column(2), QStringList({"Write", "Read", "Late"}));
    EXPECT_EQ(Column(3).last(), "1:5");
    EXPECT_EQ(Column(1).last(), "1/1/2023");
    // The row outside the week counts in the totals while it is listed: 95 + 65 = 160 minutes.
    EXPECT_EQ(Labels(), "Total: 3 Items / 2:40");
    // A rebuild applies the week again, and the entry of 2023 drops out.
    m_view.RefreshList(WorkingMode::TimeRegister);
    EXPECT_EQ(Column(2), QStringList({"Write", "Read"}));
}

TEST_F(RecordCommands, NewEntryInAnotherModeSwitchesToTimeRegister) {
    m_view.SetWorkingMode(ID_MODE_CATEGORIES);
    // The day must lie in the shown week: the switch of mode reads the list from the database,
    // where an entry of another week would not be found.
    ScriptNewEntry(m_prompts, "Plan", "0", "45", QDate(2024, 3, 13));
    m_view.NewTimeEntry();
    EXPECT_EQ(CurrentMode, WorkingMode::TimeRegister);
    EXPECT_EQ(Column(2), QStringList({"Write", "Read", "Plan"}));
    EXPECT_EQ(Column(3).last(), "0:45");  // read back from the database
}

TEST_F(RecordCommands, ANewEntryThatWasNotStoredIsNotListed) {
    FailInsertsInto("TimeRegister");
    ScriptNewEntry(m_prompts, "Lost", "1", "0", QDate(2024, 3, 13));
    // The failed insert brings the error message first and then the sheet again, so the answers
    // are queued in that order. The reopened sheet is cancelled, which ends the command with
    // nothing stored.
    m_prompts.AnswerMessage(AnswerOk);
    m_prompts.OnDialog([](QDialog& sheet) { CancelReopenedSheet(sheet, "Lost"); });
    m_view.NewTimeEntry();
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{LoadString(IDS_DATABASE_ERROR)});
    EXPECT_EQ(Column(2), QStringList({"Write", "Read"}));
    EXPECT_EQ(Labels(), "Total: 2 Items / 1:35");
}

// The handheld's rule, on a list without the week at a glance above it.
TEST_F(RecordCommands, TheSeventeenthRowGivesTheScrollBarItsRoomBack) {
    AppSettings.weekStrip = false;
    // Thirteen entries, IDs 10 to 22, make 15 rows with the two of the week. Starting at 10 keeps
    // them clear of IDs 4 and 5, which the two entries added below receive.
    for (int id = 10; id < 23; ++id) {
        Seed({QStringLiteral("INSERT INTO TimeRegister VALUES(%1,'x','2024-03-13',1,1,1,1,0,'',1,1)")
                  .arg(id)});
    }
    m_view.RefreshList(WorkingMode::TimeRegister);
    ASSERT_EQ(m_view.Model()->rowCount(), 15);
    const int wide = m_view.List()->columnWidth(2);
    // The description column gets what the date and duration columns leave of 230, and 10 more as
    // long as the list needs no scroll bar.
    const int narrow = 230 - m_view.List()->columnWidth(1) - m_view.List()->columnWidth(3);
    EXPECT_EQ(wide, narrow + 10);
    // The first new entry makes 16 rows and the column stays wide; the second makes 17 and it
    // becomes narrow.
    for (const int expected : {wide, narrow}) {
        ScriptNewEntry(m_prompts, "More", "0", "5", QDate(2024, 3, 13));
        m_view.NewTimeEntry();
        EXPECT_EQ(m_view.List()->columnWidth(2), expected) << m_view.Model()->rowCount() << " rows";
    }
}

// The week at a glance counts the rows as New, Edit and Delete leave them, as the totals line does:
// a new entry of another week is listed at the end and counts for no day.
TEST_F(RecordCommands, TheWeekAtAGlanceFollowsNewEditAndDelete) {
    const CWeekStrip& strip = *m_view.WeekStrip();
    using Minutes = std::array<qint64, 7>;
    // The days run from Sunday to Saturday, so Monday the 11th is at index 1 with 65 minutes and
    // Tuesday the 12th at index 2 with 30.
    EXPECT_EQ(strip.DayMinutes(), (Minutes{0, 65, 30, 0, 0, 0, 0}));
    ScriptNewEntry(m_prompts, "Plan", "0", "45", QDate(2024, 3, 13));
    m_view.NewTimeEntry();
    // The 17th is the Sunday after the shown week. Going by weekday alone, its 60 minutes would
    // land at index 0, which stays 0 below.
    ScriptNewEntry(m_prompts, "Later", "1", "0", QDate(2024, 3, 17));
    m_view.NewTimeEntry();
    EXPECT_EQ(strip.DayMinutes(), (Minutes{0, 65, 30, 45, 0, 0, 0}));
    m_prompts.OnDialog([](QDialog& sheet) {
        SetText(RequiredPage(sheet), "hours", "2");
        SetText(RequiredPage(sheet), "minutes", "0");
        PressOk(sheet);
    });
    m_view.EditRow(0);
    // The edited entry's 65 minutes are replaced by 120, not added to.
    EXPECT_EQ(strip.DayMinutes(), (Minutes{0, 120, 30, 45, 0, 0, 0}));
    m_view.SetSelectedRow(1);
    m_prompts.AnswerMessage(AnswerYes);
    m_view.DeleteRow();
    EXPECT_EQ(strip.DayMinutes(), (Minutes{0, 120, 0, 45, 0, 0, 0}));
    // The totals line does count the entry of the 17th: 120 + 45 + 60 = 225 minutes, while the
    // strip's days add up to 165.
    EXPECT_EQ(Labels(), "Total: 3 Items / 3:45");
}

TEST_F(RecordCommands, EditUpdatesTheRowInPlaceAndTheTotal) {
    m_prompts.OnDialog([](QDialog& sheet) {
        SetText(RequiredPage(sheet), "description", "Rewrite");
        SetText(RequiredPage(sheet), "hours", "2");
        SetText(RequiredPage(sheet), "minutes", "0");
        PressOk(sheet);
    });
    m_view.EditRow(0);
    EXPECT_EQ(Column(2), QStringList({"Rewrite", "Read"}));
    EXPECT_EQ(Column(3).first(), "2:0");
    // The total follows the change of the one row: 95 - 65 + 120 = 150 minutes.
    EXPECT_EQ(Labels(), "Total: 2 Items / 2:30");
    // The view's selected row and the list's current cell are separate: the first is cleared after
    // an edit, the second stays on the edited row.
    EXPECT_EQ(m_view.SelectedRow(), -1);
    EXPECT_EQ(m_view.List()->currentIndex().row(), 0);
}

TEST_F(RecordCommands, EditOfTheRolesAloneUpdatesTheRowToo) {
    m_prompts.OnDialog([](QDialog& sheet) {
        // Triggering "split" opens the roles dialog while this handler is still running. The
        // handler queued next therefore runs inside this one, and the sheet's OK comes after the
        // roles are confirmed.
        sheet.findChild<QAction*>("split")->trigger();
        PressOk(sheet);
    });
    m_prompts.OnDialog([](QDialog& roles) {
        SetText(roles, "role", "Reviewer");
        Control<QPushButton>(roles, "add")->click();
        PressOk(roles);
    });
    m_view.EditRow(0);
    // The duration did not change, but its form did: a row read from the database pads the
    // minutes, as in "3: 5", so "1:5" shows that the row was written anew by the edit.
    EXPECT_EQ(Column(3).first(), "1:5");
    EXPECT_EQ(Labels(), "Total: 2 Items / 1:35");
    // Reviewer is a new role and gets ID 4, the one after the last in Autonumber. The inner SELECT
    // sorts by ID so that the joined text has a fixed order.
    EXPECT_EQ(
        Query(
            "SELECT group_concat(Role, ' ') FROM (SELECT Role FROM RoleTime WHERE TimeRegister = 1 ORDER BY "
            "ID)"),
        "2 3 4");
}

TEST_F(RecordCommands, AnEditNotFullySavedRebuildsTheListFromTheDatabase) {
    // With silent off, the unknown category "Play" raises a question. It is answered No below,
    // which leaves the second page unsaved after the first was stored.
    AppSettings.silent = false;
    m_prompts.OnDialog([](QDialog& sheet) {
        SetText(RequiredPage(sheet), "hours", "3");
        SetText(OptionalPage(sheet), "category", "Play");
        PressOk(sheet);
    });
    m_prompts.AnswerMessage(AnswerNo);
    m_view.EditRow(0);
    // Page 1 was stored, so the row shows it, read back in the list's own form.
    EXPECT_EQ(Column(3), QStringList({"3: 5", "0:30"}));
    // Only the hours were changed, so the entry has 3 * 60 + 5 = 185 minutes; with the other 30
    // that makes 215.
    EXPECT_EQ(Labels(), "Total: 2 Items / 3:35");
}

TEST_F(RecordCommands, EditOpensTheItemDialogOfTheMode) {
    m_view.SetWorkingMode(ID_MODE_CATEGORIES);
    ASSERT_EQ(Column(2), QStringList({"Work", "  - Design"}));
    m_prompts.OnDialog([](QDialog& dialog) {
        // The cast is unchecked and holds only because this mode opens a CCategoryDlg. Row 1 is
        // the subcategory Design, for which m_kind is 1.
        EXPECT_EQ(static_cast<CCategoryDlg&>(dialog).m_kind, 1);
        SetText(dialog, "name", "Drawing");
        PressOk(dialog);
    });
    m_view.EditRow(1);
    // A confirmed item dialog marks the list as stale through ListDirty; the rebuild on the next
    // line brings in the new name.
    EXPECT_TRUE(ListDirty);
    m_view.RefreshList(CurrentMode);
    EXPECT_EQ(Column(2), QStringList({"Work", "  - Drawing"}));

    m_view.SetWorkingMode(ID_MODE_ROLES);
    m_prompts.OnDialog([](QDialog& dialog) {
        // Roles are edited in the same dialog class as people; the title band tells which of the
        // two it was opened for.
        EXPECT_EQ(static_cast<CPeopleDlg&>(dialog).TitleBand(), "Role");
        dialog.reject();
    });
    m_view.EditRow(0);
    // The dialog was rejected, so the list is not marked as stale.
    EXPECT_FALSE(ListDirty);
    m_view.EditRow(-1);  // a double tap below the rows opens nothing
}

TEST_F(RecordCommands, DeleteAsksThenRemovesTheRecordAndItsDependants) {
    // A deleted item takes the entries that name it along. Person 2 is on entries 1 and 3, so
    // entry 2 remains; category 2 is on 1 and 2, so 3 remains. Role 2 takes entry 1 too, although
    // that entry also has role 3. Subcategory 2 is on entry 1 alone.
    const struct {
        const char* name;
        int mode;
        int row;
        QString remaining;  // entries left, by ID
        QString rows;       // the list afterwards (column 2 in Time Register and Categories, 1 else)
    } cases[] = {
        {"entry", ID_MODE_TIME_REGISTER, 0, "2 3", "Read"},
        {"person", ID_MODE_PEOPLE, 0, "2", ""},
        {"role with entries of other roles", ID_MODE_ROLES, 0, "2", "Editor"},
        {"category", ID_MODE_CATEGORIES, 0, "3", ""},
        {"subcategory", ID_MODE_CATEGORIES, 1, "2 3", "Work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case deletes different records, so each gets its own database filled from kRecords.
        TestEnv env;
        env.MakeDatabase();
        Seed(kRecords);
        CMainView view;
        view.SetWorkingMode(c.mode);
        const int column = c.mode == ID_MODE_TIME_REGISTER || c.mode == ID_MODE_CATEGORIES ? 2 : 1;
        // A script for this case alone, so the messages counted below are just its own.
        CScriptedPrompts prompts;
        prompts.AnswerMessage(AnswerNo);
        view.SetSelectedRow(c.row);
        view.DeleteRow();
        EXPECT_EQ(env.Query("SELECT COUNT(*) FROM TimeRegister"), "3") << "No keeps everything";
        prompts.AnswerMessage(AnswerYes);
        // Selected again, so that the second attempt does not depend on what a refused delete
        // leaves selected.
        view.SetSelectedRow(c.row);
        view.DeleteRow();
        // The question came twice, once for No and once for Yes, and no other message with it.
        ASSERT_EQ(prompts.MessageTexts(), QStringList(2, LoadString(IDS_DELETE_QUESTION)));
        EXPECT_EQ(prompts.Prompts().last().caption, LoadString(IDS_ATTENTION));
        EXPECT_EQ(env.Query("SELECT group_concat(ID, ' ') FROM (SELECT ID FROM TimeRegister ORDER BY ID)"),
                  c.remaining);
        QStringList listed;
        for (int row = 0; row < view.Model()->rowCount(); ++row)
            listed << view.Model()->index(row, column).data().toString();
        EXPECT_EQ(listed.join(u','), c.rows);
        // Two counts joined as text: "00" means that no role link is left without its entry and no
        // subcategory without its category.
        EXPECT_EQ(
            env.Query(
                "SELECT COUNT(*) FROM RoleTime WHERE TimeRegister NOT IN (SELECT ID FROM TimeRegister)") +
                env.Query("SELECT COUNT(*) FROM Subcategory WHERE Parent NOT IN (SELECT ID FROM Category)"),
            "00");
        EXPECT_EQ(view.SelectedRow(), -1);
    }
}

TEST_F(RecordCommands, DeleteKeyAndContextMenuDeleteTheRowTheyPointAt) {
    QWidget* rows = m_view.List()->viewport();
    // Row 0 is clicked first and the menu is then opened over row 1. Read is the entry that goes,
    // so the menu acts on the row under the pointer and not on the one selected before.
    const QPoint second = m_view.List()->visualRect(m_view.Model()->index(1, 2)).center();
    Click(rows, m_view.List()->visualRect(m_view.Model()->index(0, 2)).center());
    m_prompts.ChooseMenuItem("Delete");
    m_prompts.AnswerMessage(AnswerYes);
    RightClick(rows, second);
    EXPECT_EQ(Column(2), QStringList({"Write"}));
    EXPECT_EQ(Labels(), "Total: 1 Item / 1:5");

    // The row is chosen in the list itself, not through SetSelectedRow, since the Delete key goes
    // by the list's own selection.
    m_view.List()->selectRow(0);
    m_prompts.AnswerMessage(AnswerYes);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent hands the key to the list directly and returns when it is handled, so the window
    // needs no keyboard focus and the result can be checked at once.
    QApplication::sendEvent(m_view.List(), &del);
    EXPECT_EQ(Column(2), QStringList());
    // The label says "Item" for none as well as for one.
    EXPECT_EQ(Labels(), "Total: 0 Item / 0:0");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM TimeRegister WHERE ID IN (1, 2)"), "0");
}

// The menu of a time entry offers Continue and Duplicate; Duplicate opens the sheet filled in from
// the entry, dated today, and OK stores a new entry with the same fields and roles.
TEST_F(RecordCommands, DuplicateStoresANewEntryLikeTheRowDatedToday) {
    QStringList offered;
    // The handler gets the open menu and returns the action to choose. It writes into `offered` by
    // reference, which works because RightClick returns only after the menu is done.
    m_prompts.OnMenu([&offered](QMenu& menu) {
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator())
                offered << action->text();
        }
        return CScriptedPrompts::FindAction(menu, "Duplicate");
    });
    QDate shownDay;
    m_prompts.OnDialog([&shownDay](QDialog& sheet) {
        // The date is copied while the sheet is open and checked after the command has ended.
        shownDay = RequiredPage(sheet).findChild<QDateEdit*>("date")->date();
        PressOk(sheet);
    });
    RightClick(m_view.List()->viewport(), m_view.List()->visualRect(m_view.Model()->index(0, 2)).center());
    EXPECT_EQ(offered, QStringList({"&Continue", "D&uplicate", "&Delete"}));
    // The test's clock stands at Thursday 14 March 2024; the entry copied is of the 11th.
    EXPECT_EQ(shownDay, QDate(2024, 3, 14));
    // The date is left out of the compared fields, being the one that differs. The copy has ID 4,
    // the next after the seeded three.
    const QString fields =
        "SELECT Description, Duration, People, Category, Subcategory, Status, Note, Importance, "
        "Urgency FROM TimeRegister WHERE ID = ";
    EXPECT_EQ(Query(fields + "4"), Query(fields + "1"));
    EXPECT_EQ(Query("SELECT OccurTime FROM TimeRegister WHERE ID = 4"), "2024-03-14");
    const QString roles = "SELECT Role FROM RoleTime WHERE TimeRegister = ";
    EXPECT_EQ(Query(roles + "4 ORDER BY ID"), Query(roles + "1 ORDER BY ID"));
    EXPECT_EQ(Column(2), QStringList({"Write", "Read", "Write"}));

    // The named lists' rows are no entries: their menu holds Delete alone.
    m_view.SetWorkingMode(ID_MODE_ROLES);
    // The handler appends, so the texts of the first menu must go first.
    offered.clear();
    m_prompts.OnMenu([&offered](QMenu& menu) {
        // Separators are not skipped here: one beside Delete would show up as an additional text.
        for (QAction* action : menu.actions()) offered << action->text();
        // No action is chosen, so the menu closes without deleting the role.
        return nullptr;
    });
    RightClick(m_view.List()->viewport(), m_view.List()->visualRect(m_view.Model()->index(0, 0)).center());
    EXPECT_EQ(offered, QStringList({"&Delete"}));
}

TEST_F(RecordCommands, SearchListsTheMatchingEntriesOfThePeriod) {
    m_prompts.OnDialog([](QDialog& dialog) {
        // The blanks around the text and its lower case do not matter: it still finds "Read".
        SetText(dialog, "findText", " rea ");
        Control<QPushButton>(dialog, "search")->click();
    });
    m_view.OnSearch();
    EXPECT_EQ(CurrentMode, WorkingMode::SearchResults);
    EXPECT_EQ(Column(2), QStringList({"Read"}));
    // The condition stays with the period: all periods now, the February entry "Old" does not match.
    m_view.SetPeriod(ID_PERIOD_ALL);
    EXPECT_EQ(Column(2), QStringList({"Read"}));

    // Cancelled, the list stays as it was; its next rebuild lists every entry of the period.
    m_prompts.OnDialog([](QDialog& dialog) { dialog.reject(); });
    m_view.OnSearch();
    EXPECT_EQ(Column(2), QStringList({"Read"}));
    // Cancelling clears the condition but does not rebuild the list, so the rows and the condition
    // differ until the next RefreshList.
    EXPECT_TRUE(m_view.LastSearch().isEmpty());
    m_view.RefreshList(WorkingMode::SearchResults);
    // With no condition left the search mode lists every entry of the period, now all of them, by
    // date: the one of February comes first.
    EXPECT_EQ(Column(2), QStringList({"Old", "Write", "Read"}));
}

// A file merged or edited elsewhere may hold identifiers of any 64-bit value.
TEST_F(RecordCommands, RecordsWithIdsBeyondThirtyTwoBitsAreListedEditedAndDeleted) {
    // 1099511627776 is 2 to the power of 40. Cut to 32 bits the three IDs would become 0, 1 and 2,
    // and the last of these is Ann's ID, so a shortened ID would reach the wrong person.
    Seed({"INSERT INTO TimeRegister VALUES(1099511627776,'Far','2024-03-13',20,2,2,2,0,'',1,1)",
          "INSERT INTO RoleTime VALUES(1099511627777,2,1099511627776)",
          "INSERT INTO People VALUES(1099511627778,'Zed',1,'')"});
    m_view.RefreshList(WorkingMode::TimeRegister);
    ASSERT_EQ(Column(0), QStringList({"1", "2", "1099511627776"}));
    m_prompts.OnDialog([](QDialog& sheet) {
        SetText(RequiredPage(sheet), "description", "Farther");
        PressOk(sheet);
    });
    m_view.EditRow(2);
    // The edit raised no message, so the entry was found under its full ID.
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList());
    EXPECT_EQ(Column(2), QStringList({"Write", "Read", "Farther"}));
    EXPECT_EQ(Query("SELECT ID || ' ' || Description FROM TimeRegister WHERE ID > 3"),
              "1099511627776 Farther");
    // The edit kept the entry's role link.
    EXPECT_EQ(Query("SELECT group_concat(Role) FROM RoleTime WHERE TimeRegister = 1099511627776"), "2");
    m_prompts.AnswerMessage(AnswerYes);
    m_view.SetSelectedRow(2);
    m_view.DeleteRow();
    EXPECT_EQ(Column(0), QStringList({"1", "2"}));
    // Joined as text: no entry above ID 3 is left, and RoleTime is back to its four seeded rows,
    // so the link of the deleted entry went with it.
    EXPECT_EQ(
        Query("SELECT COUNT(*) FROM TimeRegister WHERE ID > 3") + Query("SELECT COUNT(*) FROM RoleTime"),
        "04");

    m_view.SetWorkingMode(ID_MODE_PEOPLE);
    ASSERT_EQ(Column(0), QStringList({"2", "1099511627778"}));
    m_prompts.OnDialog([](QDialog& dialog) {
        SetText(dialog, "name", "Zoe");
        PressOk(dialog);
    });
    m_view.EditRow(1);
    // Editing a person does not by itself put the new name in the list, so it is rebuilt before
    // the names are read.
    m_view.RefreshList(CurrentMode);
    EXPECT_EQ(Column(1), QStringList({"Ann", "Zoe"}));
    m_prompts.AnswerMessage(AnswerYes);
    m_view.SetSelectedRow(1);
    m_view.DeleteRow();
    EXPECT_EQ(Column(1), QStringList({"Ann"}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM People WHERE ID > 2"), "0");
    // The script recorded the whole test: two delete questions, one for the entry and one for the
    // person, and no error.
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList(2, LoadString(IDS_DELETE_QUESTION)));
}

// Another program removed the record after the list was read: nothing is deleted, the failure is
// told and the list shows the records as they are.
TEST_F(RecordCommands, DeletingARecordAlreadyGoneIsToldAsAFailure) {
    const struct {
        const char* name;
        int mode;
        int row;
        const char* removedElsewhere;
        QString rows;  // the list afterwards (column 2 in Time Register and Categories, 1 else)
    } cases[] = {
        {"entry", ID_MODE_TIME_REGISTER, 1, "DELETE FROM TimeRegister WHERE ID = 2", "Write"},
        {"person", ID_MODE_PEOPLE, 0, "DELETE FROM People WHERE ID = 2", ""},
        {"role", ID_MODE_ROLES, 0, "DELETE FROM Role WHERE ID = 2", "Editor"},
        {"category", ID_MODE_CATEGORIES, 0, "DELETE FROM Category WHERE ID = 2", ""},
        {"subcategory", ID_MODE_CATEGORIES, 1, "DELETE FROM Subcategory WHERE ID = 2", "Work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEnv env;
        env.MakeDatabase();
        Seed(kRecords);
        CMainView view;
        view.SetWorkingMode(c.mode);
        // The removal must come after SetWorkingMode has read the list and before DeleteRow, so
        // that the row shown has no record behind it.
        ChangeElsewhere(env, c.removedElsewhere);
        // Counted after the outside removal: 2 entries in the first case, 3 in the others. The
        // failed delete must leave this number alone.
        const QString entries = env.Query("SELECT COUNT(*) FROM TimeRegister");
        CScriptedPrompts prompts;
        prompts.AnswerMessage(AnswerYes);
        // The second answer is for the error message that follows the confirmed question.
        prompts.AnswerMessage(AnswerOk);
        view.SetSelectedRow(c.row);
        view.DeleteRow();
        EXPECT_EQ(prompts.MessageTexts(),
                  QStringList({LoadString(IDS_DELETE_QUESTION), LoadString(IDS_DATABASE_ERROR)}));
        // Entries that name the missing item stay. Person 2, for one, is still on entries 1 and 3,
        // which a successful delete would have taken along.
        EXPECT_EQ(env.Query("SELECT COUNT(*) FROM TimeRegister"), entries) << "nothing else was deleted";
        const int column = c.mode == ID_MODE_TIME_REGISTER || c.mode == ID_MODE_CATEGORIES ? 2 : 1;
        QStringList listed;
        for (int row = 0; row < view.Model()->rowCount(); ++row)
            listed << view.Model()->index(row, column).data().toString();
        // The list was read again after the failure. With the category gone, its subcategory
        // Design is not listed either.
        EXPECT_EQ(listed.join(u','), c.rows);
    }
}

// The entry went while its sheet was open: saving it fails and is told, and it does not come back.
TEST_F(RecordCommands, AnEditOfAnEntryAlreadyGoneIsToldAndDoesNotBringItBack) {
    m_prompts.OnDialog([this](QDialog& sheet) {
        // Done inside the handler, so the sheet has already loaded the entry when it disappears
        // and OK tries to save a record that is no longer there.
        ChangeElsewhere(m_env, "DELETE FROM TimeRegister WHERE ID = 1");
        SetText(RequiredPage(sheet), "description", "Rewrite");
        PressOk(sheet);
    });
    m_prompts.AnswerMessage(AnswerOk);
    m_prompts.OnDialog([](QDialog& sheet) { CancelReopenedSheet(sheet, "Rewrite"); });
    m_view.EditRow(0);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{LoadString(IDS_DATABASE_ERROR)});
    // Looks for the old ID and for the new text, so an entry put back under ID 1 or stored as a
    // new one would both be counted.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM TimeRegister WHERE ID = 1 OR Description = 'Rewrite'"), "0");
    EXPECT_EQ(Column(2), QStringList({"Read"}));
}

// The accessibility bus reaches the window's actions while the time-entry sheet waits for the
// user. New then does nothing: the open sheet keeps what was typed, runs once and saves it.
TEST_F(RecordCommands, NewWhileTheSheetIsOpenDoesNothing) {
    // A whole window with a view of its own, because the test needs the window's New action;
    // m_view takes no part.
    CMainFrame frame;
    frame.View()->RefreshList(WorkingMode::TimeRegister);
    m_prompts.OnDialog([&](QDialog& sheet) {
        FillRequired(sheet, {.role = "", .person = "", .description = "Typed"});
        // Triggered from within the handler, while the outer New is still waiting for its sheet.
        // No second handler is queued, as no second sheet is expected.
        frame.Action(ID_FILE_NEW)->trigger();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(Control<QLineEdit>(RequiredPage(sheet), "description")->text(), "Typed");
        PressOk(sheet);
    });
    frame.Action(ID_FILE_NEW)->trigger();
    int dialogs = 0;
    // Each comparison adds 1 for a dialog and 0 for a prompt of another kind. A total of 1 shows
    // that the inner New opened none.
    for (const auto& shown : m_prompts.Prompts()) dialogs += shown.kind == CScriptedPrompts::Kind::Dialog;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Query("SELECT Description FROM TimeRegister WHERE ID = 4"), "Typed");
    CMainView& view = *frame.View();
    // The saved entry is the last row of the frame's own list.
    EXPECT_EQ(view.CellText(view.Model()->rowCount() - 1, 2), "Typed");
}
