/*
 * Runs the category and people dialogs on seeded rows and compares the stored rows, the messages
 * and the change flag with what is expected. RunCategory and RunPeople queue a script and the
 * message answers first, because RunModal returns only once the dialog has closed. The script then
 * fills the controls and presses OK or rejects, and the change flag is copied into the fixture
 * before the dialog is destroyed. Message texts add up over a test, so checks after several runs
 * look at the last one or at the whole list.
 */
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "tests/edit/EditFixture.h"
#include "ui/edit/CCategoryDlg.h"
#include "ui/edit/CPeopleDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Work (2) with Design (2), Home (3) with Garden (3); roles and people of the same names.
class ItemDialogs : public EditFixture {
protected:
    // Category 2 and Subcategory 2 share an ID on purpose, so a dialog that mixed up the two kinds
    // would show or change the wrong row. The counters stand at 3, the highest ID seeded, so the
    // next category created gets ID 4, which later tests expect. The database starts with a row of
    // its own in Category, which makes three with Work and Home.
    ItemDialogs() {
        Seed({"INSERT INTO Category VALUES(2,'Work',2,'job')", "INSERT INTO Category VALUES(3,'Home',1,'')",
              "INSERT INTO Subcategory VALUES(2,'Design',4,2,'draw')",
              "INSERT INTO Subcategory VALUES(3,'Garden',1,3,'')",
              "INSERT INTO Role VALUES(2,'Author',3,'writes')", "INSERT INTO Role VALUES(3,'Editor',1,'')",
              "INSERT INTO People VALUES(2,'Ann',2,'boss')", "INSERT INTO Autonumber VALUES('Category',3)",
              "INSERT INTO Autonumber VALUES('Subcategory',3)"});
        // With silent mode off, an unknown parent category leads to a question. Tests of silent
        // mode switch it on themselves.
        AppSettings.silent = false;
    }

    // Runs the category dialog on an item; the script fills it and presses OK or Cancel.
    int RunCategory(const QString& id, int kind, std::function<void(CCategoryDlg&)> script,
                    const QList<int>& answers = {}) {
        CCategoryDlg dialog;
        dialog.m_itemId = id;
        // 0 edits a category and 1 a subcategory, so the kind decides which table the ID refers
        // to. Both values must be set before the dialog is run.
        dialog.m_kind = kind;
        // The script is captured by reference, which holds because it is played inside RunModal
        // below, while the parameter still exists. The cast is unchecked, so the first dialog
        // shown has to be this one.
        m_prompts.OnDialog([&script](QDialog& shown) { script(static_cast<CCategoryDlg&>(shown)); });
        for (int answer : answers) m_prompts.AnswerMessage(answer);
        const int result = Prompts::RunModal(dialog);
        m_changed = dialog.m_changed;
        return result;
    }

    int RunPeople(WorkingMode mode, const QString& id, std::function<void(CPeopleDlg&)> script,
                  const QList<int>& answers = {}) {
        // The working mode is shared program state that picks the table the dialog edits, Role or
        // People. It is set before the dialog is built and stays set after the run.
        CurrentMode = mode;
        CPeopleDlg dialog;
        dialog.m_itemId = id;
        m_prompts.OnDialog([&script](QDialog& shown) { script(static_cast<CPeopleDlg&>(shown)); });
        for (int answer : answers) m_prompts.AnswerMessage(answer);
        const int result = Prompts::RunModal(dialog);
        m_changed = dialog.m_changed;
        return result;
    }

    // Starts at -1, which is neither "unchanged" (0) nor "changed" (1), so a check made before a
    // dialog has run can't pass by accident.
    int m_changed = -1;
};

// Reads line edits and combo boxes only. For a combo box this is the text shown, whether it was
// picked or typed.
QString Text(QWidget& dialog, const char* name) {
    QWidget* control = Control<QWidget>(dialog, name);
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    return qobject_cast<QLineEdit*>(control)->text();
}

}  // namespace

// The same ID is opened as both kinds: 2 shows Design under Work as a subcategory, and Work itself
// with the parent box disabled as a category. The other kind's button is disabled, so an existing
// item can't be moved between the tables.
TEST_F(ItemDialogs, CategoryShowsTheItemAndKeepsItsKind) {
    RunCategory("2", 1, [](CCategoryDlg& dialog) {
        EXPECT_EQ(Text(dialog, "name") + "|" + Text(dialog, "priority") + "|" + Text(dialog, "parent"),
                  "Design|4|Work");
        EXPECT_TRUE(Control<QComboBox>(dialog, "parent")->isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(dialog, "kindSubcategory")->isChecked());
        EXPECT_FALSE(Control<QRadioButton>(dialog, "kindCategory")->isEnabled());
        EXPECT_EQ(dialog.TitleBand(), "Category");
        dialog.reject();
    });
    RunCategory("2", 0, [](CCategoryDlg& dialog) {
        EXPECT_EQ(Text(dialog, "name"), "Work");
        EXPECT_FALSE(Control<QComboBox>(dialog, "parent")->isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(dialog, "kindCategory")->isChecked());
        dialog.reject();
    });
}

