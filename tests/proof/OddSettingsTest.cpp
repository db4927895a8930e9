#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "app/settings/CRegistryKey.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/FixtureRecords.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/main/CMainView.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

// Option values no Options dialog would write, as a hand-edited or damaged settings file holds
// them, reaching the parts of the program they govern: loaded as the loading rules say and used
// unchecked, without a crash.

namespace {

class OddSettings : public EditFixture {
protected:
    // Stores `value` as the settings file holds it (text) and loads the options.
    static void LoadWith(const QString& name, const QString& value) {
        ResetStartupState();
        QSettings(CRegistryKey::SettingsPath(), QSettings::IniFormat)
            .setValue(kSettingsKey + u'/' + name, value);
        LoadAppSettings();
    }
};

TEST_F(OddSettings, NumbersOfAnyFormKeepTheirLowBitsOrFallBack) {
    const struct {
        const char* stored;
        int loaded;
    } cases[] = {
        {"-1", 255},                      // all 32 bits set
        {"4294967340", 44},               // beyond 32 bits: the low 32, then the low 8
        {" 12 ", 12},       {"0x14", 7},  // not a decimal number: the fallback
        {"3, 4", 7},                      // a list
        {"1e3", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        LoadWith("MaxGraphItems", QLatin1String(c.stored));
        EXPECT_EQ(AppSettings.maxGraphItems, c.loaded);
    }
}

// Thirty roles with time; the chart of their totals opens as pie, bar and legends.
TEST_F(OddSettings, ChartsTakeAnyMaxGraphItems) {
    for (int i = 0; i < 30; ++i) {
        AddNamedItem("Role", 2 + i, QStringLiteral("Role %1").arg(i, 2, 10, QChar(u'0')));
        AddEntry({.id = 1 + i, .date = "2024-03-11", .minutes = 10 + i});
        AddRoleLink(1 + i, 2 + i, 1 + i);
    }
    const struct {
        const char* stored;
        int entries;  // on the chart
    } cases[] = {{"300", 30}, {"0", 1}, {"1", 1}, {"25", 25}, {"-1", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        LoadWith("MaxGraphItems", QLatin1String(c.stored));
        CMainView view;
        m_prompts.OnDialog([](QDialog& dialog) {
            dialog.findChild<QComboBox*>("basicList")->setCurrentIndex(0);
            dialog.findChild<QRadioButton*>("basicRadio")->click();
            dialog.findChild<QPushButton*>("analyzeButton")->click();
        });
        int entries = -1;
        m_prompts.OnDialog([&](QDialog& dialog) {
            auto& chart = static_cast<CChartWnd&>(dialog);
            entries = chart.Chart().EntryCount();
            for (const char* item : {"Bar", "Legends", "Pie"}) {
                chart.Canvas()->grab();
                for (QAction* action : chart.PropertiesMenu()->actions()) {
                    if (action->text() == QLatin1String(item))
                        action->trigger();
                }
            }
            chart.Canvas()->grab();
            dialog.accept();
        });
        view.OnShowChart();
        EXPECT_EQ(entries, c.entries);
    }
}

// A default importance or urgency outside 1 to 5 reaches a new entry's sheet as it is; the
// sheet's range check then asks for a value in range before anything is saved.
TEST_F(OddSettings, DefaultLevelsOutOfRangeAreShownAndCheckedOnOk) {
    LoadWith("DefaultImportance", "0");
    QSettings(CRegistryKey::SettingsPath(), QSettings::IniFormat)
        .setValue(kSettingsKey + "/DefaultUrgency", "9");
    LoadAppSettings();
    Seed({"INSERT INTO Autonumber VALUES('Role',1)", "INSERT INTO Autonumber VALUES('People',1)",
          "INSERT INTO Autonumber VALUES('TimeRegister',0)", "INSERT INTO Autonumber VALUES('RoleTime',0)"});
    m_prompts.OnDialog([&](QDialog& sheet) {
        CTimeRegister1& page = RequiredPage(sheet);
        EXPECT_EQ(Control<QLineEdit>(page, "importance")->text(), "0");
        EXPECT_EQ(Control<QLineEdit>(page, "urgency")->text(), "9");
        FillRequired(sheet, {"Author", "Ann", "Write", "1", "0"});
        PressOk(sheet);  // refused: the message below
        EXPECT_TRUE(sheet.isVisible());
        SetText(page, "importance", "3");
        PressOk(sheet);  // refused again, for the urgency
        SetText(page, "urgency", "4");
        PressOk(sheet);
    });
    m_prompts.AnswerMessage(AnswerOk);
    m_prompts.AnswerMessage(AnswerOk);
    CMainView view;
    view.NewTimeEntry();
    EXPECT_EQ(m_prompts.MessageTexts(), QStringList(2, "Please enter an integer between 1 and 5."));
    EXPECT_EQ(Query("SELECT Importance, Urgency FROM TimeRegister"), "3|4");
}

}  // namespace
