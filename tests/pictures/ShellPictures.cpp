#include "app/AppSettings.h"
#include "app/CAboutDlg.h"
#include "app/COptionsDlg.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// Renders `widget` to <build>/pictures/<name>.png so a person can look at it.
void SaveShellPicture(QWidget& widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KAIROVA_TEST_BINARY_DIR", QDir::currentPath()) + "/pictures";
    ASSERT_TRUE(QDir().mkpath(folder));
    widget.show();
    QApplication::processEvents();
    const QString path = folder + '/' + name + ".png";
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    widget.hide();
}

TEST(ShellPictures, OptionsDialog) {
    TestEnv env;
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
