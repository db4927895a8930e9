/*
 * Drives the time entry sheet the way a user would and checks what ends up in the database. A test
 * queues a script for the dialog, plus answers for message boxes, and then calls EditTimeEntry or
 * AddTimeEntry, which runs the script against the open sheet. The script reads or fills the
 * Required and Optional pages and finishes with OK or reject. Afterwards the test reads back the
 * TimeRegister and RoleTime rows, the returned outcome and the SavedEntry. The sheet and the
 * global EntryRoleIds outlive a single edit, so several tests are about what one edit leaves
 * behind for the next.
 */
#include "analysis/Analysis.h"
#include "app/settings/AppSettings.h"
#include "data/RoleLinks.h"
#include "data/model/CPeriod.h"
#include "resources/StringTable.h"
#include "tests/edit/EditFixture.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/edit/TimeEntrySave.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

namespace {

// Entry 1: Author (primary) and Editor, Ann, Work / Design, in process, with a note.
// Entry 2: no person, a whole day. Home has a Design subcategory of its own.
class EditEntry : public EditFixture {
protected:
    // ID 1 is the reserved "none" row of the name tables, so the names seeded here start at 2 and
    // entry 2 points at 1 throughout. A TimeRegister row holds ID, description, date, minutes,
    // person, category, subcategory, status, note, importance and urgency. A RoleTime row holds
    // its own ID, the role and the entry. The Autonumber values must equal the highest seeded IDs,
    // because the tests expect new rows to continue from them: the next entry is 3 and the next
    // link is 4.
    EditEntry() {
        Seed({"INSERT INTO Role VALUES(2,'Author',1,'')", "INSERT INTO Role VALUES(3,'Editor',1,'')",
              "INSERT INTO People VALUES(2,'Ann',1,'')", "INSERT INTO Category VALUES(2,'Work',1,'')",
              "INSERT INTO Category VALUES(3,'Home',1,'')",
              "INSERT INTO Subcategory VALUES(2,'Design',1,2,'')",
              "INSERT INTO Subcategory VALUES(3,'Design',1,3,'')",
              "INSERT INTO Subcategory VALUES(4,'Garden',1,3,'')",
              "INSERT INTO TimeRegister VALUES(1,'Old','2024-03-01',90,2,2,2,2,'n',3,4)",
              "INSERT INTO TimeRegister VALUES(2,'Day','2024-03-02',1440,1,1,1,0,'',1,1)",
              "INSERT INTO RoleTime VALUES(1,2,1)", "INSERT INTO RoleTime VALUES(2,3,1)",
              "INSERT INTO RoleTime VALUES(3,1,2)", "INSERT INTO Autonumber VALUES('Role',3)",
              "INSERT INTO Autonumber VALUES('People',2)", "INSERT INTO Autonumber VALUES('Category',3)",
              "INSERT INTO Autonumber VALUES('Subcategory',4)",
              "INSERT INTO Autonumber VALUES('TimeRegister',2)",
              "INSERT INTO Autonumber VALUES('RoleTime',3)"});
    }

    // `again`: the script of the sheet opened again after the answers, when one is expected.
    EditOutcome Edit(const QString& id, std::function<void(QDialog&)> script, const QList<int>& answers = {},
                     std::function<void(QDialog&)> again = {}) {
        // The script and the answers have to be queued before the call below, since EditTimeEntry
        // returns only when the edit is over. The script of the reopened sheet is queued last, so
        // it is met second.
        m_prompts.OnDialog(std::move(script));
        for (int answer : answers) m_prompts.AnswerMessage(answer);
        if (again)
            m_prompts.OnDialog(std::move(again));
        return EditTimeEntry(m_sheet, id, m_saved);
    }

    // The whole row as one string with "|" between the columns, so an unexpected change in any
    // column fails the comparison.
    QString Entry(const QString& id) const { return Query("SELECT * FROM TimeRegister WHERE ID = " + id); }
    // One "ID|Role" line per link in ID order. The lowest ID is the primary role, and the IDs also
    // tell whether the links were left alone or written anew.
    QString Links(const QString& id) const {
        return Query("SELECT ID, Role FROM RoleTime WHERE TimeRegister = " + id + " ORDER BY ID");
    }

