#pragma once

#include "analysis/ChartDevice.h"

class QPainter;

// The chart's drawing operations on a painter, in whatever coordinates the painter's transform
// gives the chart's logical pixels. Polygons are outlined with the painter's current pen.
class CPainterChartDevice : public CChartDevice {
public:
    explicit CPainterChartDevice(QPainter& painter);

    void FillRect(const ChartRect& rect, ChartColor color) override;
    void FillPolygon(const std::vector<QPoint>& points, ChartColor color) override;
    void DrawText(const ChartRect& rect, const QString& text, ChartColor color, TextFlow flow) override;
    ChartRect TextBounds(const ChartRect& rect, const QString& text, TextFlow flow) const override;

private:
    QPainter& m_painter;
};