TEST_F(ItemDialogs, CategoryRewritesTheItemUnderItsOwnIdentifier) {
    // Renaming to another category's name is not checked; the apostrophe becomes a grave accent.
    EXPECT_EQ(RunCategory("2", 0,
                          [](CCategoryDlg& dialog) {
                              // The outer spaces are trimmed as well, so " Home's " is stored as
                              // Home`s, while the untouched priority 2 is carried over.
                              SetText(dialog, "name", " Home's ");
                              SetText(dialog, "note", "it's");
                              PressOk(dialog);
                          }),
              QDialog::Accepted);
    EXPECT_EQ(m_changed, 1);
    EXPECT_EQ(Query("SELECT * FROM Category WHERE ID = 2"), "2|Home`s|2|it`s");
    // OK without changes rewrites the same values and reports no change.
    RunCategory("2", 1, [](CCategoryDlg& dialog) { PressOk(dialog); });
    EXPECT_EQ(m_changed, 0);
    EXPECT_EQ(Query("SELECT * FROM Subcategory WHERE ID = 2"), "2|Design|4|2|draw");
}

// The first run finds Home (3) for "home" and asks nothing. In the second run no category matches
// "Play", so a Yes creates it with the next ID, 4, and the default priority 1, and Design is moved
// under it.
TEST_F(ItemDialogs, SubcategoryParentIsMatchedIgnoringCaseOrCreatedOnYes) {
    RunCategory("2", 1, [](CCategoryDlg& dialog) {
        SetText(dialog, "parent", "home");
        PressOk(dialog);
    });
    EXPECT_TRUE(m_prompts.MessageTexts().isEmpty());
    EXPECT_EQ(Query("SELECT Parent FROM Subcategory WHERE ID = 2"), "3");

    RunCategory("2", 1,
                [](CCategoryDlg& dialog) {
                    SetText(dialog, "parent", "Play");
                    PressOk(dialog);
                },
                {AnswerYes});
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList{LoadString(IDS_CREATE_CATEGORY)});
    EXPECT_EQ(Query("SELECT ID, Priority FROM Category WHERE Name = 'Play'"), "4|1");
    EXPECT_EQ(Query("SELECT Parent FROM Subcategory WHERE ID = 2"), "4");
}

TEST_F(ItemDialogs, SubcategoryParentDeclinedOrSilentlyAddedIsSavedAsChosen) {
    const struct {
        const char* name;
        bool silent;
        QList<int> answers;
        QString parent;  // Parent of Design afterwards
    } cases[] = {{"declined", false, {AnswerNo}, "2"}, {"silent, added", true, {}, "4"}};
    // The order of the cases matters. Declining keeps the old parent 2 and must not create Play,
    // otherwise the second case would find it instead of adding it. The second case expects ID 4,
    // the first one free after the seeded counter of 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings.silent = c.silent;
        AppSettings.autoAddNew = true;
        EXPECT_EQ(RunCategory(
                      "2", 1,
                      [](CCategoryDlg& dialog) {
                          SetText(dialog, "name", "Drawing");
                          SetText(dialog, "parent", "Play");
                          PressOk(dialog);
                      },
                      c.answers),
                  QDialog::Accepted);
        EXPECT_EQ(Query("SELECT Parent FROM Subcategory WHERE ID = 2"), c.parent);
    }
}

