/*
 * Opens the about box through its static entry point, drives it from a scripted handler that
 * presses both buttons, and then compares every recorded prompt, in order, with the expected
 * texts.
 */
#include "app/shell/CAboutDlg.h"
#include "tests/support/CScriptedPrompts.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(AboutDlg, ButtonsOpenTheWebSiteAndAMessage) {
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLabel*>("webSite")->text(), "https://kairova.example.org");
        EXPECT_EQ(dialog.findChild<QLabel*>("mailAddress")->text(), "support@kairova.example.org");
        dialog.findChild<QPushButton*>("visitWebsite")->click();
        dialog.findChild<QPushButton*>("emailUs")->click();
        // Opening a target does not close the box.
        EXPECT_TRUE(dialog.isVisible());
        dialog.accept();
    });
    CAboutDlg::OnAbout();
    QStringList shown;
    // Each prompt becomes "caption:text". An opened target has no caption, so its entry starts
    // with the colon.
    for (const CScriptedPrompts::Shown& prompt : prompts.Prompts())
        shown << prompt.caption + u':' + prompt.text;
    EXPECT_EQ(shown, QStringList({"About Kairova:CAboutDlg", ":https://kairova.example.org",
                                  ":mailto:support@kairova.example.org"}));
}

}  // namespace