    // Filled by the edit and compared by tests that check what the caller is told about the saved
    // entry.
    SavedEntry m_saved;
};

// Reads a control as the text the user sees. For an editable combo box that is the edit text,
// which can differ from the selected item. What is neither a combo box nor a note must be a line
// edit, because the last cast is used unchecked; date boxes are therefore read through QDateEdit.
QString Text(QWidget& page, const char* name) {
    QWidget* control = Control<QWidget>(page, name);
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (auto* note = qobject_cast<QPlainTextEdit*>(control))
        return note->toPlainText();
    return qobject_cast<QLineEdit*>(control)->text();
}

}  // namespace

TEST_F(EditEntry, PagesShowTheStoredEntry) {
    EXPECT_EQ(Edit("1",
                   [](QDialog& sheet) {
                       CTimeRegister1& required = RequiredPage(sheet);
                       EXPECT_EQ(Text(required, "role"), "Author");
                       EXPECT_EQ(Text(required, "keyPerson"), "Ann");
                       EXPECT_EQ(Text(required, "description"), "Old");
                       // The stored 90 minutes are split into 1 hour and 30 minutes.
                       EXPECT_EQ(Text(required, "hours") + ":" + Text(required, "minutes"), "1:30");
                       EXPECT_EQ(Text(required, "importance") + Text(required, "urgency"), "34");
                       EXPECT_EQ(Control<QDateEdit>(required, "date")->date(), QDate(2024, 3, 1));
                       CTimeRegister2& optional = OptionalPage(sheet);
                       EXPECT_EQ(Text(optional, "category") + "/" + Text(optional, "subcategory"),
                                 "Work/Design");
                       EXPECT_EQ(Text(optional, "status"), "In process");
                       EXPECT_EQ(Text(optional, "note"), "n");
                       // Filling the pages from the database must not count as a change. The sum
                       // is 0 only when neither page is marked.
                       EXPECT_EQ(required.m_changed + optional.m_changed, 0);
                       sheet.reject();
                   }),
              EditOutcome::NothingSaved);
    // Opening the entry loads its role IDs in link order, primary first, and they are still there
    // after the sheet was rejected.
    EXPECT_EQ(EntryRoleIds, QStringList({"2", "3"}));
    // The reserved ID 1 must show as empty text, for the role and person as well as for the
    // category and subcategory. The whole day of 1440 minutes shows as 24:0, so 24 is a valid
    // hour.
    Edit("2", [](QDialog& sheet) {
        CTimeRegister1& required = RequiredPage(sheet);
        EXPECT_EQ(Text(required, "role") + Text(required, "keyPerson"), "");
        EXPECT_EQ(Text(required, "hours") + ":" + Text(required, "minutes"), "24:0");
        CTimeRegister2& optional = OptionalPage(sheet);
        EXPECT_EQ(Text(optional, "category") + Text(optional, "subcategory"), "");
        sheet.reject();
    });
}

TEST_F(EditEntry, ANewPageStartsWithTheDefaults) {
    AppSettings.defaultImportance = 2;
    AppSettings.defaultUrgency = 5;
    m_prompts.OnDialog([](QDialog& sheet) {
        CTimeRegister1& page = RequiredPage(sheet);
        EXPECT_EQ(Text(page, "role") + Text(page, "keyPerson") + Text(page, "description"), "");
        // Four boxes in one string: hours 0, minutes 0, then the default importance 2 and urgency
        // 5 set above.
        EXPECT_EQ(
            Text(page, "hours") + Text(page, "minutes") + Text(page, "importance") + Text(page, "urgency"),
            "0025");
        EXPECT_EQ(Control<QDateEdit>(page, "date")->date(), QDate(2024, 3, 14));
        EXPECT_EQ(Text(OptionalPage(sheet), "status"), "N/A");
        sheet.reject();
    });
    SavedEntry saved;
    AddTimeEntry(m_sheet, saved);
}

