/*
 * Drives the main view's analysis commands from start to end: OnAnalyze() and OnShowChart() open
 * dialogs, and the callbacks queued in CScriptedPrompts act as the user in them, in the order they
 * were queued. A test queues its callbacks before it calls the command, then reads the list's
 * columns, the labels and the recorded prompts. The pinned clock and the entry from SetUp() let
 * the durations and averages be worked out by hand.
 */
#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"
#include "app/settings/AppSettings.h"
#include "platform/core/Clock.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The main view's fixture with the clock on Wednesday 13 March 2024 and one entry of role Lead.
class AnalysisCommandsTest : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        Clock::SetNow(QDateTime(QDate(2024, 3, 13), QTime(10, 30)));
        AddNamedItem("Role", 2, "Lead");
        // 130 minutes, shown as 2:10, on the Monday two days before the pinned date.
        AddEntry({.id = 1, .date = "2024-03-11", .minutes = 130, .status = 1});
        AddRoleLink(1, 2, 1);
    }
};

// Picks `index` in the basic or the advanced list of the analysis dialog and presses Analyze.
std::function<void(QDialog&)> Choose(bool advanced, int index) {
    // Copies its arguments, as it runs only once the dialog opens. An index in the advanced list
    // leads to kind 10 + index: 3 gives 13 and 2 gives 12.
    return [=](QDialog& dialog) {
        ASSERT_NE(qobject_cast<CAnalysisDlg*>(&dialog), nullptr);
        dialog.findChild<QComboBox*>(advanced ? "advancedList" : "basicList")->setCurrentIndex(index);
        dialog.findChild<QRadioButton*>(advanced ? "advancedRadio" : "basicRadio")->click();
        dialog.findChild<QPushButton*>("analyzeButton")->click();
    };
}

}  // namespace

TEST_F(AnalysisCommandsTest, ShowChartFromTheTimeRegisterRunsTheAnalysisAndOpensThePie) {
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    CScriptedPrompts prompts;
    // Two dialogs come up in turn: the choice of analysis, then the chart it leads to.
    prompts.OnDialog(Choose(false, 0));
    prompts.OnDialog([&view](QDialog& dialog) {
        auto* chart = qobject_cast<CChartWnd*>(&dialog);
        // A failed ASSERT leaves only this callback, not the test around it.
        ASSERT_NE(chart, nullptr);
        // The list is already the role totals when the chart opens.
        EXPECT_EQ(CurrentMode, WorkingMode::Analysis);
        EXPECT_EQ(chart->BandText(), "Total time spending for roles");
        EXPECT_EQ(chart->ChartType(), CChart::Pie);
        EXPECT_FALSE(chart->ShowLegends());
        // The nameless role without time is in the list below but not in the chart.
        ASSERT_EQ(chart->Chart().EntryCount(), 1);
        EXPECT_EQ(chart->Chart().Labels()[0], "Lead");
        EXPECT_EQ(chart->Chart().Values()[0], 130.0f);
        dialog.accept();
    });
    view.OnShowChart();
    EXPECT_EQ(view.AnalysisKind(), 0);
    EXPECT_EQ(Column(view, 1), QStringList({"Lead", ""}));
    EXPECT_EQ(Column(view, 2), QStringList({"2:10", "0: 0"}));
    EXPECT_EQ(view.CountLabel()->text(), "Total: 2 Items");
    EXPECT_EQ(view.DurationLabel()->text(), "2:10");
}

TEST_F(AnalysisCommandsTest, AdvancedKindsSwitchToAnalysisButOpenNoChart) {
    CMainView view;
    CScriptedPrompts prompts;
    // Only the choice is scripted, as no chart follows kind 13.
    prompts.OnDialog(Choose(true, 3));
    view.OnShowChart();
    EXPECT_EQ(CurrentMode, WorkingMode::Analysis);
    EXPECT_EQ(view.AnalysisKind(), 13);
    EXPECT_EQ(Column(view, 1), QStringList({"Lead", "  - Completed", ""}));
    EXPECT_EQ(Column(view, 2), QStringList({"1", "1", "0"}));
    EXPECT_EQ(view.DurationLabel()->text(), "");

    // In the Analysis mode "Show chart" asks nothing, and after kind 12 shows nothing.
    prompts.OnDialog(Choose(true, 2));
    view.OnAnalyze();
    EXPECT_EQ(view.AnalysisKind(), 12);
    view.OnShowChart();
    EXPECT_TRUE(prompts.Exhausted());
    // These are the two choices alone; a chart would have been a third prompt.
    EXPECT_EQ(prompts.Prompts().size(), 2);
}

