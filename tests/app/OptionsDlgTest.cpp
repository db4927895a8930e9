/*
 * Drives the options dialog as a user would, through its named controls and OK or Cancel, and
 * checks the three places a change can reach: the AppSettings values, the stored settings and the
 * ListDirty flag. Most tests queue a handler in m_prompts and then call COptionsDlg::OnOptions, so
 * the handler does its work while that call has the dialog open and must end it by accepting or
 * rejecting. The range test instead shows a dialog of its own, which lets it look at the dialog
 * after OK was refused. AppSettings and ListDirty are shared by the whole process, so the fixture
 * resets them before each test.
 */
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "app/settings/CRegistryKey.h"
#include "app/shell/COptionsDlg.h"
#include "platform/CSpinEdit.h"
#include "platform/IdleTime.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Finds a control by both type and object name, so renaming it or changing its class in the dialog
// makes the lookup fail with the name in the message.
template <typename T>
T* Control(QDialog& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Clicks the real button instead of calling accept(), so the dialog's own checks of the input run
// as they do for a user.
void PressOk(QDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// The options as the settings file holds them, "name=value" in file order.
QStringList StoredOptions() {
    QSettings settings(CRegistryKey::SettingsPath(), QSettings::IniFormat);
    settings.beginGroup(kSettingsKey);
    QStringList values;
    for (const QString& name : settings.childKeys()) values << name + u'=' + settings.value(name).toString();
    // Sorting makes the result independent of the order in which QSettings lists the keys. With
    // nothing stored the list is empty, which is what the Cancel test expects.
    values.sort();
    return values;
}

class OptionsDlgTest : public ::testing::Test {
protected:
    // Puts the defaults in force; a test that wants stored values has to call LoadAppSettings
    // itself.
    void SetUp() override {
        AppSettings = AppSettingsValues();
        ListDirty = false;
    }
    // Only a visible window counts as left over; a top-level widget that exists but is hidden is
    // accepted.
    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
    TestEnv m_env;
    CScriptedPrompts m_prompts;
};

TEST_F(OptionsDlgTest, ShowsTheOptionsAndStepsWithinTheRanges) {
    // Two of the numbers start at an end of their range, 20 and 5 at the top and urgency 1 at the
    // bottom, so the first steps below try to leave it.
    AppSettings.silent = false;
    AppSettings.colorStrips = false;
    AppSettings.maxGraphItems = 20;
    AppSettings.defaultImportance = 5;
    AppSettings.defaultUrgency = 1;
    m_prompts.OnDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Options");
        EXPECT_EQ(static_cast<CDialog&>(dialog).TitleBand(), "Kairova Options");
        EXPECT_TRUE(Control<QCheckBox>(dialog, "alterColor")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(dialog, "colorStrips")->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(dialog, "silent")->isChecked());
        EXPECT_TRUE(Control<QCheckBox>(dialog, "autoAddNew")->isChecked());
        // Each edit steps only within its own range: 2..20, 1..5, 1..5.
        struct Step {
            const char* edit;
            Qt::Key key;
            QString expected;
        };
        // The steps run in order on one open dialog and build on each other: urgency stays at 1 on
        // Down and then goes to 2 on Up, while the 20 that did not rise goes down to 19.
        const Step steps[] = {{"maxGraphItems", Qt::Key_Up, "20"},
                              {"defaultImportance", Qt::Key_Up, "5"},
                              {"defaultUrgency", Qt::Key_Down, "1"},
                              {"defaultUrgency", Qt::Key_Up, "2"},
                              {"maxGraphItems", Qt::Key_Down, "19"}};
        for (const Step& step : steps) {
            CSpinEdit* edit = Control<CSpinEdit>(dialog, step.edit);
            QTest::keyClick(edit, step.key);
            EXPECT_EQ(edit->text(), step.expected) << step.edit;
        }
        auto* max = Control<CSpinEdit>(dialog, "maxGraphItems");
        // Jumps straight to the lower end, where one more step down must change nothing.
        max->setText("2");
        QTest::keyClick(max, Qt::Key_Down);
        EXPECT_EQ(max->text(), "2");
        // Digits only: letters never reach the edit.
        QTest::keyClicks(max, "x");
        EXPECT_EQ(max->text(), "2");
        dialog.reject();
    });
    COptionsDlg::OnOptions();
}