// Keeps the order of the box, so a comparison checks the sorting as well as the content.
QStringList Items(QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

// The program keeps one sheet: each entry it opens must find it as a new sheet would be.
TEST_F(EditEntry, TheSheetUsedAgainStartsOverForEachEntry) {
    // The focus is compared by object name because the two sheets are different objects with
    // different widgets.
    QString freshFocus;
    m_prompts.OnDialog([&](QDialog& sheet) {
        freshFocus = sheet.focusWidget() ? sheet.focusWidget()->objectName() : QStringLiteral("none");
        sheet.reject();
    });
    // A sheet that has never been used supplies the reference for the focus; m_sheet is the one
    // that gets used again.
    CTimeEntrySheet fresh;
    SavedEntry saved;
    AddTimeEntry(fresh, saved);

    // An edit left half done: typed texts, the Optional page on show with its lists filled.
    Edit("1", [](QDialog& sheet) {
        // Typed and deleted again: the box is empty but could undo the typing.
        Type(RequiredPage(sheet), "description", "Changed");
        // The text is deleted by key press because QLineEdit::setText would clear the undo
        // history, and that history is what has to be left over here.
        auto* description = Control<QLineEdit>(RequiredPage(sheet), "description");
        description->selectAll();
        QTest::keyClick(description, Qt::Key_Delete);
        // Proves that there is something to undo. Without it the later check that undo is
        // unavailable could pass for no reason. A failing ASSERT leaves only this lambda, not the
        // test.
        ASSERT_TRUE(description->isUndoAvailable());
        CTimeRegister2& optional = OptionalPage(sheet);
        Type(optional, "category", "Home");
        // Leaving the box fills the subcategory list with Home's two entries, which gives the
        // later count of 0 something to prove.
        Leave(optional, "category");
        Control<QPlainTextEdit>(optional, "note")->appendPlainText("more");
        // Puts the focus on the second page, so that the next opening has to bring back both the
        // first tab and the first focus.
        Control<QPlainTextEdit>(optional, "note")->setFocus();
        sheet.reject();
    });
    m_prompts.OnDialog([&](QDialog& sheet) {
        EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), 0);
        EXPECT_EQ(sheet.focusWidget() ? sheet.focusWidget()->objectName() : QStringLiteral("none"),
                  freshFocus);
        CTimeRegister1& required = RequiredPage(sheet);
        EXPECT_EQ(Text(required, "role") + Text(required, "keyPerson") + Text(required, "description"), "");
        EXPECT_EQ(Text(required, "hours") + Text(required, "minutes") + Text(required, "importance") +
                      Text(required, "urgency"),
                  "0011");
        EXPECT_EQ(Control<QDateEdit>(required, "date")->date(), QDate(2024, 3, 14));
        EXPECT_FALSE(Control<QLineEdit>(required, "description")->isUndoAvailable());
        auto* roles = Control<QComboBox>(required, "role");
        // The reserved role 1 is not offered in the list.
        EXPECT_EQ(Items(*roles), QStringList({"Author", "Editor"}));
        // The box shows no text although its index is 0: in an editable combo box the edit text
        // can be cleared while an item stays current.
        EXPECT_EQ(roles->currentIndex(), 0);
        // The values are role, key person, description, hours and minutes, so this entry lasts 60
        // minutes and has no person.
        FillRequired(sheet, {"Editor", "", "Fresh", "1", "0"});
        CTimeRegister2& optional = OptionalPage(sheet);
        EXPECT_EQ(Text(optional, "category") + Text(optional, "subcategory") + Text(optional, "note"), "");
        EXPECT_EQ(Control<QComboBox>(optional, "subcategory")->count(), 0);
        EXPECT_FALSE(Control<QPlainTextEdit>(optional, "note")->document()->isUndoAvailable());
        EXPECT_EQ(Text(optional, "status"), "N/A");
        PressOk(sheet);
    });
    // The list still holds the roles of entry 1, which was opened last. It is global, so the
    // caller has to empty it before adding, or the new entry would start from another entry's
    // roles.
    EntryRoleIds.clear();  // as the New command does
    ASSERT_TRUE(AddTimeEntry(m_sheet, saved));
    EXPECT_EQ(saved.id, "3");
    // Entry 1 was rejected half done and must be untouched, even though the same sheet then saved
    // another entry.
    EXPECT_EQ(Entry("1"), "1|Old|2024-03-01|90|2|2|2|2|n|3|4");
    // Boxes left empty are stored as the reserved ID 1, here person, category and subcategory, and
    // the status N/A as 0.
    EXPECT_EQ(Entry("3"), "3|Fresh|2024-03-14|60|1|1|1|0||1|1");
    // A single link, to Editor alone: the next ID after 3, and nothing of entry 1's Author.
    EXPECT_EQ(Links("3"), "4|3");

    // A role added in the meantime is listed the next time.
    Seed({"INSERT INTO Role VALUES(4,'Reviewer',1,'')"});
    m_prompts.OnDialog([](QDialog& sheet) {
        EXPECT_EQ(Items(*Control<QComboBox>(RequiredPage(sheet), "role")),
                  QStringList({"Author", "Editor", "Reviewer"}));
        sheet.reject();
    });
    AddTimeEntry(m_sheet, saved);
}

