#pragma once

#include "analysis/ChartDevice.h"

#include <QString>

#include <vector>

// The direction in which the pie labels walk their three rings, +1 or -1. It starts at +1 and
// carries over from one painting to the next, so the rings of the next pie may run the other way.
extern int PieLabelDirection;

// A chart's series and their drawing as bars or pie slices into the 230 x 230 chart area; a
// trend's as groups of bars or as lines over its weeks or months.
class CChart {
public:
    enum ChartType { Bar = 0, Pie = 1, Line = 2 };

    CChart() = default;
    virtual ~CChart() = default;

    // Back to the bar chart with the full area and the first slice at angle 0.
    void Reset();
    // Draws the chart of the current type on the device: bars or a pie, and for a trend a group of
    // bars for each week or month or a line for each entry; any other type draws nothing.
    void Draw();
    // One line per entry: its colour's swatch and its label, in one column up to seven entries,
    // in two from eight on, in more when two would make the lines lower than a line of text. A
    // name longer than its line holds ends in an ellipsis.
    void DrawLegends();

    void SetDevice(CChartDevice* device) { m_dc = device; }
    void SetChartType(int type) { m_chartType = type; }
    int ChartType() const { return m_chartType; }
    ChartRect Area() const { return m_area; }

    void AddEntry(float position, float value, const QString& label);
    int EntryCount() const { return int(m_values.size()); }

    // A trend: the headings of its weeks or months, the oldest first; then each entry with its
    // minutes in each of them (its value is their sum).
    void SetSteps(std::vector<QString> headings) { m_steps = std::move(headings); }
    void AddSeries(float position, const std::vector<float>& values, const QString& label);
    bool IsTrend() const { return !m_steps.empty(); }
    const std::vector<QString>& Steps() const { return m_steps; }
    const std::vector<std::vector<float>>& Series() const { return m_series; }
    // The newest weeks or months that the chart shows: as many as give each entry's bar 2 pixels.
    int ShownSteps() const;

    // The targets' chart: each entry's minutes done with its target's, drawn as a mark across its
    // bar.
    void AddTarget(float position, float done, float target, const QString& label);
    bool HasTargets() const { return !m_targets.empty(); }
    const std::vector<float>& Targets() const { return m_targets; }

    // The colour of the marks, the scale and the headings: black, or the desktop's text colour
    // in the dark scheme.
    void SetInk(ChartColor ink) { m_ink = ink; }
    const std::vector<float>& Positions() const { return m_positions; }
    const std::vector<float>& Values() const { return m_values; }
    const std::vector<QString>& Labels() const { return m_labels; }

private:
    // A label of the bar or the pie chart and the rectangles it may be written into, best first.
    struct Label {
        QString text;
        std::vector<ChartRect> places;
    };

    // The bars of the entries, scaled so that `highest` reaches the top of the area, their target
    // marks and their labels.
    void DrawBar(float highest);
    // The left and right edge of each entry's bar.
    std::vector<std::pair<int, int>> BarEdges() const;
    void DrawTargetMarks(float highest);
    void DrawPie();
    void DrawSlice(double start, double end, ChartColor color);
    void DrawPieLabels(const std::vector<float>& percents);
    void DrawLabels(const std::vector<Label>& labels);
    // `rect` moved into the area by as little as `box` (the text it holds) needs; false when the
    // text is larger than the area.
    bool MoveIntoArea(ChartRect& rect, ChartRect& box) const;
    // `text` as written into `rect`, shortened to end in an ellipsis where it would not fit.
    QString FittedText(const ChartRect& rect, const QString& text) const;
    void DrawLegendColumn(int first, int count, int pitch, int height, int swatchLeft, int swatchRight,
                          int labelLeft, int labelRight);
    // The trend's drawing (CChartSteps.cpp): the area under the scale and above the headings,
    // the bars or lines of the shown steps, the headings and the scale.
    ChartRect PlotArea() const;
    void DrawTrend(bool lines);
    void DrawStepBars(int first, int shown, float yScale);
    void DrawStepLines(int first, int shown, float yScale);
    void DrawStepHeadings(int first, int shown);
    float StepWidth(int shown) const;

    ChartRect m_area{5, 35, 235, 265};
    int m_chartType = Bar;
    double m_sliceAngle = 0;
    int m_radius = 0;
    CChartDevice* m_dc = nullptr;  // not owned
    std::vector<float> m_positions;
    std::vector<float> m_values;
    std::vector<QString> m_labels;
    std::vector<QString> m_steps;
    std::vector<std::vector<float>> m_series;
    std::vector<float> m_targets;
    ChartColor m_ink{0, 0, 0};
};