TEST_F(OptionsDlgTest, RefusesNumbersOutsideTheirRangesInOrder) {
    struct Case {
        QString maxGraphItems, importance, urgency;
        QString message;  // empty: accepted
    };
    // The first case has all three numbers out of range but expects only the message for the
    // first, so checking stops at the first bad field. An empty field is refused like a number out
    // of range, and the last two cases accept both ends of each range.
    const Case cases[] = {
        {"21", "9", "9", "Please enter an integer between 2 and 20."},
        {"1", "3", "3", "Please enter an integer between 2 and 20."},
        {"", "3", "3", "Please enter an integer between 2 and 20."},
        {"20", "6", "0", "Please enter an integer between 1 and 5."},
        {"20", "5", "0", "Please enter an integer between 1 and 5."},
        {"20", "5", "5", ""},
        {"2", "1", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.maxGraphItems + '/' + c.importance + '/' + c.urgency).toStdString());
        // m_prompts collects messages over all the cases, so the count before this one marks where
        // its own begin.
        const qsizetype shown = m_prompts.MessageTexts().size();
        if (!c.message.isEmpty())
            m_prompts.AnswerMessage(AnswerOk);
        // Shown without OnOptions, so the test keeps hold of the dialog and can read its result,
        // members and visibility after OK.
        COptionsDlg dialog;
        dialog.show();
        Control<CSpinEdit>(dialog, "maxGraphItems")->setText(c.maxGraphItems);
        Control<CSpinEdit>(dialog, "defaultImportance")->setText(c.importance);
        Control<CSpinEdit>(dialog, "defaultUrgency")->setText(c.urgency);
        PressOk(dialog);
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.m_maxGraphItems, c.maxGraphItems.toUInt());
            EXPECT_EQ(dialog.m_defaultUrgency, c.urgency.toUInt());
            EXPECT_EQ(m_prompts.MessageTexts().size(), shown);
        } else {
            // A refused OK leaves the dialog open for correction, and exactly one message is
            // added.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(m_prompts.MessageTexts().mid(shown), QStringList{c.message});
        }
        dialog.hide();
    }
}