// The links belong to the first page. While only the second page is changed they keep their IDs 1
// and 2; a rewrite would number them anew.
TEST_F(EditEntry, OnlyPageTwoChangedRewritesTheRowAndLeavesTheLinks) {
    EXPECT_EQ(Edit("1",
                   [](QDialog& sheet) {
                       CTimeRegister2& page = OptionalPage(sheet);
                       SetText(page, "note", "new note");
                       // The index in the status box is the number that gets stored.
                       Control<QComboBox>(page, "status")->setCurrentIndex(1);
                       PressOk(sheet);
                   }),
              EditOutcome::Saved);
    EXPECT_EQ(Entry("1"), "1|Old|2024-03-01|90|2|2|2|1|new note|3|4");
    EXPECT_EQ(Links("1"), "1|2\n2|3");
    // The first page was not touched, yet the result must still carry its duration.
    EXPECT_EQ(m_saved.minutes, 90);
    EXPECT_EQ(m_saved.status, 1);
}

// A change on the first page rewrites the links, so they get new IDs. Author must be written
// before Editor to stay primary: links 1 and 2 become 4 and 5, and the counter moves on to 5.
TEST_F(EditEntry, PageOneChangedKeepsTheOptionalColumnsAndRelinksPrimaryFirst) {
    EXPECT_EQ(Edit("1",
                   [](QDialog& sheet) {
                       SetText(RequiredPage(sheet), "description", "New");
                       // The hour box still holds 1, so the entry now lasts 60 minutes.
                       SetText(RequiredPage(sheet), "minutes", "0");
                       PressOk(sheet);
                   }),
              EditOutcome::Saved);
    EXPECT_EQ(Entry("1"), "1|New|2024-03-01|60|2|2|2|2|n|3|4");
    EXPECT_EQ(Links("1"), "4|2\n5|3");
    EXPECT_EQ(Query("SELECT LastID FROM Autonumber WHERE TableName = 'RoleTime'"), "5");
    EXPECT_EQ(m_saved.description, "New");
    EXPECT_EQ(m_saved.dateText, "3/1/2024");
}

TEST_F(EditEntry, ADeclinedCategoryStoresPageOneAndAsksForARebuild) {
    // With silent mode off, the new category name raises a question, which is answered with No
    // here.
    AppSettings.silent = false;
    EXPECT_EQ(Edit("1",
                   [](QDialog& sheet) {
                       SetText(RequiredPage(sheet), "description", "New");
                       SetText(OptionalPage(sheet), "category", "Play");
                       PressOk(sheet);
                   },
                   {AnswerNo}),
              EditOutcome::PartlySaved);
    // The description is stored while category and subcategory keep their old 2 and 2. The outcome
    // PartlySaved tells the caller that not everything typed was kept.
    EXPECT_EQ(Entry("1"), "1|New|2024-03-01|90|2|2|2|2|n|3|4");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Category WHERE Name = 'Play'"), "0");
}

// The old row must survive when its replacement cannot be inserted, and so must its links with
// their original IDs. The outcome is PartlySaved even though the row reads as before, so that
// value alone does not prove that anything was stored. The sheet opens a second time with the
// typed description, where the script cancels it.
TEST_F(EditEntry, ARewriteWhoseInsertFailsKeepsTheRow) {
    AppSettings.silent = false;
    FailInsertsInto("TimeRegister");
    EXPECT_EQ(Edit(
                  "1",
                  [](QDialog& sheet) {
                      SetText(RequiredPage(sheet), "description", "New");
                      PressOk(sheet);
                  },
                  {AnswerOk}, [](QDialog& sheet) { CancelReopenedSheet(sheet, "New"); }),
              EditOutcome::PartlySaved);
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{LoadString(IDS_DATABASE_ERROR)});
    EXPECT_EQ(Entry("1"), "1|Old|2024-03-01|90|2|2|2|2|n|3|4");
    EXPECT_EQ(Links("1"), "1|2\n2|3");
}

