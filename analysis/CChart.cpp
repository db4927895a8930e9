/*
 * Draws a set of entries as bars, a pie or a trend, and a legend beside them. The entries are
 * added first, into parallel lists of positions, values and labels; one index ties them together
 * and also picks the palette colour, so a bar or slice, its label and its legend line match.
 * Vertical coordinates grow downwards, so heights are scaled by a negative factor from the area's
 * bottom. Bars and pies only propose places for their labels; DrawLabels decides which place is
 * used, after the shapes are drawn.
 */
#include "analysis/CChart.h"

#include "analysis/ChartPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

// The step between label rings, 1 outwards or -1 inwards; DrawPieLabels turns it round at the
// outermost and innermost ring.
int PieLabelDirection = 1;

namespace {

// Radians per percent of the full circle.
constexpr double kRadiansPerPercent = 0.0628318530717958;
// In radians. DrawSlice counts its points with the factor 100, the inverse of this step, so the
// two must change together.
constexpr double kArcStep = 0.01;
// The room between two legend lines, and between two labels side by side.
constexpr int kLegendGap = 6;
constexpr int kLabelSpacing = 4;
// Bars with targets are scaled to a tenth more than the highest bar or target, so that the
// highest mark stands clear of the chart's frame.
constexpr float kTargetHeadroom = 1.1F;

}  // namespace

// Restores the area, the chart type and the angle the first slice starts at; the entries are left
// alone.
void CChart::Reset() {
    m_area = ChartRect{5, 35, 235, 265};
    m_chartType = Bar;
    m_sliceAngle = 0;
}

// For bars, `position` is the right edge on a running scale, not a width, so positions have to be
// added in ascending order.
void CChart::AddEntry(float position, float value, const QString& label) {
    m_positions.push_back(position);
    m_values.push_back(value);
    m_labels.push_back(label);
}

void CChart::Draw() {
    if (!m_dc || m_values.empty())
        return;
    // A trend is tested first, as it has its own drawing for bars and lines; a trend set to Pie
    // draws nothing.
    if (IsTrend()) {
        if (m_chartType == Bar || m_chartType == Line)
            DrawTrend(m_chartType == Line);
    } else if (m_chartType == Bar) {
        float highest = *std::max_element(m_values.begin(), m_values.end());
        for (const float target : m_targets) highest = std::max(highest, target);
        if (HasTargets())
            highest *= kTargetHeadroom;
        DrawBar(highest);
    } else if (m_chartType == Pie)
        DrawPie();
}

// Each bar starts where the one before ended, so rounding leaves no gaps. In an area from 5 to
// 235, positions 1, 2 and 4 give 5-62, 62-120 and 120-235. There must be at least one position,
// and the largest must be above 0; DrawBar checks the latter before it calls this.
std::vector<std::pair<int, int>> CChart::BarEdges() const {
    const float maxPosition = *std::max_element(m_positions.begin(), m_positions.end());
    const float xScale = float(m_area.right - m_area.left) / maxPosition;
    std::vector<std::pair<int, int>> edges;
    int barLeft = m_area.left;
    for (const float position : m_positions) {
        const int barRight = int(position * xScale + float(m_area.left));
        edges.emplace_back(barLeft, barRight);
        barLeft = barRight;
    }
    return edges;
}

