/*
 * Drives the chart window and the analysis dialog the way a user would, by triggering menu items
 * and clicking buttons found by object name, and then reads back the state, the painted pixels or
 * the chosen kind. Pixel checks go through Paint, which takes a picture of the canvas, and
 * LogicalPixel, which maps a point in the chart's own coordinates into that picture. A picture is
 * a copy, so it has to be taken again after a change of size or chart type. The dialog tests
 * depend on item order, because a list index becomes part of the kind number.
 */
#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// The menu item whose text, mnemonic aside, is `text`.
QAction* Item(CChartWnd& window, const QString& text) {
    for (QAction* action : window.PropertiesMenu()->actions())
        if (QString(action->text()).remove(u'&') == text)
            return action;
    // ADD_FAILURE records the failure and lets the function run on to its return. FAIL would not
    // compile here, because it returns without a value.
    ADD_FAILURE() << "no item " << text.toStdString();
    return nullptr;
}

// The canvas as painted, and the colour at a point of the chart's logical pixels.
QRgb LogicalPixel(CChartWnd& window, const QImage& image, QPoint logical) {
    // The transform is read at the time of the call, so the image must show the canvas at its
    // present size.
    return image.pixel(window.LogicalTransform().map(logical));
}

// grab renders the widget even if it was never shown, so a test can resize the canvas and paint it
// without calling show.
QImage Paint(CChartWnd& window) {
    return window.Canvas()->grab().toImage();
}

// Equal values keep the expected picture simple: the pie splits along its horizontal diameter, and
// both bars reach the full height.
CChartWnd& HalfAndHalf(CChartWnd& window) {
    window.Chart().AddEntry(1, 50, "Work");
    window.Chart().AddEntry(2, 50, "Home");
    window.SetTitle("Total time spending for roles");
    return window;
}

}  // namespace

TEST(ChartWindow, OpensOnThePieWithItsTitleAndFollowsTheMenu) {
    CChartWnd window;
    HalfAndHalf(window);
    EXPECT_EQ(window.windowTitle(), "Graph options");
    EXPECT_EQ(window.ChartType(), CChart::Pie);
    EXPECT_EQ(window.BandText(), "Total time spending for roles");
    EXPECT_TRUE(Item(window, "Pie")->isChecked());
    EXPECT_FALSE(Item(window, "Bar")->isChecked());
    EXPECT_FALSE(Item(window, "Line")->isEnabled());

    Item(window, "Bar")->trigger();
    EXPECT_EQ(window.ChartType(), CChart::Bar);
    Item(window, "Legends")->trigger();
    EXPECT_TRUE(window.ShowLegends());
    EXPECT_EQ(window.BandText(), "Legends");
    // The marks keep following the chart type under the legends.
    EXPECT_TRUE(Item(window, "Bar")->isChecked());
    EXPECT_FALSE(Item(window, "Pie")->isChecked());
    // Line is disabled for a chart without steps, so triggering it leaves the legends up. Pie is
    // enabled, and triggering it brings the chart and its title back.
    Item(window, "Line")->trigger();
    EXPECT_TRUE(window.ShowLegends());
    Item(window, "Pie")->trigger();
    EXPECT_FALSE(window.ShowLegends());
    EXPECT_EQ(window.ChartType(), CChart::Pie);
    EXPECT_EQ(window.BandText(), "Total time spending for roles");
}

TEST(ChartWindow, ATrendOpensOnItsBarsAndOffersLinesInsteadOfThePie) {
    CChartWnd window;
    // Having steps makes this chart a trend, which is what turns Line on and Pie off. It is filled
    // before show so that the window opens with the trend in place.
    window.Chart().SetSteps({"6/2", "6/9"});
    window.Chart().AddSeries(1, {60, 90}, "Work");
    window.show();
    EXPECT_EQ(window.ChartType(), CChart::Bar);
    EXPECT_TRUE(Item(window, "Bar")->isChecked());
    EXPECT_FALSE(Item(window, "Pie")->isEnabled());
    ASSERT_TRUE(Item(window, "Line")->isEnabled());
    Item(window, "Line")->trigger();
    EXPECT_EQ(window.ChartType(), CChart::Line);
    EXPECT_TRUE(Item(window, "Line")->isChecked());
    EXPECT_FALSE(Item(window, "Bar")->isChecked());
    // The lines are drawn: the red entry's line crosses the middle of the plot.
    const QImage image = Paint(window);
    // Searching the whole column spares the test the exact crossing. With 90 minutes at y 49 and
    // 60 minutes near y 116, the line passes x 120 at about y 82.
    bool red = false;
    for (int y = 49; y < 251 && !red; ++y)
        red = LogicalPixel(window, image, QPoint(120, y)) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
    window.close();
}

