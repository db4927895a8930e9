#include "analysis/CChart.h"

#include "analysis/ChartPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int PieLabelDirection = 1;

namespace {

// Radians per percent of the full circle.
constexpr double kRadiansPerPercent = 0.0628318530717958;
constexpr double kArcStep = 0.01;

}  // namespace

void CChart::Reset() {
    m_area = ChartRect{5, 35, 235, 265};
    m_chartType = Bar;
    m_sliceAngle = 0;
}

void CChart::AddEntry(float position, float value, const QString& label) {
    m_positions.push_back(position);
    m_values.push_back(value);
    m_labels.push_back(label);
}

void CChart::Draw() {
    if (!m_dc || m_values.empty())
        return;
    if (m_chartType == Bar)
        DrawBar();
    else if (m_chartType == Pie)
        DrawPie();
}

void CChart::DrawBar() {
    const int left = m_area.left, top = m_area.top, right = m_area.right, bottom = m_area.bottom;
    const float maxValue = *std::max_element(m_values.begin(), m_values.end());
    const float maxPosition = *std::max_element(m_positions.begin(), m_positions.end());
    // Nothing to scale against (only an empty "Others"): drawing would divide by zero.
    if (!(maxValue > 0) || !(maxPosition > 0))
        return;
    const float yScale = float(top - bottom) / maxValue;
    const float xScale = float(right - left) / maxPosition;
    std::vector<int> barLefts, barTops;
    int barLeft = left;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const int barRight = int(m_positions[i] * xScale + float(left));
        const int barTop = int(m_values[i] * yScale + float(bottom));
        m_dc->FillRect(ChartRect{barLeft, barTop, barRight, bottom}, ChartPalette(int(i)));
        barLefts.push_back(barLeft);
        barTops.push_back(barTop);
        barLeft = barRight;
    }
    for (size_t i = 0; i < m_values.size(); ++i) {
        const int hours = int(m_values[i]) / 60;
        const int minutes = int(std::fmod(double(m_values[i]), 60.0));
        ChartRect rect{barLefts[i] + 2, (barTops[i] + bottom) / 2, barLefts[i] + 60, 0};
        rect.bottom = rect.top + 30;
        if (rect.bottom > bottom) {  // a bar under 60 pixels: the label sits just above the base
            rect.top = bottom - 40;
            rect.bottom = bottom - 10;
        }
        m_dc->DrawText(rect, QString::asprintf("%d:%d", hours, minutes), ChartPalette(int(i)),
                       CChartDevice::TextFlow::SingleLine);
    }
}

void CChart::DrawPie() {
    float sum = 0;
    for (const float value : m_values) sum += value;
    if (!(sum > 0))
        return;
    const float inverse = 1.0f / sum;
    std::vector<float> percents;
    for (const float value : m_values) percents.push_back(value * inverse * 100.0f);
    for (size_t i = 0; i < percents.size(); ++i) {
        const double start = m_sliceAngle;
        const double end = start + double(percents[i]) * kRadiansPerPercent;
        m_radius = (m_area.right - m_area.left) / 2;
        DrawSlice(start, end, ChartPalette(int(i)));
        m_sliceAngle = end;
    }
    DrawPieLabels(percents);
}

void CChart::DrawSlice(double start, double end, ChartColor color) {
    const int cx = (m_area.left + m_area.right) / 2;
    const int cy = (m_area.top + m_area.bottom) / 2;
    const int rx = std::abs(m_area.left - m_area.right) / 2;
    const int ry = std::abs(m_area.top - m_area.bottom) / 2;
    const int count = 1 + int((end - start) * 100);
    if (count < 2)
        return;  // narrower than one arc step
    std::vector<QPoint> points;
    points.reserve(size_t(count) + 1);
    double angle = start;
    for (int j = 0; j < count; ++j) {
        points.emplace_back(cx + int(std::cos(angle) * rx), cy - int(std::sin(angle) * ry));
        angle += kArcStep;
    }
    points.emplace_back(cx, cy);
    m_dc->FillPolygon(points, color);
}

void CChart::DrawPieLabels(const std::vector<float>& percents) {
    static const double ringFactors[3] = {0.25, 0.5, 0.75};
    const int left = m_area.left, top = m_area.top, bottom = m_area.bottom;
    double angle = 0;
    int ring = 1;
    for (size_t i = 0; i < percents.size(); ++i) {
        const double end = angle + double(percents[i]) * kRadiansPerPercent;
        const double mid = (angle + end) * 0.5;
        angle = end;
        // Neighbouring labels step between three rings so that narrow slices' labels do not overlap.
        if (ring == 2)
            PieLabelDirection = -1;
        if (ring == 0)
            PieLabelDirection = 1;
        ring = (ring + PieLabelDirection + 3) % 3;
        const double factor = ringFactors[ring];
        const int x = int(std::cos(mid) * m_radius * factor + (left + m_radius));
        const int y = int((top + (bottom - top) / 2) - std::sin(mid) * m_radius * factor);
        m_dc->DrawText(ChartRect{x, y, x + 60, y + 30}, QString::asprintf("%.1f%%", double(percents[i])),
                       ChartPalette(int(i)), CChartDevice::TextFlow::SingleLine);
    }
}

void CChart::DrawLegends() {
    const int count = EntryCount();
    if (!m_dc || count == 0)
        return;
    const int areaHeight = m_area.bottom - m_area.top;
    if (count < 8) {
        DrawLegendColumn(0, count, areaHeight / count - 6, 10, 50, 54, 238);
        return;
    }
    const int leftCount = (count + 1) / 2;
    const int height = areaHeight / leftCount - 6;
    DrawLegendColumn(0, leftCount, height, 5, 25, 29, 118);
    DrawLegendColumn(leftCount, count - leftCount, height, 120, 140, 144, 233);
}

void CChart::DrawLegendColumn(int first, int count, int height, int swatchLeft, int swatchRight,
                              int labelLeft, int labelRight) {
    for (int line = 0; line < count; ++line) {
        const int entry = first + line;
        const int y = m_area.top + line * (height + 6);
        const ChartColor color = ChartPalette(entry);
        m_dc->FillRect(ChartRect{swatchLeft, y, swatchRight, y + height}, color);
        m_dc->DrawText(ChartRect{labelLeft, y, labelRight, y + height}, m_labels[size_t(entry)], color,
                       CChartDevice::TextFlow::WordBreak);
    }
}
