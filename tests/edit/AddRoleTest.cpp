/*
 * Runs the Add-role dialog from inside the entry sheet and checks what reaches the sheet, the
 * global EntryRoleIds and the database. Each test hands EditRoles one step for the role list and,
 * where needed, one for the sheet, then reads the stored links back in the order of their
 * identifiers. The list shows the newest role on top, while the sheet and the links hold the
 * primary role first, so expected orders are reversed between the two.
 */
#include "data/RoleLinks.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/WidgetEvents.h"
#include "ui/edit/CAddRoleDlg.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/list/CListItemModel.h"
#include "ui/main/list/CRecordListCtrl.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

namespace {

// Entry 1 with the roles A (primary), B and C in link order.
class AddRole : public EditFixture {
protected:
    // Links 1 to 3 tie entry 1 to roles 2, 3 and 4; D stays unlinked for tests to add. The
    // counters match the highest identifiers, so the next role is 6 and the next link 4.
    AddRole() {
        Seed({"INSERT INTO Role VALUES(2,'A',1,'')", "INSERT INTO Role VALUES(3,'B',1,'')",
              "INSERT INTO Role VALUES(4,'C',1,'')", "INSERT INTO Role VALUES(5,'D',1,'')",
              "INSERT INTO TimeRegister VALUES(1,'Plan','2024-03-01',90,1,1,1,2,'n',3,4)",
              "INSERT INTO RoleTime VALUES(1,2,1)", "INSERT INTO RoleTime VALUES(2,3,1)",
              "INSERT INTO RoleTime VALUES(3,4,1)", "INSERT INTO Autonumber VALUES('Role',5)",
              "INSERT INTO Autonumber VALUES('TimeRegister',1)",
              "INSERT INTO Autonumber VALUES('RoleTime',3)"});
    }

    // Edits entry 1: the sheet opens the role list, `roles` works in it, then `sheet` finishes.
    EditOutcome EditRoles(std::function<void(CAddRoleDlg&)> roles,
                          std::function<void(CPropertySheetEx&)> sheet = PressOkOn) {
        // Handlers are queued in the order the dialogs open: the sheet first, then the role list
        // that its "split" action brings up. The sheet's own step runs once that action has
        // returned.
        m_prompts.OnDialog([sheet](QDialog& shown) {
            auto& entrySheet = static_cast<CPropertySheetEx&>(shown);
            entrySheet.findChild<QAction*>("split")->trigger();
            sheet(entrySheet);
        });
        m_prompts.OnDialog([roles](QDialog& shown) { roles(static_cast<CAddRoleDlg&>(shown)); });
        SavedEntry saved;
        return EditTimeEntry(m_sheet, "1", saved);
    }
    static void PressOkOn(CPropertySheetEx& sheet) { PressOk(sheet); }

    // The inner query sorts by link identifier before the names are joined, so the text shows link
    // order, as in "A B C".
    QString Links() const {
        return Query(
            "SELECT group_concat(Name, ' ') FROM (SELECT Role.Name FROM RoleTime JOIN Role ON Role.ID = "
            "RoleTime.Role WHERE TimeRegister = 1 ORDER BY RoleTime.ID)");
    }
};

// Texts from top to bottom. The cast relies on the dialog's list using a CListItemModel.
QStringList Rows(CAddRoleDlg& dialog) {
    return static_cast<CListItemModel*>(dialog.List()->model())->Texts();
}

void Add(CAddRoleDlg& dialog, const QString& name) {
    SetText(dialog, "role", name);
    Control<QPushButton>(dialog, "add")->click();
}

}  // namespace

TEST_F(AddRole, ListsTheRolesNewestFirstAndHandsThemBackInLinkOrder) {
    const EditOutcome outcome = EditRoles(
        [](CAddRoleDlg& dialog) {
            EXPECT_EQ(Rows(dialog), QStringList({"C", "B", "A"}));
            Add(dialog, "D");
            EXPECT_EQ(Rows(dialog), QStringList({"D", "C", "B", "A"}));
            EXPECT_EQ(Control<QComboBox>(dialog, "role")->currentText(), "");
            PressOk(dialog);
        },
        [](CPropertySheetEx& sheet) {
            EXPECT_EQ(sheet.m_roleNames, QStringList({"A", "B", "C", "D"}));
            EXPECT_EQ(sheet.m_rolesChanged, 1);
            PressOk(sheet);
        });
    EXPECT_EQ(outcome, EditOutcome::Saved);
    // Identifiers in link order, with D as role 5 at the end.
    EXPECT_EQ(EntryRoleIds, QStringList({"2", "3", "4", "5"}));
    // Only the links were written again, the primary first.
    EXPECT_EQ(Links(), "A B C D");
    // The old links 1 to 3 are gone and the four new ones start after the counter, at 4. Had only
    // D been added, the lowest would still be 1.
    EXPECT_EQ(Query("SELECT MIN(ID) FROM RoleTime WHERE TimeRegister = 1"), "4");
    EXPECT_EQ(Query("SELECT * FROM TimeRegister"), "1|Plan|2024-03-01|90|1|1|1|2|n|3|4");
}