TEST(ChartWindow, TheTargetsOpenOnTheirBarsWithNeitherPieNorLine) {
    CChartWnd window;
    window.Chart().AddTarget(1, 60, 120, "Lead");
    window.show();
    EXPECT_EQ(window.ChartType(), CChart::Bar);
    EXPECT_FALSE(Item(window, "Pie")->isEnabled());
    EXPECT_FALSE(Item(window, "Line")->isEnabled());
    // The mark at the target's height in the paper's ink, clear of the frame at the area's top:
    // the area (35 to 265) is scaled to a tenth more than the target of 120.
    const QImage image = Paint(window);
    EXPECT_EQ(LogicalPixel(window, image, QPoint(60, 36)), qRgb(255, 255, 255));
    // The 230 pixels stand for 132 minutes. The target of 120 is 209 pixels above the base at 265,
    // so its mark lies around y 55; the 60 minutes done reach up to about y 160, so y 200 is
    // inside the bar.
    EXPECT_EQ(LogicalPixel(window, image, QPoint(60, 55)), qRgb(0, 0, 0));
    EXPECT_EQ(LogicalPixel(window, image, QPoint(60, 200)), qRgb(255, 0, 0));
    window.close();
}

TEST(ChartWindow, PaintsTheLogicalAreaScaledAndSquare) {
    CChartWnd window;
    HalfAndHalf(window);
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 204, 0), white = qRgb(255, 255, 255);
    struct Size {
        int width, height;
    };
    // The second size doubles the first, the third is far too wide and the last far too tall. With
    // one factor for both axes, which keeps the pie round, the scale has to follow the tighter
    // side.
    for (const Size size : {Size{240, 270}, Size{480, 540}, Size{700, 300}, Size{300, 800}}) {
        window.Canvas()->resize(size.width, size.height);
        SCOPED_TRACE(size.width);
        const QTransform transform = window.LogicalTransform();
        EXPECT_DOUBLE_EQ(transform.m11(), transform.m22());
        const QRectF area = transform.mapRect(QRectF(5, 35, 230, 230));
        EXPECT_LE(area.right(), size.width);
        EXPECT_LE(area.bottom(), size.height);
        // The pie: the first half above the centre line, the second below, white in the corners.
        QImage image = Paint(window);
        EXPECT_EQ(LogicalPixel(window, image, {60, 100}), red);
        EXPECT_EQ(LogicalPixel(window, image, {60, 200}), green);
        // This point is 112 pixels left of and 112 above the centre (120, 150), about 158 away,
        // and so outside the radius of 115.
        EXPECT_EQ(LogicalPixel(window, image, {8, 38}), white);
        // The bars fill the area from side to side.
        window.OnBar();
        image = Paint(window);
        EXPECT_EQ(LogicalPixel(window, image, {30, 40}), red);
        EXPECT_EQ(LogicalPixel(window, image, {230, 40}), green);
        // The same window serves the next size, whose first checks expect the pie again.
        window.OnPie();
    }
}

TEST(ChartWindow, LegendsShowSwatchesAndAnEmptyChartStaysWhite) {
    CChartWnd window;
    HalfAndHalf(window);
    window.Canvas()->resize(240, 270);
    window.OnLegends();
    QImage image = Paint(window);
    // Two lines of 109 pixels: swatches from x 10 to 50 at tops 35 and 150.
    EXPECT_EQ(LogicalPixel(window, image, {30, 90}), qRgb(255, 0, 0));
    // The second swatch runs from y 150 to 259, so y 200 is well inside it.
    EXPECT_EQ(LogicalPixel(window, image, {30, 200}), qRgb(0, 204, 0));

    CChartWnd empty;
    empty.Canvas()->resize(240, 270);
    // The pass without legends has to come first, since nothing switches the window back from
    // them.
    for (const bool legends : {false, true}) {
        if (legends)
            empty.OnLegends();
        image = Paint(empty);
        for (const QPoint point : {QPoint(30, 90), QPoint(120, 150), QPoint(200, 250)})
            EXPECT_EQ(LogicalPixel(empty, image, point), qRgb(255, 255, 255)) << legends;
    }
}

