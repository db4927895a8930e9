/*
 * Takes pictures of the analysis lists, the analysis dialog and the chart window. Most tests show
 * a filled CMainFrame, run an analysis by its kind number through the dialog itself, then save the
 * frame or the chart window opened from it. The dialogs are worked by handlers given to
 * CScriptedPrompts, which have to be in place before the command that opens the dialog. Analyze
 * comes before OnShowChart, so that there is a result to chart. Chart pictures also carry a line
 * of text with the chart's geometry.
 */
#include "analysis/AnalysisKinds.h"
#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "tests/pictures/Pictures.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

using AnalysisPictures = PictureTest;

namespace {

// The grabbed image is dropped: the call is there to force a paint, because the first paint fills
// the list, and processEvents then runs what is still queued. Without it a picture could show an
// empty list.
void ShowFilled(CMainFrame& frame) {
    frame.show();
    frame.grab();
    QApplication::processEvents();
}

// Runs analysis `kind` through the dialog, as the Analyze command does.
void Analyze(CMainView& view, int kind) {
    CScriptedPrompts prompts;
    // Registered before OnAnalyze, because the handler has to run while that call has the dialog
    // open.
    prompts.OnDialog([kind](QDialog& dialog) {
        const AnalysisGroup group = AnalysisKindOf(kind).Group();
        const QString list = group == AnalysisGroup::Trends     ? "trend"
                             : group == AnalysisGroup::Advanced ? "advanced"
                                                                : "basic";
        // The box is set by a kind's place in its group, not by its number: the third kind in
        // KindsOfGroup is index 2. This relies on the box being filled in the same order.
        const std::vector<int> kinds = KindsOfGroup(group);
        dialog.findChild<QComboBox*>(list + "List")
            ->setCurrentIndex(int(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin()));
        dialog.findChild<QRadioButton*>(list + "Radio")->click();
        dialog.findChild<QPushButton*>("analyzeButton")->click();
    });
    view.OnAnalyze();
}

// The chart area where the canvas shows it, in the window's logical pixels.
QStringList ChartGeometry(CChartWnd& chart) {
    // The area comes as edges and is turned into a position and size before mapping: edges 10,20
    // to 110,70 make a 100x50 rectangle, which a transform that doubles would report as "chart
    // area 20,40 200x100".
    const ChartRect area = chart.Chart().Area();
    const QRectF shown = chart.LogicalTransform().mapRect(
        QRectF(area.left, area.top, area.right - area.left, area.bottom - area.top));
    return {QStringLiteral("chart area %1,%2 %3x%4")
                .arg(shown.x())
                .arg(shown.y())
                .arg(shown.width())
                .arg(shown.height())};
}

}  // namespace

TEST_F(AnalysisPictures, AnalysisMode) {
    CMainFrame frame;
    ShowFilled(frame);
    CMainView& view = *frame.View();
    view.SetPeriod(ID_PERIOD_MONTH);
    Analyze(view, 2);
    SavePicture(frame, "analysis-categories");
    Analyze(view, 10);
    SavePicture(frame, "analysis-role-priorities");
    Analyze(view, 15);
    SavePicture(frame, "analysis-category-status");
    frame.close();
}

TEST_F(AnalysisPictures, TrendList) {
    CMainFrame frame;
    ShowFilled(frame);
    CMainView& view = *frame.View();
    view.SetPeriod(ID_PERIOD_3MONTHS);
    Analyze(view, 16);
    SavePicture(frame, "analysis-trend-roles-weekly");
    Analyze(view, 21);
    SavePicture(frame, "analysis-trend-categories-monthly");
    frame.close();
}

TEST_F(AnalysisPictures, TrendChart) {
    CMainFrame frame;
    ShowFilled(frame);
    CMainView& view = *frame.View();
    view.SetPeriod(ID_PERIOD_3MONTHS);
    Analyze(view, 16);
    // Created after Analyze has returned, so its own script object is already gone and this
    // handler meets only the chart window.
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& dialog) {
        auto& chart = static_cast<CChartWnd&>(dialog);
        SavePicture(chart, "chart-trend-bars", ChartGeometry(chart));
        chart.OnLine();
        SavePicture(chart, "chart-trend-lines", ChartGeometry(chart));
        chart.accept();
    });
    view.OnShowChart();
    frame.close();
}

TEST_F(AnalysisPictures, Targets) {
    CAdoRecordset rs(AppDatabase);
    // Only the first row spells out std::tuple; the list's element type is deduced from it and the
    // other rows convert to it. The targets are stored before the frame exists, so the analysis
    // finds them.
    for (const auto& [table, id, target] : {std::tuple{"Role", 2, Target{8, TargetPer::Week}},
                                            {"Role", 4, Target{20, TargetPer::Month}},
                                            {"People", 4, Target{2, TargetPer::Week}},
                                            {"Category", 4, Target{3, TargetPer::Week}}})
        ASSERT_TRUE(WriteTarget(rs, table, id, target));
    CMainFrame frame;
    ShowFilled(frame);
    CMainView& view = *frame.View();
    Analyze(view, 22);
    SavePicture(frame, "analysis-targets");
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& dialog) {
        auto& chart = static_cast<CChartWnd&>(dialog);
        SavePicture(chart, "chart-targets", ChartGeometry(chart));
        chart.accept();
    });
    view.OnShowChart();
    frame.close();
}

TEST_F(AnalysisPictures, AnalysisDialog) {
    CAnalysisDlg dialog;
    dialog.show();
    QApplication::processEvents();
    SavePicture(dialog, "analysis-dialog");
    dialog.close();
}

TEST_F(AnalysisPictures, ChartWindow) {
    CMainFrame frame;
    ShowFilled(frame);
    CMainView& view = *frame.View();
    view.SetPeriod(ID_PERIOD_MONTH);
    Analyze(view, 0);
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& dialog) {
        auto& chart = static_cast<CChartWnd&>(dialog);
        SavePicture(chart, "chart-pie", ChartGeometry(chart));
        chart.OnBar();
        SavePicture(chart, "chart-bar", ChartGeometry(chart));
        chart.OnLegends();
        SavePicture(chart, "chart-legends", ChartGeometry(chart));
        // The new size has to reach the layout before the geometry is read, hence processEvents
        // ahead of the last picture.
        chart.resize(480, 560);
        chart.OnPie();
        QApplication::processEvents();
        SavePicture(chart, "chart-pie-large", ChartGeometry(chart));
        chart.accept();
    });
    view.OnShowChart();
    frame.close();
}