// Runs in one script because the sheet never closes: OK with 61 minutes is refused in place, and
// the same open sheet is then corrected. The limits are inclusive, so 60 itself is accepted.
TEST_F(EditEntry, AValueOutOfRangeKeepsTheSheetOpen) {
    Edit("1",
         [this](QDialog& sheet) {
             SetText(RequiredPage(sheet), "minutes", "61");
             PressOk(sheet);
             EXPECT_TRUE(sheet.isVisible());
             // Exactly one message so far; the second answer is queued only afterwards, for the
             // attempt to change the page.
             ASSERT_EQ(m_prompts.MessageTexts(), QStringList{"Please enter an integer between 0 and 60."});
             // Nor can the user move to the other page.
             m_prompts.AnswerMessage(AnswerOk);
             sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
             EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), 0);
             SetText(RequiredPage(sheet), "minutes", "45");
             PressOk(sheet);
         },
         {AnswerOk});
    // 1 hour left as it was plus the corrected 45 minutes.
    EXPECT_EQ(Query("SELECT Duration FROM TimeRegister WHERE ID = 1"), "105");
}

TEST_F(EditEntry, LeavingANameBoxResolvesItOrGivesTheIdentifierUp) {
    Edit("1", [](QDialog& sheet) {
        CTimeRegister1& page = RequiredPage(sheet);
        // The steps run on one page and build on each other. "Author" comes before the empty role
        // so that the identifier falls from 2 to 1; straight after "Nobody" it would already be 1
        // and the step would prove nothing. The member pointer picks the identifier that belongs
        // to the box.
        const struct {
            const char* box;
            const char* typed;
            QString CTimeRegister1::*id;
            const char* expected;
        } steps[] = {
            {"role", "Editor", &CTimeRegister1::m_roleId, "3"},
            {"role", "Nobody", &CTimeRegister1::m_roleId, "1"},
            {"role", "Author", &CTimeRegister1::m_roleId, "2"},
            {"role", "", &CTimeRegister1::m_roleId, "1"},
            {"keyPerson", "", &CTimeRegister1::m_personId, "1"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.box) + " <- " + step.typed);
            Type(page, step.box, step.typed);
            // An empty name has no characters to type, so the box is emptied directly before it is
            // left.
            if (QString(step.typed).isEmpty())
                SetText(page, step.box, "");
            Leave(page, step.box);
            EXPECT_EQ(page.*step.id, step.expected);
        }
        PressOk(sheet);
    });
    // The emptied boxes take the entry's primary role and person away.
    EXPECT_EQ(Query("SELECT People FROM TimeRegister WHERE ID = 1"), "1");
    // The link with the lowest ID is the primary one, and it now names the reserved role.
    EXPECT_EQ(Query("SELECT Role FROM RoleTime WHERE TimeRegister = 1 ORDER BY ID LIMIT 1"), "1");
}

TEST_F(EditEntry, ANameRetypedWithoutLeavingTheBoxIsNotSavedUnderTheOldIdentifier) {
    Edit("1", [](QDialog& sheet) {
        CTimeRegister1& page = RequiredPage(sheet);
        // The box is deliberately not left, so OK itself has to resolve the name; otherwise Ann's
        // identifier would still be in use.
        Type(page, "keyPerson", "Bea");
        PressOk(sheet);
    });
    // Joined by name, so the test does not depend on which ID the new person receives.
    EXPECT_EQ(
        Query("SELECT People.Name FROM TimeRegister JOIN People ON People.ID = TimeRegister.People WHERE "
              "TimeRegister.ID = 1"),
        "Bea");
}

TEST_F(EditEntry, LeavingTheCategoryBoxRefillsTheSubcategories) {
    EXPECT_EQ(Edit("1",
                   [](QDialog& sheet) {
                       CTimeRegister2& page = OptionalPage(sheet);
                       auto* subcategories = Control<QComboBox>(page, "subcategory");
                       Type(page, "category", "Play");
                       Leave(page, "category");
                       // A category that does not exist yet has no identifier and no
                       // subcategories, so both fall back to 1 and the list is emptied.
                       EXPECT_EQ(page.m_categoryId + "/" + page.m_subcategoryId, "1/1");
                       EXPECT_EQ(subcategories->count(), 0);
                       EXPECT_EQ(subcategories->currentText(), "");

                       // The name is entered while no known category is chosen. It must be looked
                       // up again once Home is, which gives Home's Design with ID 3 and not Work's
                       // with ID 2.
                       SetText(page, "subcategory", "Design");
                       Type(page, "category", "Home");
                       Leave(page, "category");
                       EXPECT_EQ(page.m_categoryId, "3");
                       EXPECT_EQ(subcategories->count(), 2);
                       // Home's own Design, not Work's.
                       EXPECT_EQ(subcategories->currentText(), "Design");
                       EXPECT_EQ(page.m_subcategoryId, "3");
                       PressOk(sheet);
                   }),
              EditOutcome::Saved);
    EXPECT_EQ(Query("SELECT Category, Subcategory FROM TimeRegister WHERE ID = 1"), "3|3");
}

