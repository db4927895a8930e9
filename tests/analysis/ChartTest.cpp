/*
 * Checks both halves of charting: FillChartSeries, which turns analysis rows into chart entries,
 * and CChart, which draws the entries through a device. CRecordingDevice takes the painter's place
 * and writes down what is drawn, so geometry can be compared exactly in the chart's own
 * coordinates, where the drawing area runs from 5,35 to 235,265. A painting goes in the order
 * SetDevice, Reset, SetChartType, Draw, and tests that leave out the type expect bars. The item
 * limit and the pie label direction outlive a single chart, so ChartTest restores the one and
 * presets the other.
 */
#include "analysis/CChart.h"
#include "analysis/ChartData.h"
#include "analysis/ChartPalette.h"
#include "app/settings/AppSettings.h"
#include "tests/analysis/AnalysisFixture.h"

#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>

namespace {

QString ColorText(ChartColor color) {
    return QString::asprintf("#%02x%02x%02x", color.red, color.green, color.blue);
}

// The four numbers are edges, not a size, so two bars touch when the right edge of one equals the
// left edge of the next.
QString RectText(const ChartRect& rect) {
    return QString::asprintf("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
}

// Records every drawing call in the chart's logical pixels.
class CRecordingDevice : public CChartDevice {
public:
    struct Polygon {
        std::vector<QPoint> points;
        ChartColor color;
    };
    struct Text {
        ChartRect rect;
        QString text;
        ChartColor color;
        TextFlow flow;
    };

    // Kept as text in the order of the calls, so a single list comparison covers position, colour
    // and what is painted over what.
    void FillRect(const ChartRect& rect, ChartColor color) override {
        rects << RectText(rect) + u' ' + ColorText(color);
    }
    void FillPolygon(const std::vector<QPoint>& points, ChartColor color) override {
        polygons.push_back({points, color});
    }
    void DrawText(const ChartRect& rect, const QString& text, ChartColor color, TextFlow flow) override {
        texts.push_back({rect, text, color, flow});
    }
    // A line is written as its points, then the colour, then the pen width, as in "62,150 177,49
    // #ff0000 2".
    void DrawPolyline(const std::vector<QPoint>& points, ChartColor color, int width) override {
        QStringList line;
        for (const QPoint& point : points) line << QString::asprintf("%d,%d", point.x(), point.y());
        lines << line.join(u' ') + u' ' + ColorText(color) + QString::asprintf(" %d", width);
    }
    // Text of 6 by 13 pixels a letter, broken anywhere at the rectangle's width.
    ChartRect TextBounds(const ChartRect& rect, const QString& text, TextFlow flow) const override {
        // Fixed letter sizes make the layout independent of installed fonts. Ten letters are 60
        // pixels wide; in a room of 50 with word break that rounds up to two lines, giving a box
        // 50 wide and 26 high. A single line keeps its full width even beyond the room.
        const int width = 6 * int(text.size());
        const int room = rect.right - rect.left;
        const int lines =
            flow == TextFlow::WordBreak && room > 0 ? std::max(1, (width + room - 1) / room) : 1;
        return ChartRect{rect.left, rect.top, rect.left + (lines > 1 ? room : width), rect.top + 13 * lines};
    }
    // The rectangle is the one the chart passed in, not the measured size of the text.
    QStringList TextLines() const {
        QStringList lines;
        for (const Text& t : texts) lines << RectText(t.rect) + u' ' + t.text + u' ' + ColorText(t.color);
        return lines;
    }
    // The ring (0, 1, 2) of each pie label: its distance from the centre in quarter radii, less one.
    std::vector<int> LabelRings() const {
        // The centre is (120, 150) and the radius 115. A label at 120,63 is 87 pixels away, which
        // rounds to three quarter radii and so gives ring 2.
        std::vector<int> rings;
        for (const Text& t : texts)
            rings.push_back(int(std::lround(std::hypot(t.rect.left - 120, t.rect.top - 150) / 115.0 * 4)) -
                            1);
        return rings;
    }

    QStringList rects;
    QStringList lines;
    std::vector<Polygon> polygons;
    std::vector<Text> texts;
};

AnalysisRow Line(const QString& name, const QString& figure, const QString& type = QString()) {
    AnalysisRow row;
    row.name = name;
    row.figure = figure;
    row.type = type;
    return row;
}

// An entry reads as position, label and value. An empty label leaves two blanks in a row, as in "2
// 65".
QStringList Entries(const CChart& chart) {
    QStringList entries;
    for (int i = 0; i < chart.EntryCount(); ++i)
        entries << QString::asprintf("%g ", chart.Positions()[size_t(i)]) + chart.Labels()[size_t(i)] +
                       QString::asprintf(" %g", chart.Values()[size_t(i)]);
    return entries;
}

// A chart of `values` at positions 1, 2, 3 ..., drawn once as `type`.
void DrawChart(CChart& chart, CRecordingDevice& device, std::initializer_list<float> values, int type) {
    int position = 0;
    for (const float value : values) {
        ++position;
        chart.AddEntry(float(position), value, QStringLiteral("e%1").arg(position));
    }
    // The type is set after Reset and before Draw, the order that the paintings written out in the
    // tests follow as well.
    chart.SetDevice(&device);
    chart.Reset();
    chart.SetChartType(type);
    chart.Draw();
}

class ChartTest : public ::testing::Test {
protected:
    // The label direction carries over from one painting to the next, so without this preset a pie
    // test would depend on the tests run before it.
    void SetUp() override {
        m_savedMax = AppSettings.maxGraphItems;
        PieLabelDirection = 1;
    }
    // The limit is an application setting shared by the whole test program, so a value changed by
    // one test must not reach the next.
    void TearDown() override { AppSettings.maxGraphItems = m_savedMax; }
    uint8_t m_savedMax = 0;
};

}  // namespace

TEST_F(ChartTest, SeriesFoldLinesBeyondMaxIntoOthers) {
    struct Case {
        int max;
        int rolesWithTime;
        QStringList entries;
    };
    // The slot at the limit always goes to "Others", even when just one line falls into it: with
    // five roles the fifth loses its name. With eight, roles 5 to 8 add up to 50 + 60 + 70 + 80 =
    // 260.
    const Case cases[] = {
        {5, 3, {"1 r1 10", "2 r2 20", "3 r3 30"}},
        {5, 5, {"1 r1 10", "2 r2 20", "3 r3 30", "4 r4 40", "5 Others 50"}},
        {5, 8, {"1 r1 10", "2 r2 20", "3 r3 30", "4 r4 40", "5 Others 260"}},
    };
    for (const Case& c : cases) {
        AppSettings.maxGraphItems = uint8_t(c.max);
        std::vector<AnalysisRow> rows{Line("idle", "0: 0")};
        for (int i = 1; i <= c.rolesWithTime; ++i) {
            // The figure is written as the analysis writes it, with blank-padded minutes: role 6
            // has 60 minutes and becomes "1: 0".
            rows.push_back(
                Line(QStringLiteral("r%1").arg(i), QString::asprintf("%u:%2u", i * 10 / 60, i * 10 % 60)));
            rows.push_back(Line("idle", "0: 0"));  // lines without time neither charted nor counted
        }
        CChart chart;
        EXPECT_TRUE(FillChartSeries(0, rows, chart));
        EXPECT_EQ(Entries(chart), c.entries) << c.rolesWithTime;
    }
}

TEST_F(ChartTest, SeriesTakeCategoryLinesAndTheListedAverages) {
    AppSettings.maxGraphItems = 7;
    // Rows of type 1 are subcategories, whose time is already in their category. Charting Mail
    // beside Work would count its 90 minutes twice.
    CChart categories;
    EXPECT_TRUE(FillChartSeries(
        2, {Line("Work", "2: 0", "0"), Line("  - Mail", "1:30", "1"), Line("", "1: 5", "0")}, categories));
    // The reserved category keeps its empty label.
    EXPECT_EQ(Entries(categories), QStringList({"1 Work 120", "2  65"}));

    CChart averages;
    EXPECT_TRUE(FillChartSeries(3, {Line("A", "0:32")}, averages));
    EXPECT_EQ(Entries(averages), QStringList({"1 A 32"}));

    // A kind that can be charted returns true even if no row has time, so the return value does
    // not tell whether there is anything to draw.
    CChart empty;
    EXPECT_TRUE(FillChartSeries(6, {Line("Important level 1", "0: 0")}, empty));
    EXPECT_EQ(empty.EntryCount(), 0);

    CChart advanced;
    // Kind 13 has no chart. The entry put in beforehand shows that a refusal leaves the chart as
    // it was.
    advanced.AddEntry(1, 5, "kept");
    EXPECT_FALSE(FillChartSeries(13, {Line("A", "3")}, advanced));
    EXPECT_EQ(Entries(advanced), QStringList({"1 kept 5"}));
}

TEST_F(ChartTest, BarsTouchAndScaleToTheHighestValueAndTheLastPosition) {
    CChart chart;
    CRecordingDevice device;
    // The area is 230 pixels both ways. Three positions take 76.67 each, giving edges at 81 and
    // 158 once the fraction is dropped. The top value of 120 fills the height, 60 reaches y 150
    // and 30 reaches y 207.
    DrawChart(chart, device, {120, 60, 30}, CChart::Bar);
    EXPECT_EQ(device.rects,
              QStringList({"5,35,81,265 #ff0000", "81,150,158,265 #00cc00", "158,207,235,265 #0000ff"}));
    // A label sits halfway up its bar; under a bar lower than 60 pixels it moves above the base.
    EXPECT_EQ(device.TextLines(), QStringList({"7,150,65,180 2:0 #ff0000", "83,207,141,237 1:0 #00cc00",
                                               "160,225,218,255 0:30 #0000ff"}));
    for (const CRecordingDevice::Text& text : device.texts)
        EXPECT_EQ(text.flow, CChartDevice::TextFlow::SingleLine);
    EXPECT_TRUE(device.polygons.empty());
}

TEST_F(ChartTest, BarsKeepTheirWidthWithOthersAtTheLastPosition) {
    CChart chart;
    chart.AddEntry(1, 90, "a");
    chart.AddEntry(2, 65, "b");
    // Width follows the position, not the number of entries: 230 / 5 is 46 pixels a position. The
    // last bar runs from the end of the second, at 97, to its own position 5 at 235.
    chart.AddEntry(5, 45, "Others");
    CRecordingDevice device;
    chart.SetDevice(&device);
    chart.Reset();
    chart.Draw();
    EXPECT_EQ(device.rects,
              QStringList({"5,35,51,265 #ff0000", "51,98,97,265 #00cc00", "97,150,235,265 #0000ff"}));
    EXPECT_EQ(device.texts[0].text, "1:30");
    EXPECT_EQ(device.texts[1].text, "1:5");
}

TEST_F(ChartTest, HalfAndHalfPieDrawsTwoHalfDiscs) {
    CChart chart;
    CRecordingDevice device;
    DrawChart(chart, device, {50, 50}, CChart::Pie);
    ASSERT_EQ(device.polygons.size(), 2u);
    const std::vector<QPoint>& upper = device.polygons[0].points;
    ASSERT_EQ(upper.size(), 316u);  // 315 arc points from 0 to just short of pi, then the centre
    EXPECT_EQ(upper.front(), QPoint(235, 150));
    EXPECT_EQ(upper[157], QPoint(120, 36));  // 1.57, just short of pi / 2: the sine drops below 1
    EXPECT_EQ(upper.back(), QPoint(120, 150));
    for (const QPoint& point : upper) EXPECT_LE(point.y(), 150);
    EXPECT_EQ(device.polygons[0].color, ChartPalette(0));
    const std::vector<QPoint>& lower = device.polygons[1].points;
    // The lower half starts where the upper one ended, at the left end of the diameter, and has
    // the same number of points.
    EXPECT_EQ(lower.size(), 316u);
    EXPECT_EQ(lower.front(), QPoint(5, 150));
    for (const QPoint& point : lower) EXPECT_GE(point.y(), 150);
    // Labels hang at the middle angle of their slice on different rings. The first is three
    // quarters of the radius up, 150 - 86.25, at y 63; the second is half the radius down, 150 +
    // 57.5, at y 207.
    EXPECT_EQ(device.TextLines(),
              QStringList({"120,63,180,93 50.0% #ff0000", "119,207,179,237 50.0% #00cc00"}));
}

TEST_F(ChartTest, SingleEntryPieIsAFullDisc) {
    CChart chart;
    CRecordingDevice device;
    DrawChart(chart, device, {75}, CChart::Pie);
    ASSERT_EQ(device.polygons.size(), 1u);
    // The arc advances by 0.01, and a full turn is about 6.283, so the points run from 0 to 6.28.
    EXPECT_EQ(device.polygons[0].points.size(), 630u);  // 629 arc points and the centre
    ASSERT_EQ(device.texts.size(), 1u);
    EXPECT_EQ(device.texts[0].text, "100.0%");
}

TEST_F(ChartTest, ThinSliceIsNotDrawnButKeepsItsLabel) {
    CChart chart;
    CRecordingDevice device;
    DrawChart(chart, device, {999, 1}, CChart::Pie);
    // One part in a thousand spans about 0.006 of arc, less than the step of 0.01 between two arc
    // points, so there is no polygon for it.
    EXPECT_EQ(device.polygons.size(), 1u);
    ASSERT_EQ(device.texts.size(), 2u);
    EXPECT_EQ(device.texts[0].text, "99.9%");
    EXPECT_EQ(device.texts[1].text, "0.1%");
}

TEST_F(ChartTest, PieLabelRingsCarryTheirDirectionToTheNextPainting) {
    CChart chart;
    CRecordingDevice first;
    DrawChart(chart, first, {30, 30, 30}, CChart::Pie);
    EXPECT_EQ(first.LabelRings(), std::vector<int>({2, 1, 0}));
    // A fresh recorder keeps the two paintings apart, while the chart stays the same. The rings
    // ran inwards to 0 the first time and now run outwards from there.
    CRecordingDevice second;
    chart.SetDevice(&second);
    chart.Reset();
    chart.SetChartType(CChart::Pie);
    chart.Draw();
    EXPECT_EQ(second.LabelRings(), std::vector<int>({0, 1, 2}));
    // The slices start again from angle 0.
    EXPECT_EQ(second.polygons[0].points.front(), QPoint(235, 150));
}

TEST_F(ChartTest, ChartWithoutEntriesOrScaleDrawsNothing) {
    for (const int type : {int(CChart::Bar), int(CChart::Pie), 2}) {
        CChart chart;
        CRecordingDevice device;
        DrawChart(chart, device, {}, type);
        // An "Others" of nothing, as a MaxGraphItems of 0 gives, has no scale either.
        AppSettings.maxGraphItems = 0;
        CChart zero;
        // With a limit of 0 even an empty list of rows yields one entry of value 0. Scaling to the
        // highest value would then divide by zero, so nothing may be drawn.
        EXPECT_TRUE(FillChartSeries(0, {}, zero));
        ASSERT_EQ(zero.EntryCount(), 1);
        zero.SetDevice(&device);
        zero.Reset();
        zero.SetChartType(type);
        zero.Draw();
        // One recorder serves both charts, so a call from either would show here.
        EXPECT_TRUE(device.rects.isEmpty() && device.polygons.empty() && device.texts.empty()) << type;
    }
    CChart typed;
    CRecordingDevice device;
    // Here there are entries and a scale, and type 2 still draws nothing for values without steps.
    DrawChart(typed, device, {10, 20}, 2);
    EXPECT_TRUE(device.rects.isEmpty() && device.polygons.empty() && device.texts.empty());
}

TEST_F(ChartTest, LegendsUseOneColumnUpToSevenEntries) {
    CChart chart;
    for (const char* label : {"Work", "Home", "Sport"})
        chart.AddEntry(float(chart.EntryCount() + 1), 10, label);
    CRecordingDevice device;
    chart.SetDevice(&device);
    chart.DrawLegends();
    // Three entries share 230 pixels in rows of 76, of which 6 are left as a gap, so a swatch is
    // 70 high. The label begins 4 pixels to the right of its swatch.
    EXPECT_EQ(device.rects,
              QStringList({"10,35,50,105 #ff0000", "10,111,50,181 #00cc00", "10,187,50,257 #0000ff"}));
    EXPECT_EQ(device.TextLines(), QStringList({"54,35,238,105 Work #ff0000", "54,111,238,181 Home #00cc00",
                                               "54,187,238,257 Sport #0000ff"}));
    // Legend labels may wrap within their row, unlike the figures on the bars, which stay on one
    // line.
    EXPECT_EQ(device.texts[0].flow, CChartDevice::TextFlow::WordBreak);
}

TEST_F(ChartTest, LegendsUseTwoColumnsFromEightEntries) {
    CChart chart;
    // Nine entries take five rows of 230 / 5 = 46 pixels, again with a gap of 6. The sixth entry
    // opens the second column, 115 pixels to the right of the first.
    for (int i = 0; i < 9; ++i) chart.AddEntry(float(i + 1), 10, QStringLiteral("e%1").arg(i));
    CRecordingDevice device;
    chart.SetDevice(&device);
    chart.DrawLegends();
    EXPECT_EQ(device.TextLines(),
              QStringList({"29,35,118,75 e0 #ff0000", "29,81,118,121 e1 #00cc00", "29,127,118,167 e2 #0000ff",
                           "29,173,118,213 e3 #ff9933", "29,219,118,259 e4 #33ccff",
                           "144,35,233,75 e5 #9900ff", "144,81,233,121 e6 #ff00ff",
                           "144,127,233,167 e7 #a50021", "144,173,233,213 e8 #000000"}));
    EXPECT_EQ(device.rects[0], "5,35,25,75 #ff0000");
    EXPECT_EQ(device.rects[5], "120,35,140,75 #9900ff");
}

TEST_F(ChartTest, EntriesBeyondTheTwentiethTakeThePaletteFromItsStart) {
    CChart chart;
    CRecordingDevice device;
    DrawChart(chart, device, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, CChart::Bar);
    ASSERT_EQ(device.rects.size(), 22);
    // Index 19 is the twentieth and last colour, so index 20 has to come out red like the first
    // bar.
    EXPECT_TRUE(device.rects[19].endsWith("#d60093"));
    EXPECT_TRUE(device.rects[20].endsWith("#ff0000"));
    EXPECT_TRUE(device.rects[21].endsWith("#00cc00"));
}

TEST_F(ChartTest, TrendSeriesKeepEachStepAndFoldLinesBeyondMaxStepByStep) {
    AppSettings.maxGraphItems = 3;
    const auto trendLine = [](const QString& name, const QStringList& steps, const QString& total) {
        AnalysisRow row = Line(name, total);
        row.steps = steps;
        return row;
    };
    CChart chart;
    EXPECT_TRUE(
        FillChartSeries(16,
                        {trendLine("A", {"1: 0", "0:30"}, "1:30"), trendLine("C", {"0:10", "0:20"}, "0:30"),
                         trendLine("D", {"0: 5", "0: 0"}, "0: 5"), trendLine("E", {"0: 0", "0: 7"}, "0: 7")},
                        chart, {"6/2", "6/9"}));
    // A and C keep their places under the limit of 3. The totals of D and E are added up, 5 + 7 =
    // 12.
    EXPECT_EQ(Entries(chart), QStringList({"1 A 90", "2 C 30", "3 Others 12"}));
    // Folding adds the steps place by place, 5 + 0 and 0 + 7, so "Others" keeps its course over
    // time instead of a bare total.
    EXPECT_EQ(chart.Series(), (std::vector<std::vector<float>>{{60, 30}, {10, 20}, {5, 7}}));
    EXPECT_EQ(chart.Steps(), (std::vector<QString>{"6/2", "6/9"}));
}

// Two entries over two weeks, the highest 202 minutes: the plot from y 49 to 251 has one pixel a
// minute.
class TrendChartTest : public ChartTest {
protected:
    void Draw(int type) {
        m_chart.SetSteps({"6/2", "6/9"});
        // With one pixel a minute the expected positions can be read off the values: 202 minutes
        // reach y 49, 101 reach y 150 and 50 reach y 201, counted up from the base at 251.
        m_chart.AddSeries(1, {101, 202}, "a");
        m_chart.AddSeries(2, {50, 0}, "b");
        m_chart.SetDevice(&m_device);
        m_chart.Reset();
        m_chart.SetChartType(type);
        m_chart.Draw();
    }
    CChart m_chart;
    CRecordingDevice m_device;
};

TEST_F(TrendChartTest, GroupedBarsStandSideBySideInEachStepUnderTheScale) {
    // A heading is centred on its week by its measured width: "6/2" is 18 pixels wide and the
    // first week's middle is 62.5, which puts it at 53 to 71. The scale text "3:22" is the highest
    // value, 202 minutes.
    Draw(CChart::Bar);
    // 115 pixels a week, the bars in it 56.5 wide after a pixel's gap; b has no bar in the second.
    EXPECT_EQ(m_device.rects,
              QStringList({"6,150,62,251 #ff0000", "62,201,119,251 #00cc00", "121,49,177,251 #ff0000"}));
    // The headings under the middle of their weeks, the newest first, then the scale at the top.
    EXPECT_EQ(m_device.TextLines(), QStringList({"168,252,186,265 6/9 #000000", "53,252,71,265 6/2 #000000",
                                                 "7,36,65,49 3:22 #000000"}));
    EXPECT_TRUE(m_device.lines.isEmpty());
}

TEST_F(TrendChartTest, LinesRunThroughTheMiddleOfTheStepsWithADotOnEach) {
    Draw(CChart::Line);
    // A step without time still has a point, on the base line at y 251, so the second line falls
    // to zero where the bars merely leave a gap.
    EXPECT_EQ(m_device.lines, QStringList({"62,150 177,49 #ff0000 2", "62,201 177,251 #00cc00 2"}));
    EXPECT_EQ(m_device.rects, QStringList({"60,148,64,152 #ff0000", "175,47,179,51 #ff0000",
                                           "60,199,64,203 #00cc00", "175,249,179,253 #00cc00"}));
    // The texts are the two headings and the scale, as with the bars.
    EXPECT_EQ(m_device.texts.size(), 3u);
}

TEST_F(TrendChartTest, ThePieHasNothingToDrawForATrend) {
    Draw(CChart::Pie);
    EXPECT_TRUE(m_device.rects.isEmpty());
    EXPECT_TRUE(m_device.polygons.empty());
    EXPECT_TRUE(m_device.texts.empty());
}

TEST_F(ChartTest, ATrendShowsTheNewestStepsThatGiveEachBarTwoPixels) {
    for (const auto& [entries, shown] : {std::pair{2, 28}, {20, 5}}) {
        // With 20 entries, five steps have 46 pixels apiece, enough for 20 bars of two pixels. A
        // sixth step would leave 38.
        CChart chart;
        std::vector<QString> steps;
        for (int i = 0; i < 40; ++i) steps.push_back(QString::number(i));
        chart.SetSteps(steps);
        for (int i = 0; i < entries; ++i) chart.AddSeries(float(i + 1), std::vector<float>(40, 30.0f), "e");
        EXPECT_EQ(chart.ShownSteps(), shown);
        CRecordingDevice device;
        chart.SetDevice(&device);
        chart.Reset();
        chart.Draw();
        // The newest heading is always written; none older than the shown steps.
        EXPECT_EQ(device.texts.front().text, "39");
        // The steps are named after their index, so the oldest heading allowed is 40 less the
        // number shown: 12 for 28 steps, 35 for 5. "0:30" is the scale text and not a heading.
        for (const CRecordingDevice::Text& text : device.texts) {
            if (text.text != "0:30") {
                EXPECT_GE(text.text.toInt(), 40 - shown) << entries;
            }
        }
    }
}

TEST_F(ChartTest, TargetsAreBarsOfTheTimeDoneWithAMarkAcrossEachAtItsTarget) {
    // Target rows carry the name behind "  - " and have type 1, and the chart strips that prefix.
    // Here it is the type 0 rows, the headings without a figure, that are left out.
    const auto item = [](const QString& name, const QString& done, qint64 target) {
        AnalysisRow row = Line("  - " + name, done, "1");
        row.targetMinutes = target;
        return row;
    };
    const std::vector<AnalysisRow> rows{Line("Roles", "", "0"), item("A", "1:00", 120), item("B", "3:00", 60),
                                        Line("People", "", "0"), item("C", "0:30", 45)};
    AppSettings.maxGraphItems = 2;
    CChart folded;
    EXPECT_TRUE(FillChartSeries(22, rows, folded));
    // Done minutes and targets are folded alike: B and C have 180 + 30 = 210 minutes done and
    // targets of 60 + 45 = 105.
    EXPECT_EQ(Entries(folded), QStringList({"1 A 60", "2 Others 210"}));
    EXPECT_EQ(folded.Targets(), (std::vector<float>{120, 105}));
    AppSettings.maxGraphItems = 20;
    CChart chart;
    EXPECT_TRUE(FillChartSeries(22, std::vector<AnalysisRow>(rows.begin(), rows.begin() + 3), chart));
    CRecordingDevice device;
    chart.SetDevice(&device);
    chart.Reset();
    // The scale is 180 and a tenth, 198 minutes over 230 pixels. A's 60 minutes reach y 195 and
    // its target of 120 lies near y 125, drawn two pixels thick. The marks are filled after the
    // bars and so stay visible on top of them, as B's does at y 194 to 196.
    chart.Draw();
    // The highest of the minutes done and the targets, B's 3 hours, reaches a tenth below the
    // top (35), so that a mark there would stand clear of the frame.
    EXPECT_EQ(device.rects, QStringList({"5,195,120,265 #ff0000", "120,55,235,265 #00cc00",
                                         "5,124,122,126 #000000", "118,194,235,196 #000000"}));
    ASSERT_EQ(device.texts.size(), 2u);
    // The labels give the time done and leave the targets to the marks.
    EXPECT_EQ(device.texts[0].text + u' ' + device.texts[1].text, "1:0 3:0");
}
