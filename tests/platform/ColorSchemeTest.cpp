#include "platform/ColorScheme.h"
#include "tests/support/DarkPalette.h"

#include <QApplication>
#include <QStyle>

#include <gtest/gtest.h>

// The ratios WCAG's own examples and checkers give.
TEST(ColorScheme, ContrastRatioIsWcags) {
    struct Case {
        QColor one, other;
        double ratio;
    };
    const Case cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(119, 119, 119), Qt::white, 4.48},
        {QColor(118, 118, 118), Qt::white, 4.54},
        {QColor(255, 0, 0), Qt::white, 4.00},
        {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(0, 204, 0), Qt::black, 9.64},
        {QColor(10, 10, 10), QColor(10, 10, 10), 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.one, c.other), c.ratio, 0.005) << c.one.name().toStdString();
}

// A colour that reads stays; one that does not moves toward black on a light background and
// toward white on a dark one, keeping its hue, just far enough; on a grey so middling that nothing
// reaches the contrast, the better of black and white is all there is.
TEST(ColorScheme, ReadableColorMovesJustFarEnough) {
    enum Outcome { Kept, Darker, Lighter, Black };
    struct Case {
        QColor text, background;
        Outcome outcome;
    };
    const Case cases[] = {
        {QColor(0, 0, 156), QColor(239, 239, 239), Kept},
        {QColor(255, 128, 255), QColor(32, 32, 32), Kept},
        {QColor(204, 204, 0), Qt::white, Darker},
        {QColor(255, 153, 51), Qt::white, Darker},
        {QColor(150, 150, 150), QColor(150, 150, 150), Darker},
        {QColor(0, 0, 255), QColor(32, 32, 32), Lighter},
        {QColor(0, 0, 0), QColor(32, 32, 32), Lighter},
        {QColor(119, 119, 119), QColor(119, 119, 119), Black},
    };
    for (const Case& c : cases) {
        const QColor readable = ReadableColor(c.text, c.background);
        const double contrast = ContrastRatio(readable, c.background);
        const std::string context = c.text.name().toStdString() + " on " + c.background.name().toStdString() +
                                    " gives " + readable.name().toStdString();
        switch (c.outcome) {
            case Kept:
                EXPECT_EQ(readable, c.text) << context;
                break;
            case Darker:
            case Lighter:
                EXPECT_EQ(readable.lightness() > c.text.lightness(), c.outcome == Lighter) << context;
                EXPECT_GE(contrast, kReadableContrast) << context;
                EXPECT_LT(contrast, kReadableContrast + 0.15) << context << ": further than needed";
                if (c.text.hsvSaturation() > 0) {
                    EXPECT_NEAR(readable.hsvHue(), c.text.hsvHue(), 2) << context;
                }
                break;
            case Black:
                EXPECT_EQ(readable, QColor(Qt::black)) << context;
                break;
        }
    }
}

// Without the desktop's word on it (offscreen tells none), the palette decides.
TEST(ColorScheme, SchemeFollowsThePalettesLightness) {
    EXPECT_EQ(SchemeOf(QApplication::style()->standardPalette()), ColorScheme::Light);
    EXPECT_EQ(SchemeOf(DarkPalette()), ColorScheme::Dark);
    QPalette inverted = DarkPalette();
    inverted.setColor(QPalette::Base, Qt::white);
    inverted.setColor(QPalette::Text, Qt::black);
    EXPECT_EQ(SchemeOf(inverted), ColorScheme::Dark) << "the window decides, not the lists' base";
}