TEST_F(AddRole, AddsANameOnceAndNarrowsTheColumnForTheSeventeenthRow) {
    EditRoles(
        [](CAddRoleDlg& dialog) {
            Add(dialog, "C");
            Add(dialog, "c");
            Add(dialog, "  ");
            // "C" is already listed and blanks are no name, so neither adds a row. "c" differs in
            // case and counts as a name of its own.
            EXPECT_EQ(Rows(dialog), QStringList({"c", "C", "B", "A"}));
            // Twelve more names, R4 to R15, bring the four rows to 16, the last count at the full
            // width.
            for (int i = 4; i < 16; ++i) Add(dialog, QStringLiteral("R%1").arg(i));
            EXPECT_EQ(dialog.List()->columnWidth(0), 225);
            Add(dialog, "R16");
            EXPECT_EQ(Rows(dialog).size(), 17);
            EXPECT_EQ(dialog.List()->columnWidth(0), 212);
            // Cancelling must leave the sheet's roles unmarked, although rows were added.
            dialog.reject();
        },
        [](CPropertySheetEx& sheet) {
            EXPECT_EQ(sheet.m_rolesChanged, 0);
            sheet.reject();
        });
}

TEST_F(AddRole, TypedRolesAreCreatedOnOkEvenWhenTheSheetIsCancelled) {
    EditRoles(
        [](CAddRoleDlg& dialog) {
            Add(dialog, "Reviewer");
            PressOk(dialog);
        },
        [](CPropertySheetEx& sheet) { sheet.reject(); });
    // The new role takes the identifier after the counter's 5. It outlives the cancelled sheet,
    // whose links stay as they were.
    EXPECT_EQ(Query("SELECT ID, Priority FROM Role WHERE Name = 'Reviewer'"), "6|1");
    EXPECT_EQ(Links(), "A B C");
}

TEST_F(AddRole, RemovingEveryRowKeepsOnlyThePrimaryLink) {
    EditRoles(
        [this](CAddRoleDlg& dialog) {
            for (int i = 0; i < 3; ++i) {
                // The choice is queued before the click, because the menu opens while the click is
                // being handled.
                m_prompts.ChooseMenuItem("Delete");
                // Row 0 is aimed at each time, since the rows below move up: C goes first, then B,
                // then A.
                RightClick(dialog.List()->viewport(),
                           dialog.List()->visualRect(dialog.List()->model()->index(0, 0)).center());
            }
            EXPECT_TRUE(Rows(dialog).isEmpty());
            PressOk(dialog);
        },
        [this](CPropertySheetEx& sheet) {
            EXPECT_TRUE(sheet.m_roleNames.isEmpty());
            // Opened again, the list is empty.
            m_prompts.OnDialog([](QDialog& shown) {
                EXPECT_TRUE(Rows(static_cast<CAddRoleDlg&>(shown)).isEmpty());
                shown.reject();
            });
            sheet.findChild<QAction*>("split")->trigger();
            PressOk(sheet);
        });
    EXPECT_TRUE(EntryRoleIds.isEmpty());
    // The list handed back no roles, yet the save still links the entry's primary role, so an
    // entry does not end up without a link.
    EXPECT_EQ(Links(), "A");
}

TEST_F(AddRole, DeleteRemovesTheRowTheMenuWasOpenedOnAndNothingAwayFromTheRows) {
    EditRoles(
        [this](CAddRoleDlg& dialog) {
            QWidget* rows = dialog.List()->viewport();
            // Worked out anew at each call, since a deletion moves the rows.
            auto point = [&dialog](int row) {
                return dialog.List()->visualRect(dialog.List()->model()->index(row, 0)).center();
            };
            // Tapping one row and opening the menu on another tells the two apart: A must go, not
            // the tapped C.
            Click(rows, point(0));  // C tapped
            m_prompts.ChooseMenuItem("Delete");
            RightClick(rows, point(2));  // the menu on A
            EXPECT_EQ(Rows(dialog), QStringList({"C", "B"}));
            Click(rows, point(1));  // B tapped
            m_prompts.ChooseMenuItem("Delete");
            // B was tapped just before, so a Delete that fell back on the tapped row would show up
            // as a missing B.
            RightClick(rows, point(1) + QPoint(0, 200));  // the menu below the rows offers no Delete
            EXPECT_EQ(Rows(dialog), QStringList({"C", "B"}));
            dialog.reject();
        },
        [](CPropertySheetEx& sheet) { sheet.reject(); });
}