// Silent mode asks no question, but what is not stored is told: an unknown parent that may not be
// made keeps the dialog open with what was typed, an empty name and a failed write are said.
TEST_F(ItemDialogs, SilentCategoryDialogTellsWhatItDoesNotStore) {
    AppSettings.silent = true;
    AppSettings.autoAddNew = false;
    RunCategory("2", 1, [this](CCategoryDlg& dialog) {
        // Queued inside the script, ahead of PressOk, because the message appears and is answered
        // while that click is still running.
        m_prompts.AnswerMessage(AnswerOk);
        SetText(dialog, "name", "Drawing");
        SetText(dialog, "parent", "Play");
        PressOk(dialog);
        EXPECT_EQ(m_prompts.MessageTexts().last(), LoadString(IDS_ITEM_NOT_FOUND));
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(Text(dialog, "name"), "Drawing");
        EXPECT_EQ(Text(dialog, "parent"), "Play");
        // The same dialog is corrected and confirmed again. The name typed before the refusal is
        // still there, so the row ends up as Drawing under Home (3).
        SetText(dialog, "parent", "home");
        PressOk(dialog);
    });
    EXPECT_EQ(Query("SELECT Name, Parent FROM Subcategory WHERE ID = 2"), "Drawing|3");

    RunCategory("3", 0,
                [](CCategoryDlg& dialog) {
                    SetText(dialog, "name", " ");
                    PressOk(dialog);
                },
                {AnswerOk});
    EXPECT_EQ(m_prompts.MessageTexts().last(), LoadString(IDS_NAME_EMPTY));

    // The trigger stays for the rest of the test. It first blocks the rewrite of category 2 and
    // then, further down, the creation of Play as a new parent.
    FailInsertsInto("Category");
    RunCategory("2", 0,
                [](CCategoryDlg& dialog) {
                    SetText(dialog, "name", "Job");
                    PressOk(dialog);
                },
                {AnswerOk});
    EXPECT_EQ(m_prompts.MessageTexts().last(), LoadString(IDS_DATABASE_ERROR));
    EXPECT_EQ(Query("SELECT * FROM Category WHERE ID = 2"), "2|Work|2|job");

    // Adding is now allowed, so the dialog gets as far as the insert of Play. That fails with its
    // own message, and Garden keeps parent 3.
    AppSettings.autoAddNew = true;
    RunCategory("3", 1,
                [](CCategoryDlg& dialog) {
                    SetText(dialog, "parent", "Play");
                    PressOk(dialog);
                },
                {AnswerOk});
    EXPECT_EQ(m_prompts.MessageTexts().last(), LoadString(IDS_CATEGORY_FAILED));
    EXPECT_EQ(Query("SELECT Parent FROM Subcategory WHERE ID = 3"), "3");
}

// The refusals differ in what happens to the dialog. A blank name closes it with Accepted although
// nothing is stored, so callers can't take Accepted as proof of a change. A priority outside 1 to
// 5 or an empty parent keeps it open for correction.
TEST_F(ItemDialogs, CategoryRefusesAnEmptyNameAnEmptyParentAndABadPriority) {
    EXPECT_EQ(RunCategory("2", 0,
                          [](CCategoryDlg& dialog) {
                              SetText(dialog, "name", "  ");
                              PressOk(dialog);
                          },
                          {AnswerOk}),
              QDialog::Accepted);
    EXPECT_EQ(m_prompts.MessageTexts().last(), LoadString(IDS_NAME_EMPTY));
    EXPECT_EQ(Query("SELECT Name FROM Category WHERE ID = 2"), "Work");

    RunCategory("2", 1, [this](CCategoryDlg& dialog) {
        m_prompts.AnswerMessage(AnswerOk);
        SetText(dialog, "priority", "6");
        PressOk(dialog);
        EXPECT_EQ(m_prompts.MessageTexts().last(), "Please enter an integer between 1 and 5.");
        EXPECT_TRUE(dialog.isVisible());
        m_prompts.AnswerMessage(AnswerOk);
        // 5 is the highest priority allowed, so only the empty parent is left to refuse. The
        // reject then drops the 5 as well, and the row keeps its priority 4.
        SetText(dialog, "priority", "5");
        SetText(dialog, "parent", "");
        PressOk(dialog);
        EXPECT_EQ(m_prompts.MessageTexts().last(), "Please enter the category this subcategory belongs to.");
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Category"), "3");
    EXPECT_EQ(Query("SELECT Priority, Parent FROM Subcategory WHERE ID = 2"), "4|2");
}

// Saving an item inserts its row anew, so a trigger on inserts is enough to make the save fail.
// The old row must still be there with all its values afterwards. The two dialogs report the
// failure with different messages.
TEST_F(ItemDialogs, ARewriteWhoseInsertFailsKeepsTheItem) {
    FailInsertsInto("Category");
    FailInsertsInto("People");
    RunCategory("2", 0,
                [](CCategoryDlg& dialog) {
                    SetText(dialog, "name", "Job");
                    PressOk(dialog);
                },
                {AnswerOk});
    EXPECT_EQ(m_prompts.MessageTexts().last(), LoadString(IDS_DATABASE_ERROR));
    EXPECT_EQ(Query("SELECT * FROM Category WHERE ID = 2"), "2|Work|2|job");
    RunPeople(WorkingMode::People, "2",
              [](CPeopleDlg& dialog) {
                  SetText(dialog, "name", "Bea");
                  PressOk(dialog);
              },
              {AnswerOk});
    ASSERT_EQ(m_prompts.Prompts().last().text, LoadString(IDS_UPDATE_FAILED));
    EXPECT_EQ(m_prompts.Prompts().last().caption, QCoreApplication::applicationName());
    EXPECT_EQ(m_prompts.Prompts().last().icon, MsgIcon::Stop);
    EXPECT_EQ(Query("SELECT * FROM People WHERE ID = 2"), "2|Ann|2|boss");
}

// ID 9 exists in neither table. As a save inserts the row, the dialogs have to notice the missing
// item first, or OK would bring a deleted item back under its old ID. The two counts are joined as
// text, so "00" means zero rows in both.
TEST_F(ItemDialogs, MissingItemIsReportedAndNotWritten) {
    RunCategory("9", 1,
                [](CCategoryDlg& dialog) {
                    SetText(dialog, "name", "Ghost");
                    SetText(dialog, "parent", "Work");
                    PressOk(dialog);
                },
                {AnswerOk});
    RunPeople(WorkingMode::Roles, "9",
              [](CPeopleDlg& dialog) { SetText(dialog, "name", "Ghost"), PressOk(dialog); }, {AnswerOk});
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList(2, LoadString(IDS_ITEM_NOT_FOUND)));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM Subcategory WHERE ID = 9") +
                  Query("SELECT COUNT(*) FROM Role WHERE ID = 9"),
              "00");
}