TEST_F(EditEntry, ChangingTheCategoryDropsASubcategoryItDoesNotHave) {
    Edit("1", [](QDialog& sheet) {
        CTimeRegister2& page = OptionalPage(sheet);
        Type(page, "category", "Home");
        Leave(page, "category");
        // Garden exists only under Home, so the change to Work leaves it without a match.
        SetText(page, "subcategory", "Garden");
        Leave(page, "subcategory");
        EXPECT_EQ(page.m_subcategoryId, "4");
        Type(page, "category", "Work");
        Leave(page, "category");
        EXPECT_EQ(page.m_subcategoryId, "1");
        PressOk(sheet);
    });
    // Work is stored with the reserved subcategory 1: the dropped name is neither kept as 4 nor
    // added under Work.
    EXPECT_EQ(Query("SELECT Category, Subcategory FROM TimeRegister WHERE ID = 1"), "2|1");
}

// The Role box is the entry's primary role: the role it names takes the primary link's place, the
// further roles stay, and an emptied box links the reserved role 1, as a new entry's empty box
// does. The role analysis counts the entry once.
TEST_F(EditEntry, TheRoleBoxReplacesThePrimaryRoleAndKeepsTheFurtherOnes) {
    // Entry 1 gets its links anew for each case. Reviewer is not seeded, so saving it creates role
    // 4. When Editor, already a further role, is made primary, the result is the single link 3 and
    // not "3 3", which would count the entry twice.
    const struct {
        const char* name;
        QStringList before;  // role IDs in link order
        const char* typed;
        // The role IDs after the save, primary first.
        const char* after;
        // Entry 2 always adds its 1440 minutes to the reserved role, shown as "=24: 0". When entry
        // 1 loses its only or primary role its 90 minutes go there too: 1530 minutes, or "=25:30".
        QStringList analysis;  // role=time of each role with time (an empty name: the reserved role)
    } cases[] = {
        {"one role changed", {"2"}, "Editor", "3", {"Editor=1:30", "=24: 0"}},
        {"one role emptied", {"2"}, "", "1", {"=25:30"}},
        {"changed, further role kept",
         {"2", "3"},
         "Reviewer",
         "4 3",
         {"Editor=1:30", "Reviewer=1:30", "=24: 0"}},
        {"emptied, further role kept", {"2", "3"}, "", "1 3", {"Editor=1:30", "=25:30"}},
        {"a further role made primary", {"2", "3"}, "Editor", "3", {"Editor=1:30", "=24: 0"}},
        {"the same role", {"2", "3"}, "Author", "2 3", {"Author=1:30", "Editor=1:30", "=24: 0"}},
    };
    CPeriod all;
    all.SetCommand(ID_PERIOD_ALL);
    // Counts up across the cases, starting at 101 and so well above the seeded IDs. Rising IDs
    // make the first role in the list the primary one.
    int link = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList seed{"DELETE FROM RoleTime WHERE TimeRegister = 1"};
        for (const QString& role : c.before)
            seed << QStringLiteral("INSERT INTO RoleTime VALUES(%1,%2,1)").arg(++link).arg(role);
        Seed(seed);
        EXPECT_EQ(Edit("1",
                       [&c](QDialog& sheet) {
                           SetText(RequiredPage(sheet), "role", c.typed);
                           // A change of the page that also rewrites the links, whatever the box.
                           SetText(RequiredPage(sheet), "description", c.name);
                           PressOk(sheet);
                       }),
                  EditOutcome::Saved);
        // The inner query sorts by link ID before the roles are joined, so the primary role comes
        // first in the string.
        EXPECT_EQ(Query("SELECT group_concat(Role, ' ') FROM (SELECT Role FROM RoleTime WHERE TimeRegister = "
                        "1 ORDER BY ID)"),
                  c.after);
        QStringList figures;
        for (const AnalysisRow& row :
             RunAnalysis(0, all, QDateTime(QDate(2024, 3, 14), QTime(10, 30))).rows) {
            // Roles without time are left out, which keeps the expected lists down to the roles
            // that matter.
            if (row.figure != QStringLiteral("0: 0"))
                figures << row.name + u'=' + row.figure;
        }
        EXPECT_EQ(figures, c.analysis);
    }
}