void CChart::DrawBar(float highest) {
    const int top = m_area.top, bottom = m_area.bottom;
    const float maxPosition = *std::max_element(m_positions.begin(), m_positions.end());
    // Nothing to scale against (only an empty "Others"): drawing would divide by zero.
    if (!(highest > 0) || !(maxPosition > 0))
        return;
    // Negative, as the top is the smaller coordinate: with an area from 35 to 265 and a highest
    // value of 115 it is -2, and a value of 60 has its top at 265 - 120 = 145.
    const float yScale = float(top - bottom) / highest;
    const std::vector<std::pair<int, int>> edges = BarEdges();
    std::vector<int> barLefts, barTops;
    for (size_t i = 0; i < m_values.size(); ++i) {
        const int barTop = int(m_values[i] * yScale + float(bottom));
        m_dc->FillRect(ChartRect{edges[i].first, barTop, edges[i].second, bottom}, ChartPalette(int(i)));
        barLefts.push_back(edges[i].first);
        barTops.push_back(barTop);
    }
    // Drawn after all the bars, as a mark reaches over its neighbours and the next bar would cover
    // its end.
    if (HasTargets())
        DrawTargetMarks(highest);
    std::vector<Label> labels;
    for (size_t i = 0; i < m_values.size(); ++i) {
        // The minutes are not padded: 125 reads "2:5".
        const int hours = int(m_values[i]) / 60;
        const int minutes = int(std::fmod(double(m_values[i]), 60.0));
        ChartRect rect{barLefts[i] + 2, (barTops[i] + bottom) / 2, barLefts[i] + 60, 0};
        rect.bottom = rect.top + 30;
        const ChartRect aboveBase{rect.left, bottom - 40, rect.right, bottom - 10};
        // Halfway up the bar; under a bar lower than 60 pixels just above the base. Where a
        // neighbour's label is in the way: above the bar's top, then just above the base.
        std::vector<ChartRect> places{rect.bottom > bottom ? aboveBase : rect};
        places.push_back(ChartRect{rect.left, barTops[i] - 16, rect.right, barTops[i] + 14});
        places.push_back(aboveBase);
        labels.push_back({QString::asprintf("%d:%d", hours, minutes), places});
    }
    DrawLabels(labels);
}

// Targets are matched to bars by index, so a chart with targets needs every entry added through
// here.
void CChart::AddTarget(float position, float done, float target, const QString& label) {
    AddEntry(position, done, label);
    m_targets.push_back(target);
}

// A mark two pixels high across each bar at its target, a little wider than the bar.
void CChart::DrawTargetMarks(float highest) {
    // `highest` must be the value the bars were scaled by, or the marks would not compare with
    // them.
    const float yScale = float(m_area.top - m_area.bottom) / highest;
    const std::vector<std::pair<int, int>> edges = BarEdges();
    for (size_t i = 0; i < m_targets.size(); ++i) {
        const int y = int(m_targets[i] * yScale + float(m_area.bottom));
        m_dc->FillRect(
            ChartRect{std::max(m_area.left, edges[i].first - 2), std::max(m_area.top, y - 1),
                      std::min(m_area.right, edges[i].second + 2), std::max(m_area.top, y - 1) + 2},
            m_ink);
    }
}

void CChart::DrawLabels(const std::vector<Label>& labels) {
    // The larger entries' labels are placed first: they are the ones worth reading.
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Stable, so that entries of equal value keep their order and the same chart always gets the
    // same labels.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return m_values[a] > m_values[b]; });
    std::vector<ChartRect> taken;
    std::vector<std::optional<ChartRect>> chosen(labels.size());
    for (const size_t i : order) {
        // Taken by value, because MoveIntoArea shifts it. The first place that is free wins, and a
        // label without one is left out.
        for (ChartRect place : labels[i].places) {
            // Overlap is judged by the text's measured box, not by the roomier place it is drawn
            // in.
            ChartRect box = m_dc->TextBounds(place, labels[i].text, CChartDevice::TextFlow::SingleLine);
            // Two labels side by side keep a space's room, so they never read as one.
            const auto overlaps = [&box](const ChartRect& other) {
                return box.left < other.right + kLabelSpacing && other.left < box.right + kLabelSpacing &&
                       box.top < other.bottom && other.top < box.bottom;
            };
            // The order matters: the overlap test sees the box only after it has been moved into
            // the area.
            if (!MoveIntoArea(place, box) || std::any_of(taken.begin(), taken.end(), overlaps))
                continue;
            taken.push_back(box);
            chosen[i] = place;
            break;
        }
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        if (chosen[i])
            m_dc->DrawText(*chosen[i], labels[i].text, ChartPalette(int(i)),
                           CChartDevice::TextFlow::SingleLine);
    }
}