TEST_F(OptionsDlgTest, OnlyDisplayOptionsMarkTheListForRebuilding) {
    struct Case {
        const char* what;
        std::function<void(QDialog&)> change;
        bool dirty;
    };
    // Flips the box from whatever it shows, so the option is sure to differ from its value before,
    // whichever way the default is set.
    auto toggle = [](const char* name) {
        return [name](QDialog& dialog) { Control<QCheckBox>(dialog, name)->toggle(); };
    };
    auto type = [](const char* name, const char* text) {
        return [name, text](QDialog& dialog) { Control<CSpinEdit>(dialog, name)->setText(text); };
    };
    // The first case presses OK without a change, which shows that OK by itself does not mark the
    // list.
    const Case cases[] = {
        {"nothing", [](QDialog&) {}, false},
        {"Silent", toggle("silent"), false},
        {"AutoAddNew", toggle("autoAddNew"), false},
        {"DefaultImportance", type("defaultImportance", "3"), false},
        {"DefaultUrgency", type("defaultUrgency", "4"), false},
        {"AlterColor", toggle("alterColor"), true},
        {"ColorStrips", toggle("colorStrips"), true},
        {"WeekStrip", toggle("weekStrip"), true},
        {"MaxGraphItems", type("maxGraphItems", "12"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OnOptions puts the accepted values in force, so without this reset each case would start
        // from the changes of the one before.
        AppSettings = AppSettingsValues();
        ListDirty = false;
        // Capturing the case by reference is fine because the handler runs within OnOptions, in
        // the same pass of the loop.
        m_prompts.OnDialog([&c](QDialog& dialog) {
            c.change(dialog);
            PressOk(dialog);
        });
        COptionsDlg::OnOptions();
        EXPECT_EQ(ListDirty, c.dirty);
    }
    // The last case's value is in force.
    EXPECT_EQ(AppSettings.maxGraphItems, 12);
}

TEST_F(OptionsDlgTest, OkWritesEveryValue) {
    {
        // A stored 2 reads as on and goes back as 1.
        CRegistryKey key(kSettingsKey, true);
        key.WriteDword("Silent", 2);
    }
    // Has to follow the write above, because the dialog shows AppSettings and not the stored
    // values.
    LoadAppSettings();
    m_prompts.OnDialog([](QDialog& dialog) {
        Control<QCheckBox>(dialog, "colorStrips")->setChecked(false);
        Control<CSpinEdit>(dialog, "defaultUrgency")->setText("4");
        Control<QCheckBox>(dialog, "weekStrip")->setChecked(false);
        PressOk(dialog);
    });
    COptionsDlg::OnOptions();
    // All ten options are written, not just the three that were changed. Silent was stored as 2
    // and comes back as 1 though its box was never touched.
    EXPECT_EQ(StoredOptions(), QStringList({"AlterColor=1", "AutoAddNew=1", "AwayMinutes=10", "ColorStrips=0",
                                            "DefaultImportance=1", "DefaultUrgency=4", "ForgottenHours=8",
                                            "MaxGraphItems=20", "Silent=1", "WeekStrip=0"}));
    EXPECT_FALSE(AppSettings.colorStrips);
    EXPECT_EQ(AppSettings.defaultUrgency, 4);
    // Read back at the next start.
    AppSettings = AppSettingsValues();
    LoadAppSettings();
    EXPECT_FALSE(AppSettings.weekStrip);
    EXPECT_FALSE(AppSettings.colorStrips);
}

// The timer's questions: 0 turns one off; where the desktop reports no idle time the question
// about time away is not available, and its stored value stays.
TEST_F(OptionsDlgTest, TheTimersQuestionsAndTimeAwayWhereTheDesktopReportsNone) {
    for (const bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "reported" : "not reported");
        // The source must be in place before the dialog opens, as the field's state and the note
        // depend on it. A number means idle time is reported, an empty optional that it is not.
        IdleTime::SetSource([reported] { return reported ? std::optional<qint64>(3) : std::nullopt; });
        AppSettings.awayMinutes = 30;
        m_prompts.OnDialog([reported](QDialog& dialog) {
            CSpinEdit* away = Control<CSpinEdit>(dialog, "awayMinutes");
            EXPECT_EQ(away->text(), "30");
            EXPECT_EQ(away->isEnabled(), reported);
            EXPECT_EQ(Control<QLabel>(dialog, "awayNote")->text(),
                      reported ? "0 turns a question off."
                               : "Time away is not available: this desktop does not report it.");
            // Zero is a valid entry here, unlike in the fields with a range from 1 or 2, and OK
            // must accept it in both passes.
            Control<CSpinEdit>(dialog, "forgottenHours")->setText("0");
            if (reported)
                away->setText("240");
            PressOk(dialog);
        });
        COptionsDlg::OnOptions();
        // Where the field could be edited the new 240 is taken. Where it was disabled, OK still
        // succeeds and keeps the 30 set before.
        EXPECT_EQ(AppSettings.awayMinutes, reported ? 240 : 30);
        EXPECT_EQ(AppSettings.forgottenHours, 0);
    }
    // The source is shared by the process, so a later test would otherwise still get this one's
    // answers.
    IdleTime::ResetSource();
}

TEST_F(OptionsDlgTest, CancelChangesAndWritesNothing) {
    m_prompts.OnDialog([](QDialog& dialog) {
        Control<QCheckBox>(dialog, "alterColor")->setChecked(false);
        Control<CSpinEdit>(dialog, "maxGraphItems")->setText("5");
        dialog.reject();
    });
    COptionsDlg::OnOptions();
    // The environment is new for this test, so any name found here could only come from the
    // cancelled dialog.
    EXPECT_EQ(StoredOptions(), QStringList());
    EXPECT_TRUE(AppSettings.alterColor);
    EXPECT_EQ(AppSettings.maxGraphItems, 20);
    EXPECT_FALSE(ListDirty);
}

}  // namespace