// Silent mode spares the questions, not the refusals: a value the save refuses is told, nothing
// of the edit is stored, and the sheet opens again with what was typed and the refused box
// focused, on the page that holds it, so the user can put it right.
TEST_F(EditEntry, ARefusedValueIsToldAndTheSheetStaysWithWhatWasTyped) {
    // With adding switched off, an unknown name cannot become a new row and has to be refused.
    AppSettings.autoAddNew = false;
    // Read once before the loop. It holds for every case because the loop puts the same row back
    // each time.
    const QString stored = Entry("1");
    const struct {
        const char* name;
        int page;
        const char* box;
        const char* typed;
        const char* fixed;
        StringId told;
        const char* after;  // entry 1 once put right
    } cases[] = {
        {"no duration", 0, "minutes", "0", "45", IDS_DURATION_RANGE, "1|Old|2024-03-01|45|2|2|2|2|n|3|4"},
        {"unknown key person", 0, "keyPerson", "Zoe", "", IDS_ITEM_NOT_FOUND,
         "1|Old|2024-03-01|90|1|2|2|2|n|3|4"},
        {"unknown category", 1, "category", "Play", "Home", IDS_ITEM_NOT_FOUND,
         "1|Old|2024-03-01|90|2|3|3|2|n|3|4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seed({"DELETE FROM TimeRegister WHERE ID = 1",
              "INSERT INTO TimeRegister VALUES(1,'Old','2024-03-01',90,2,2,2,2,'n',3,4)"});
        // The return type is spelled out so that the page is returned by reference, and the cast
        // gives both branches the common type QWidget.
        const auto page = [&c](QDialog& sheet) -> QWidget& {
            return c.page == 0 ? static_cast<QWidget&>(RequiredPage(sheet)) : OptionalPage(sheet);
        };
        // The duration case needs both boxes at 0, since the entry starts with 1 hour. The sheet
        // then focuses the hours although the minutes were typed, and the fix of 45 gives 45
        // minutes, not 105.
        const bool duration = std::string(c.box) == "minutes";
        // The messages pile up over the cases, so the count before this one marks where its own
        // begin.
        const qsizetype told = m_prompts.MessageTexts().size();
        EXPECT_EQ(
            Edit(
                "1",
                [&](QDialog& sheet) {
                    if (duration)
                        SetText(RequiredPage(sheet), "hours", "0");
                    Type(page(sheet), c.box, c.typed);
                    PressOk(sheet);
                },
                {AnswerOk},
                [&](QDialog& sheet) {
                    // Checked while the sheet is open again, before the correction: the refused
                    // save must not have stored any part of the edit.
                    EXPECT_EQ(Entry("1"), stored);
                    EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), c.page);
                    QWidget* refused = Control<QWidget>(page(sheet), duration ? "hours" : c.box);
                    // An editable combo box has a line edit inside it, and either of the two may
                    // be the one that reports the focus.
                    EXPECT_TRUE(sheet.focusWidget() == refused || refused->isAncestorOf(sheet.focusWidget()));
                    // Its text selected, so that typing replaces it.
                    auto* combo = qobject_cast<QComboBox*>(refused);
                    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(refused);
                    EXPECT_EQ(edit->selectedText(), edit->text());
                    EXPECT_EQ(Text(page(sheet), c.box), c.typed);
                    SetText(page(sheet), c.box, c.fixed);
                    // Leaving the box resolves the corrected name before OK. For Home this also
                    // moves Design from ID 2 to Home's own 3, hence the 3|3 in the expected row.
                    Leave(page(sheet), c.box);
                    PressOk(sheet);
                }),
            EditOutcome::Saved);
        // Exactly one message for each case: the corrected save must not raise another.
        EXPECT_EQ(m_prompts.MessageTexts().mid(told), QStringList(LoadString(c.told)));
        EXPECT_EQ(Entry("1"), c.after);
    }
}