// Shifts a place and its text box together, by the least that brings the box inside the area. A
// box larger than the area cannot fit, and both are then left unchanged.
bool CChart::MoveIntoArea(ChartRect& rect, ChartRect& box) const {
    if (box.right - box.left > m_area.right - m_area.left ||
        box.bottom - box.top > m_area.bottom - m_area.top)
        return false;
    // Positive when the box sticks out at the left, negative at the right, else 0: in an area from
    // 5 to 235, a box from 210 to 250 moves by -15.
    const int dx = std::max(m_area.left - box.left, std::min(0, m_area.right - box.right));
    const int dy = std::max(m_area.top - box.top, std::min(0, m_area.bottom - box.bottom));
    for (ChartRect* moved : {&rect, &box}) {
        moved->left += dx;
        moved->right += dx;
        moved->top += dy;
        moved->bottom += dy;
    }
    return true;
}

void CChart::DrawPie() {
    float sum = 0;
    for (const float value : m_values) sum += value;
    // Written as a negation so that a sum that is not a number also ends here, before the
    // division.
    if (!(sum > 0))
        return;
    const float inverse = 1.0f / sum;
    std::vector<float> percents;
    for (const float value : m_values) percents.push_back(value * inverse * 100.0f);
    for (size_t i = 0; i < percents.size(); ++i) {
        const double start = m_sliceAngle;
        // Values of 30 and 90 are 25 and 75 percent; 25 percent spans about 1.571 radians, a
        // quarter of the circle.
        const double end = start + double(percents[i]) * kRadiansPerPercent;
        // Kept in the member because DrawPieLabels measures its rings by it afterwards.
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
    // One point for the start and one for each full step: a slice of 0.5 radians from angle 0 has
    // 51.
    const int count = 1 + int((end - start) * 100);
    if (count < 2)
        return;  // narrower than one arc step
    std::vector<QPoint> points;
    points.reserve(size_t(count) + 1);
    double angle = start;
    for (int j = 0; j < count; ++j) {
        // The sine is subtracted as y grows downwards, so the slices run anticlockwise from the
        // right.
        points.emplace_back(cx + int(std::cos(angle) * rx), cy - int(std::sin(angle) * ry));
        angle += kArcStep;
    }
    // The centre turns the arc into a wedge.
    points.emplace_back(cx, cy);
    m_dc->FillPolygon(points, color);
}

void CChart::DrawPieLabels(const std::vector<float>& percents) {
    static const double ringFactors[3] = {0.25, 0.5, 0.75};
    const int left = m_area.left, top = m_area.top, bottom = m_area.bottom;
    double angle = 0;
    int ring = 1;
    std::vector<Label> labels;
    for (size_t i = 0; i < percents.size(); ++i) {
        const double end = angle + double(percents[i]) * kRadiansPerPercent;
        const double mid = (angle + end) * 0.5;
        angle = end;
        // Neighbouring labels step between three rings so that narrow slices' labels do not overlap.
        if (ring == 2)
            PieLabelDirection = -1;
        if (ring == 0)
            PieLabelDirection = 1;
        // From ring 1 going outwards, the labels take rings 2, 1, 0, 1, 2 and so on.
        ring = (ring + PieLabelDirection + 3) % 3;
        // The label's own ring first; where another label is in the way, the outer rings first.
        Label label{QString::asprintf("%.1f%%", double(percents[i])), {}};
        for (const int place : {ring, 2, 1, 0}) {
            // The own ring is already the first place, so its second turn in the list is passed
            // over; for ring 1 the order is 1, 2, 0.
            if (place == ring && !label.places.empty())
                continue;
            const double factor = ringFactors[place];
            const int x = int(std::cos(mid) * m_radius * factor + (left + m_radius));
            const int y = int((top + (bottom - top) / 2) - std::sin(mid) * m_radius * factor);
            label.places.push_back(ChartRect{x, y, x + 60, y + 30});
        }
        labels.push_back(std::move(label));
    }
    DrawLabels(labels);
}

void CChart::DrawLegends() {
    const int count = EntryCount();
    if (!m_dc || count == 0)
        return;
    const int areaHeight = m_area.bottom - m_area.top;
    if (count < 8) {
        // Five entries in a height of 230 get a pitch of 46 and swatches 40 high.
        const int pitch = areaHeight / count;
        DrawLegendColumn(0, count, pitch, pitch - kLegendGap, 10, 50, 54, 238);
        return;
    }
    // Lines lower than a line of text first lose their gap, then take more columns.
    const int textHeight =
        m_dc->TextBounds(ChartRect{0, 0, 1000, 0}, QStringLiteral("Ag"), CChartDevice::TextFlow::SingleLine)
            .bottom;
    int columns = 2;
    int lines = 0;
    int pitch = 0;
    for (;; ++columns) {
        // Rounded up, so that the columns hold every entry. With 30 entries, a height of 230 and
        // text 16 high, two columns give 15 lines of 15, too low; three give 10 lines of 23. The
        // loop ends at one line at the latest.
        lines = (count + columns - 1) / columns;
        pitch = areaHeight / lines;
        if (pitch >= textHeight || lines == 1)
            break;
    }
    // The gap shrinks before the text does: a pitch of 23 leaves a height of 17, a pitch of 18
    // keeps the full 16 with a gap of 2.
    const int height = std::max(pitch - kLegendGap, std::min(textHeight, pitch));
    const int columnWidth = (m_area.right - m_area.left) / columns;
    for (int column = 0; column < columns; ++column) {
        const int first = column * lines;
        const int left = m_area.left + column * columnWidth;
        // The rounding can leave the last columns short or empty; a count of 0 or less draws
        // nothing.
        DrawLegendColumn(first, std::min(lines, count - first), pitch, height, left, left + 20, left + 24,
                         left + columnWidth - 2);
    }
}

void CChart::DrawLegendColumn(int first, int count, int pitch, int height, int swatchLeft, int swatchRight,
                              int labelLeft, int labelRight) {
    for (int line = 0; line < count; ++line) {
        const int entry = first + line;
        const int y = m_area.top + line * pitch;
        const ChartColor color = ChartPalette(entry);
        m_dc->FillRect(ChartRect{swatchLeft, y, swatchRight, y + height}, color);
        const ChartRect label{labelLeft, y, labelRight, y + height};
        m_dc->DrawText(label, FittedText(label, m_labels[size_t(entry)]), color,
                       CChartDevice::TextFlow::WordBreak);
    }
}

QString CChart::FittedText(const ChartRect& rect, const QString& text) const {
    const auto fits = [&](const QString& candidate) {
        // Wrapped text may be too tall, and a single long word too wide, so both edges are tested.
        const ChartRect box = m_dc->TextBounds(rect, candidate, CChartDevice::TextFlow::WordBreak);
        return box.right <= rect.right && box.bottom <= rect.bottom;
    };
    if (fits(text))
        return text;
    // The longest start of the text that fits with the ellipsis.
    const QString ellipsis(QChar(0x2026));
    // A binary search between a length known to fit, or 0, and the longest still possible; the
    // full length has just failed. It takes for granted that a shorter start fits wherever a
    // longer one does.
    qsizetype shortest = 0, longest = text.size() - 1;
    while (shortest < longest) {
        // Rounded up, or the search would never end: between 3 and 4, rounding down would try 3
        // again and again.
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (fits(text.left(middle).trimmed() + ellipsis))
            shortest = middle;
        else
            longest = middle - 1;
    }
    // When not even one character fits, the ellipsis stands alone, or nothing is drawn if that is
    // too large as well.
    return shortest > 0 || fits(ellipsis) ? text.left(shortest).trimmed() + ellipsis : QString();
}
