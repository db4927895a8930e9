/*
 * Carries out the chart's drawing operations as QPainter calls in the painter's current
 * coordinates. The pen set by the painter's owner outlines the polygons, so operations that need
 * another pen or background put the painter's state back afterwards.
 */
#include "analysis/ui/CPainterChartDevice.h"

#include "platform/ColorScheme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>

namespace {

QColor ToColor(ChartColor color) {
    return QColor(color.red, color.green, color.blue);
}

// The right and bottom edges lie outside the rectangle: left 10 and right 30 give a width of 20,
// pixels 10 to 29.
QRect ToRect(const ChartRect& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Drawing and measuring both take their flags from here, so TextBounds matches what DrawText
// writes. Text too large for its rectangle runs over the edge instead of being cut.
int TextFlags(CChartDevice::TextFlow flow) {
    const int wrap = flow == CChartDevice::TextFlow::SingleLine ? Qt::TextSingleLine : Qt::TextWordWrap;
    return Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | wrap;
}

}  // namespace

CPainterChartDevice::CPainterChartDevice(QPainter& painter, const QColor& paper)
    : m_painter(painter), m_paper(paper) {}

void CPainterChartDevice::FillRect(const ChartRect& rect, ChartColor color) {
    m_painter.fillRect(ToRect(rect), ToColor(color));
}

// Only the brush changes; drawPolygon joins the last point to the first itself.
void CPainterChartDevice::FillPolygon(const std::vector<QPoint>& points, ChartColor color) {
    const QBrush previous = m_painter.brush();
    m_painter.setBrush(ToColor(color));
    m_painter.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
    m_painter.setBrush(previous);
}

void CPainterChartDevice::DrawText(const ChartRect& rect, const QString& text, ChartColor color,
                                   TextFlow flow) {
    m_painter.save();
    m_painter.setPen(ReadableColor(ToColor(color), m_paper));
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    m_painter.setBackground(m_paper);
    m_painter.drawText(ToRect(rect), TextFlags(flow), text);
    m_painter.restore();
}

void CPainterChartDevice::DrawPolyline(const std::vector<QPoint>& points, ChartColor color, int width) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(QPen(ToColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.drawPolyline(QPolygon(QList<QPoint>(points.begin(), points.end())));
    m_painter.restore();
}

// The box is rounded outwards so that it covers the whole text: 10.4 to 52.2 becomes 10 to 53.
ChartRect CPainterChartDevice::TextBounds(const ChartRect& rect, const QString& text, TextFlow flow) const {
    const QRectF box = QFontMetricsF(m_painter.font(), m_painter.device())
                           .boundingRect(QRectF(ToRect(rect)), TextFlags(flow), text);
    return ChartRect{int(std::floor(box.left())), int(std::floor(box.top())), int(std::ceil(box.right())),
                     int(std::ceil(box.bottom()))};
}