// One dialog serves both tables. The window title stays "People" in either mode, and only the
// title band tells which table is being edited.
TEST_F(ItemDialogs, PeopleDialogEditsTheTableOfTheWorkingMode) {
    const struct {
        WorkingMode mode;
        const char* table;
        const char* band;
    } cases[] = {{WorkingMode::Roles, "Role", "Role"}, {WorkingMode::People, "People", "People"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(RunPeople(c.mode, "2",
                            [&c](CPeopleDlg& dialog) {
                                EXPECT_EQ(dialog.windowTitle(), "People");
                                EXPECT_EQ(dialog.TitleBand(), c.band);
                                SetText(dialog, "name", "Editor");  // another role's name: not checked
                                SetText(dialog, "priority", "5");
                                SetText(dialog, "note", "it's new");
                                PressOk(dialog);
                            }),
                  QDialog::Accepted);
        EXPECT_EQ(m_changed, 1);
        EXPECT_EQ(Query(QStringLiteral("SELECT * FROM %1 WHERE ID = 2").arg(c.table)), "2|Editor|5|it`s new");
    }
    // A mode that is neither roles nor people leaves the band empty.
    RunPeople(WorkingMode::SearchResults, "2", [](CPeopleDlg& dialog) {
        EXPECT_EQ(dialog.TitleBand(), "");
        dialog.reject();
    });
}

// Silent mode suppresses questions but not these refusals. Priority 0 lies just below the range
// and keeps the dialog open. The blank name ends the dialog by itself, which is why the script
// finishes without a reject.
TEST_F(ItemDialogs, PeopleDialogRefusesABlankNameAndABadPriorityEvenWhenSilent) {
    AppSettings.silent = true;
    RunPeople(WorkingMode::People, "2", [this](CPeopleDlg& dialog) {
        m_prompts.AnswerMessage(AnswerOk);
        SetText(dialog, "priority", "0");
        PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        m_prompts.AnswerMessage(AnswerOk);
        SetText(dialog, "priority", "1");
        SetText(dialog, "name", "   ");
        PressOk(dialog);
    });
    EXPECT_EQ(m_prompts.MessageTexts(),
              QStringList({"Please enter an integer between 1 and 5.", LoadString(IDS_NAME_EMPTY)}));
    EXPECT_EQ(Query("SELECT * FROM People WHERE ID = 2"), "2|Ann|2|boss");
}

namespace {

// Every table of the file but Target, row by row, and the schema with it.
QString FileWithoutTargets(const TestEnv& env) {
    // Filtering by tbl_name drops the indexes of Target along with the table. ifnull is needed
    // because SQLite keeps a null sql for the indexes it makes by itself, and joining text with
    // null would give null and lose the name.
    QString file = env.Query(
                       "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master WHERE "
                       "tbl_name <> 'Target' ORDER BY name") +
                   env.Query("PRAGMA user_version");
    // Query puts each row on a line of its own, so splitting at line breaks gives the table names.
    // Sorting by the first two columns keeps the stored order of the rows out of the comparison,
    // and needs at least two columns in a table.
    for (const QString& table : env.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name <> "
                                          "'Target' ORDER BY name")
                                    .split(u'\n'))
        file += u'\n' + table + u'\n' + env.Query("SELECT * FROM \"" + table + "\" ORDER BY 1, 2");
    return file;
}

}  // namespace