TEST_F(AnalysisCommandsTest, CancellingChangesNothing) {
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    CScriptedPrompts prompts;
    // Each command meets another way out: the Cancel button for OnAnalyze(), a plain reject() for
    // OnShowChart().
    prompts.OnDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>("cancelButton")->click(); });
    prompts.OnDialog([](QDialog& dialog) { dialog.reject(); });
    view.OnAnalyze();
    view.OnShowChart();
    EXPECT_EQ(CurrentMode, WorkingMode::TimeRegister);
    // -1 stands for no analysis run yet.
    EXPECT_EQ(view.AnalysisKind(), -1);
    EXPECT_EQ(Column(view, 3), QStringList({"2:10"}));
    EXPECT_EQ(view.CountLabel()->text(), "Total: 1 Item");
}

TEST_F(AnalysisCommandsTest, AveragesFollowTheChosenPeriod) {
    CMainView view;
    CScriptedPrompts prompts;
    prompts.OnDialog(Choose(false, 3));
    view.OnAnalyze();
    // Wednesday of the current week: four days.
    EXPECT_EQ(Column(view, 2), QStringList({"0:32", "0: 0"}));
    // "All" from Monday's entry: two whole days and a bit, plus one.
    view.SetPeriod(ID_PERIOD_ALL);
    // 130 / 3 = 43.3 is shown as 0:43; over the four days above, 130 / 4 = 32.5 was shown as 0:32.
    EXPECT_EQ(Column(view, 2), QStringList({"0:43", "0: 0"}));
    EXPECT_EQ(view.DurationLabel()->text(), "0:43");
}

TEST_F(AnalysisCommandsTest, AnAverageWithoutDaysWarnsOnceAndListsNothing) {
    // Emptied before the view is built, so there is no entry to count days from.
    ExecSql("DELETE FROM TimeRegister");
    CMainView view;
    CScriptedPrompts prompts;
    prompts.OnDialog(Choose(false, 8));
    prompts.AnswerMessage(AnswerOk);
    view.OnAnalyze();
    // One dialog and one warning; the check also makes index 1 valid below.
    ASSERT_EQ(prompts.Prompts().size(), 2);
    const CScriptedPrompts::Shown& warning = prompts.Prompts()[1];
    EXPECT_EQ(warning.text, "Cannot process this action.");
    EXPECT_EQ(warning.caption, "Warning");
    EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
    EXPECT_EQ(view.Model()->rowCount(), 0);
    EXPECT_EQ(view.CountLabel()->text(), "Total: 0 Item");
    // The label writes zero as 0:0, while the cells of the list write 0: 0.
    EXPECT_EQ(view.DurationLabel()->text(), "0:0");
}

// A trend's chart is its weeks as groups of bars, and a trend of weeks shown in months (more than
// 104 weeks) carries the monthly title.
TEST_F(AnalysisCommandsTest, ATrendsChartShowsItsStepsUnderTheTitleOfWhatTheListShows) {
    // This entry stretches "All" to some 162 weeks, well past the limit of 104.
    AddEntry({.id = 2, .date = "2021-02-01", .minutes = 45});
    AddRoleLink(2, 2, 2);
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& dialog) {
        dialog.findChild<QComboBox*>("trendList")->setCurrentIndex(0);
        dialog.findChild<QRadioButton*>("trendRadio")->click();
        dialog.findChild<QPushButton*>("analyzeButton")->click();
    });
    prompts.OnDialog([](QDialog& dialog) {
        auto* chart = qobject_cast<CChartWnd*>(&dialog);
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->BandText(), "Time spending for roles by month");
        EXPECT_EQ(chart->ChartType(), CChart::Bar);
        ASSERT_EQ(chart->Chart().EntryCount(), 1);
        EXPECT_EQ(chart->Chart().Labels()[0], "Lead");
        // 11 months of 2021, 12 each of 2022 and 2023, and 3 of 2024 make 38.
        EXPECT_EQ(chart->Chart().Steps().size(), 38u);  // February 2021 to March 2024
        // The first and the last month hold one entry each, of 45 and 130 minutes.
        EXPECT_EQ(chart->Chart().Series()[0].front(), 45.0f);
        EXPECT_EQ(chart->Chart().Series()[0].back(), 130.0f);
        dialog.accept();
    });
    view.OnShowChart();
    // The trend list's index 0 is kind 16, just after the advanced kinds tested up to 15.
    EXPECT_EQ(view.AnalysisKind(), 16);
    EXPECT_TRUE(prompts.Exhausted());
}