TEST(AnalysisDialog, TheRadioButtonDecidesWhichListGivesTheKind) {
    struct Case {
        const char* radio;
        int basic, advancedIndex, trendIndex, kind;
    };
    // Basic kinds equal the list index, advanced ones start at 10 and trends at 16. In the first
    // case the lists stand for 2, 11 and 19, so reading the wrong one would show in the number.
    for (const Case c : {Case{"advancedRadio", 2, 1, 3, 11}, Case{"basicRadio", 2, 1, 3, 2},
                         Case{"basicRadio", 9, 5, 0, 9}, Case{"advancedRadio", 0, 5, 0, 15},
                         Case{"trendRadio", 2, 1, 3, 19}, Case{"trendRadio", 0, 0, 6, 22}}) {
        CAnalysisDlg dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Analysis");
        EXPECT_EQ(dialog.TitleBand(), "Analyze your time-spending");
        auto* basicList = dialog.findChild<QComboBox*>("basicList");
        auto* advancedList = dialog.findChild<QComboBox*>("advancedList");
        auto* trendList = dialog.findChild<QComboBox*>("trendList");
        // These counts fix where the next group of kinds starts: 10 basic items put the advanced
        // ones at 10, and 6 more put the trends at 16.
        ASSERT_EQ(basicList->count(), 10);
        ASSERT_EQ(advancedList->count(), 6);
        ASSERT_EQ(trendList->count(), 7);
        // A new dialog always starts on the first items with "Basic analysis" checked.
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("basicRadio")->isChecked());
        EXPECT_EQ(basicList->currentIndex(), 0);
        EXPECT_EQ(advancedList->currentIndex(), 0);
        EXPECT_EQ(trendList->currentIndex(), 0);
        basicList->setCurrentIndex(c.basic);
        advancedList->setCurrentIndex(c.advancedIndex);
        trendList->setCurrentIndex(c.trendIndex);
        // In the basic cases the click lands on a button that is already checked, which leaves it
        // checked.
        dialog.findChild<QRadioButton*>(c.radio)->click();
        dialog.findChild<QPushButton*>("analyzeButton")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Kind(), c.kind);
    }
    CAnalysisDlg cancelled;
    cancelled.show();
    cancelled.findChild<QPushButton*>("cancelButton")->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    // A QDialog's result is Rejected from the start, so it is this check, after the show above,
    // that proves the button closed the dialog.
    EXPECT_FALSE(cancelled.isVisible());
}

TEST(AnalysisDialog, ListsTheKindsInTheirOrder) {
    CAnalysisDlg dialog;
    // The index decides the kind, so moving an item would run a different analysis under an
    // unchanged label. "Targets" at index 6, for example, is kind 22.
    auto* basicList = dialog.findChild<QComboBox*>("basicList");
    auto* advancedList = dialog.findChild<QComboBox*>("advancedList");
    EXPECT_EQ(basicList->itemText(0), "Total time-spending by Role");
    EXPECT_EQ(basicList->itemText(2), "Total time-spending by Category");
    EXPECT_EQ(basicList->itemText(9), "Average time-spending/day by urgency");
    EXPECT_EQ(advancedList->itemText(1), "Key person's priority vs Important, Urgent");
    EXPECT_EQ(advancedList->itemText(5), "Statistic of status on Category");
    auto* trendList = dialog.findChild<QComboBox*>("trendList");
    EXPECT_EQ(dialog.findChild<QRadioButton*>("trendRadio")->text(), "Trends");
    EXPECT_EQ(trendList->itemText(0), "Weekly time-spending by Role");
    EXPECT_EQ(trendList->itemText(3), "Monthly time-spending by Key Person");
    EXPECT_EQ(trendList->itemText(5), "Monthly time-spending by Category");
    EXPECT_EQ(trendList->itemText(6), "Targets");
}