// A file of today's schema, with entries: setting a target makes the table of targets, and nothing
// else in the file changes.
TEST_F(ItemDialogs, ATargetSetInTheRoleDialogMakesItsTableAndChangesNothingElse) {
    // The entry and its link refer to role 2, the one edited below, so a save that disturbed the
    // rows pointing to the role would show in the comparison.
    Seed(
        {"INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory) "
         "VALUES(1,'a','2024-03-01',10,2,2,2)",
         "INSERT INTO RoleTime VALUES(1,2,1)"});
    const QString before = FileWithoutTargets(m_env);
    ASSERT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'Target'"), "0");
    // OK without a target writes no table of targets.
    RunPeople(WorkingMode::Roles, "2", [](CPeopleDlg& dialog) {
        EXPECT_EQ(Text(dialog, "targetHours"), "");
        PressOk(dialog);
    });
    EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'Target'"), "0");
    RunPeople(WorkingMode::Roles, "2", [](CPeopleDlg& dialog) {
        SetText(dialog, "targetHours", "30");
        PressOk(dialog);
    });
    // A new target alone counts as a change, although the role's own fields stay the same. The
    // period is a week unless another one is picked.
    EXPECT_EQ(m_changed, 1);
    EXPECT_EQ(Query("SELECT * FROM Target"), "Role|2|30|week");
    EXPECT_EQ(FileWithoutTargets(m_env), before);
    EXPECT_EQ(Query("PRAGMA integrity_check"), "ok");
}

// A target is one row, keyed by the table name and the item's ID. Changing it replaces that row,
// and emptying the hours removes it while the table itself stays.
TEST_F(ItemDialogs, TheTargetIsShownChangedToAMonthAndEmptiedToNone) {
    RunPeople(WorkingMode::People, "2", [](CPeopleDlg& dialog) {
        SetText(dialog, "targetHours", "12");
        PressOk(dialog);
    });
    RunPeople(WorkingMode::People, "2", [](CPeopleDlg& dialog) {
        EXPECT_EQ(Text(dialog, "targetHours") + "|" + Text(dialog, "targetPer"), "12|hours a week");
        // 400 is beyond the 168 hours allowed for a week but accepted for a month, so the limit
        // depends on the period chosen with it.
        SetText(dialog, "targetHours", "400");
        Control<QComboBox>(dialog, "targetPer")->setCurrentIndex(1);
        PressOk(dialog);
    });
    EXPECT_EQ(Query("SELECT * FROM Target"), "People|2|400|month");
    RunPeople(WorkingMode::People, "2", [](CPeopleDlg& dialog) {
        SetText(dialog, "targetHours", "");
        PressOk(dialog);
    });
    EXPECT_EQ(Query("SELECT count(*) FROM Target"), "0");
    // A category has a target, a subcategory none.
    RunCategory("2", 0, [](CCategoryDlg& dialog) {
        EXPECT_FALSE(Control<QLineEdit>(dialog, "targetHours")->isHidden());
        SetText(dialog, "targetHours", "20");
        PressOk(dialog);
    });
    // Subcategory 2 has the same ID as the category that was just given a target. Saving it must
    // leave the row Category|2 alone.
    RunCategory("2", 1, [](CCategoryDlg& dialog) {
        EXPECT_TRUE(Control<QLineEdit>(dialog, "targetHours")->isHidden());
        PressOk(dialog);
    });
    EXPECT_EQ(Query("SELECT * FROM Target"), "Category|2|20|week");
}

// The limit is the 7 * 24 = 168 hours of a week, so 169 is the first value refused. The check
// comes before any write, so not even the table of targets is made.
TEST_F(ItemDialogs, HoursBeyondTheWeekKeepTheDialogOpenAndStoreNothing) {
    RunPeople(WorkingMode::Roles, "2", [this](CPeopleDlg& dialog) {
        m_prompts.AnswerMessage(AnswerOk);
        SetText(dialog, "targetHours", "169");
        PressOk(dialog);
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList({"Please enter an integer between 1 and 168."}));
    EXPECT_EQ(Query("SELECT count(*) FROM sqlite_master WHERE name = 'Target'"), "0");
}
