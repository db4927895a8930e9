/*
 * Takes the pictures of the options dialog and the about box through SavePicture, without the
 * PictureTest fixture.
 */
#include "app/settings/AppSettings.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/COptionsDlg.h"
#include "tests/pictures/PictureFile.h"
#include "tests/support/TestEnv.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Shows `widget` for its picture under <build>/pictures, then hides it again.
void SaveShellPicture(QWidget& widget, const QString& name) {
    widget.show();
    QApplication::processEvents();
    SavePicture(widget, name);
    widget.hide();
}

TEST(ShellPictures, OptionsDialog) {
    TestEnv env;
    // The settings are global, so they are reset and fixed before the dialog is made, whatever an
    // earlier test left in them.
    AppSettings = AppSettingsValues();
    AppSettings.silent = false;
    AppSettings.maxGraphItems = 12;
    AppSettings.defaultImportance = 3;
    COptionsDlg dialog;
    SaveShellPicture(dialog, "options");
}

TEST(ShellPictures, AboutBox) {
    CAboutDlg dialog;
    SaveShellPicture(dialog, "about");
}

}  // namespace
