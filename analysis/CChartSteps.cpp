// The chart of a trend: an entry's minutes in each week or month as a group of bars or as lines.
#include "analysis/CChart.h"
#include "analysis/ChartPalette.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The room of the scale above the bars or lines and of the headings below them.
constexpr int kScaleHeight = 14;
constexpr int kHeadingsHeight = 14;
// A bar is 2 pixels at least; the bars of a step keep 2 pixels from the next step's.
constexpr int kLeastBarWidth = 2;
constexpr int kStepGap = 2;
constexpr int kLeastStepWidth = 8;
// The room between two headings side by side.
constexpr int kHeadingSpacing = 4;

QString HoursAndMinutes(float minutes) {
    return QString::asprintf("%d:%d", int(minutes) / 60, int(std::fmod(double(minutes), 60.0)));
}

}  // namespace

void CChart::AddSeries(float position, const std::vector<float>& values, const QString& label) {
    AddEntry(position, std::accumulate(values.begin(), values.end(), 0.0f), label);
    m_series.push_back(values);
}

int CChart::ShownSteps() const {
    const int perStep = std::max(kLeastStepWidth, EntryCount() * kLeastBarWidth + kStepGap);
    return std::clamp((m_area.right - m_area.left) / perStep, 1, std::max(1, int(m_steps.size())));
}

ChartRect CChart::PlotArea() const {
    return ChartRect{m_area.left, m_area.top + kScaleHeight, m_area.right, m_area.bottom - kHeadingsHeight};
}

float CChart::StepWidth(int shown) const {
    const ChartRect plot = PlotArea();
    return float(plot.right - plot.left) / float(shown);
}

void CChart::DrawTrend(bool lines) {
    const int shown = ShownSteps();
    const int first = int(m_steps.size()) - shown;
    float maxValue = 0;
    for (const std::vector<float>& values : m_series)
        maxValue = std::max(maxValue, *std::max_element(values.begin() + first, values.end()));
    DrawStepHeadings(first, shown);
    // Nothing to scale against (only steps without time): drawing would divide by zero.
    if (!(maxValue > 0))
        return;
    const ChartRect plot = PlotArea();
    const float yScale = float(plot.top - plot.bottom) / maxValue;
    if (lines)
        DrawStepLines(first, shown, yScale);
    else
        DrawStepBars(first, shown, yScale);
    const ChartRect scale{m_area.left + 2, m_area.top + 1, m_area.left + 60, m_area.top + kScaleHeight};
    m_dc->DrawText(scale, HoursAndMinutes(maxValue), m_ink, CChartDevice::TextFlow::SingleLine);
}

// Each step's bars side by side, the entries in order, from the bottom of the plot up.
void CChart::DrawStepBars(int first, int shown, float yScale) {
    const ChartRect plot = PlotArea();
    const float stepWidth = StepWidth(shown);
    const float barWidth = (stepWidth - kStepGap) / float(EntryCount());
    for (int step = 0; step < shown; ++step) {
        const float stepLeft = float(plot.left) + stepWidth * float(step) + kStepGap / 2.0f;
        for (int entry = 0; entry < EntryCount(); ++entry) {
            const float value = m_series[size_t(entry)][size_t(first + step)];
            const ChartRect bar{int(stepLeft + barWidth * float(entry)),
                                int(value * yScale + float(plot.bottom)),
                                int(stepLeft + barWidth * float(entry + 1)), plot.bottom};
            if (bar.right > bar.left && bar.top < bar.bottom)
                m_dc->FillRect(bar, ChartPalette(entry));
        }
    }
}

// Each entry's line through the middle of its steps, with a dot at each, so that a single step
// shows too.
void CChart::DrawStepLines(int first, int shown, float yScale) {
    const ChartRect plot = PlotArea();
    const float stepWidth = StepWidth(shown);
    for (int entry = 0; entry < EntryCount(); ++entry) {
        std::vector<QPoint> points;
        for (int step = 0; step < shown; ++step) {
            const float value = m_series[size_t(entry)][size_t(first + step)];
            points.emplace_back(int(float(plot.left) + stepWidth * (float(step) + 0.5f)),
                                int(value * yScale + float(plot.bottom)));
        }
        m_dc->DrawPolyline(points, ChartPalette(entry), 2);
        for (const QPoint& point : points)
            m_dc->FillRect(ChartRect{point.x() - 2, point.y() - 2, point.x() + 2, point.y() + 2},
                           ChartPalette(entry));
    }
}

// The headings under their steps, the newest first: one that would run into the next is left out.
void CChart::DrawStepHeadings(int first, int shown) {
    const ChartRect plot = PlotArea();
    const float stepWidth = StepWidth(shown);
    int room = m_area.right;  // the headings at the right end at this x
    for (int step = shown - 1; step >= 0; --step) {
        const QString& text = m_steps[size_t(first + step)];
        const ChartRect place{0, plot.bottom + 1, 1000, m_area.bottom};
        const int width = m_dc->TextBounds(place, text, CChartDevice::TextFlow::SingleLine).right;
        const int middle = int(float(plot.left) + stepWidth * (float(step) + 0.5f));
        const int left = std::clamp(middle - width / 2, m_area.left, m_area.right - width);
        if (left + width + kHeadingSpacing > room && step != shown - 1)
            continue;
        m_dc->DrawText(ChartRect{left, plot.bottom + 1, left + width, m_area.bottom}, text, m_ink,
                       CChartDevice::TextFlow::SingleLine);
        room = left;
    }
}
