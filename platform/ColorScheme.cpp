/*
 * Chooses between light and dark colours and shifts a text colour until it can be read on its
 * background. ReadableColor() measures with ContrastRatio(), which rests on the luminance helpers,
 * and moves the text toward black or white with Mixed(). Nothing is kept between calls.
 */
#include "platform/ColorScheme.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QtGlobal>

#include <cmath>

namespace {

// Bisection steps toward black or white: far finer than one step of a colour channel.
constexpr int kReadableSteps = 16;

// Undoes the sRGB gamma curve for a channel of 0 to 255; its straight part covers channels up to
// 10 (10 / 255 = 0.039).
double LinearChannel(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
    return 0.2126 * LinearChannel(color.red()) + 0.7152 * LinearChannel(color.green()) +
           0.0722 * LinearChannel(color.blue());
}

// A share of 0 gives `from` and 1 gives `to`; alpha is not carried over.
QColor Mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

}  // namespace

ColorScheme SchemeOf(const QPalette& palette) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
        case Qt::ColorScheme::Dark:
            return ColorScheme::Dark;
        case Qt::ColorScheme::Light:
            return ColorScheme::Light;
        default:
            break;
    }
#endif
    // Equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
               ? ColorScheme::Dark
               : ColorScheme::Light;
}

QColor PaperColor(ColorScheme scheme) {
    return scheme == ColorScheme::Dark ? QColor(32, 32, 32) : QColor(255, 255, 255);
}

QColor InkColor(const QPalette& palette, QPalette::ColorRole role) {
    return SchemeOf(palette) == ColorScheme::Dark ? palette.color(role) : QColor(Qt::black);
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double a = RelativeLuminance(one), b = RelativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColor(const QColor& text, const QColor& background) {
    if (ContrastRatio(text, background) >= kReadableContrast)
        return text;
    const QColor white(Qt::white), black(Qt::black);
    const QColor& goal = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    // On the way to the goal the contrast falls while the text passes the background's luminance
    // and then only rises: the shares that suffice are one interval up to the goal itself.
    double enough = 1, tooLittle = 0;
    // Each step halves the interval, with `enough` staying on the side that suffices. White text
    // on white heads for black and ends at grey 111, just over a contrast of 5. Where even the
    // goal falls short, no share passes, `enough` stays 1 and the goal itself comes back.
    for (int step = 0; step < kReadableSteps; ++step) {
        const double share = (enough + tooLittle) / 2;
        if (ContrastRatio(Mixed(text, goal, share), background) >= kReadableContrast)
            enough = share;
        else
            tooLittle = share;
    }
    return Mixed(text, goal, enough);
}
