/*
 * Takes pictures of the dialogs that edit entries and items, and of the search dialog. Each is
 * opened modally, photographed by a scripted handler and then rejected, so the test goes on
 * without a user. Fields and stored rows a dialog starts from are set before it opens.
 */
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "platform/Prompts.h"
#include "tests/pictures/Pictures.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/FixtureRecords.h"
#include "ui/edit/CCategoryDlg.h"
#include "ui/edit/CPeopleDlg.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CSearchDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using EditPictures = PictureTest;

namespace {

// Runs `dialog` modally; the script takes its picture and closes it.
void Picture(QDialog& dialog, const QString& name, const std::function<void(QDialog&)>& fill = {}) {
    CScriptedPrompts prompts;
    // Capturing by reference is sound because RunModal returns before this function does. The fill
    // step runs ahead of processEvents so that its changes are painted in the picture.
    prompts.OnDialog([&](QDialog& shown) {
        if (fill)
            fill(shown);
        QApplication::processEvents();
        SavePicture(shown, name);
        shown.reject();
    });
    Prompts::RunModal(dialog);
}

}  // namespace

TEST_F(EditPictures, TimeEntrySheetAndItsRoleList) {
    // "Client workshop" in two roles.
    AddRoleLink(100, 2, 4);
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& sheet) {
        SavePicture(sheet, "sheet-required");
        sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
        QApplication::processEvents();
        SavePicture(sheet, "sheet-optional");
        // Triggered while the sheet is still open: the role dialog it brings up is served by the
        // second handler below, and the sheet is rejected only afterwards.
        sheet.findChild<QAction*>("split")->trigger();
        sheet.reject();
    });
    prompts.OnDialog([](QDialog& roles) {
        roles.findChild<QComboBox*>("role")->setEditText("Dev");
        QApplication::processEvents();
        SavePicture(roles, "add-role-dialog");
        roles.reject();
    });
    SavedEntry saved;
    CTimeEntrySheet entrySheet;
    EditTimeEntry(entrySheet, "4", saved);
}

TEST_F(EditPictures, ItemDialogs) {
    CCategoryDlg category;
    category.m_itemId = "2";
    category.m_kind = 1;
    Picture(category, "category-dialog");
    CurrentMode = WorkingMode::People;
    CAdoRecordset rs(AppDatabase);
    // Stored under ID 2, the same item the people dialog opens, so the target is there when it
    // loads.
    ASSERT_TRUE(WriteTarget(rs, "People", 2, Target{6, TargetPer::Week}));
    CPeopleDlg person;
    person.m_itemId = "2";
    Picture(person, "people-dialog");
    CSearchDlg search;
    Picture(search, "search-dialog",
            [](QDialog& dialog) { dialog.findChild<QLineEdit*>("findText")->setText("meet"); });
}
