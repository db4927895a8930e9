#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

// A colour as plain red, green and blue.
struct ChartColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const ChartColor&) const = default;
};

// A rectangle from (left, top) up to, not including, (right, bottom), in the chart's logical pixels.
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ChartRect&) const = default;
};

// The drawing operations a chart needs. Texts are written over an opaque background of the
// chart's paper (white, or dark in the dark scheme), starting at the rectangle's top left and never
// clipped to it.
class CChartDevice {
public:
    enum class TextFlow { SingleLine, WordBreak };

    virtual ~CChartDevice() = default;
    virtual void FillRect(const ChartRect& rect, ChartColor color) = 0;
    // Filled with `color` and outlined with the device's current pen.
    virtual void FillPolygon(const std::vector<QPoint>& points, ChartColor color) = 0;
    virtual void DrawText(const ChartRect& rect, const QString& text, ChartColor color, TextFlow flow) = 0;
    // A line through `points`, `width` pixels wide.
    virtual void DrawPolyline(const std::vector<QPoint>& points, ChartColor color, int width) = 0;
    // The box `text` covers when written into `rect`: from its top left, as wide as the longest
    // line and as high as the lines (a word break wraps at the rectangle's width).
    virtual ChartRect TextBounds(const ChartRect& rect, const QString& text, TextFlow flow) const = 0;
};
