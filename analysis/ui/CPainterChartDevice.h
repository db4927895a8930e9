#pragma once

#include "analysis/ChartDevice.h"

#include <QColor>

class QPainter;

// The chart's drawing operations on a painter, in whatever coordinates the painter's transform
// gives the chart's logical pixels. Polygons are outlined with the painter's current pen. Texts are
// written over an opaque background of `paper`, each in its colour made readable against it
// (ReadableColor): an entry's label stays in its entry's hue, darker or lighter where needed.
class CPainterChartDevice : public CChartDevice {
public:
    CPainterChartDevice(QPainter& painter, const QColor& paper);

    void FillRect(const ChartRect& rect, ChartColor color) override;
    void FillPolygon(const std::vector<QPoint>& points, ChartColor color) override;
    void DrawText(const ChartRect& rect, const QString& text, ChartColor color, TextFlow flow) override;
    void DrawPolyline(const std::vector<QPoint>& points, ChartColor color, int width) override;
    ChartRect TextBounds(const ChartRect& rect, const QString& text, TextFlow flow) const override;

private:
    QPainter& m_painter;
    QColor m_paper;
};
