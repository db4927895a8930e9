#pragma once

#include <QColor>
#include <QPalette>

// Which of its two sets of colours the program's own drawing takes: the list's rows and strips, the
// status colours, the charts' paper and the dark lines and texts of the mode bar and title bands.
enum class ColorScheme { Light, Dark };

// The desktop's scheme for widgets drawn with `palette`: Qt's colour scheme where Qt knows it (from
// Qt 6.5 on, when the desktop tells), otherwise the palette's lightness: dark when its window colour
// is darker than its window text. Window and WindowText decide because the program's own widgets set
// only Base and Text in their palettes.
ColorScheme SchemeOf(const QPalette& palette);

// The background of the program's own lists and charts: white, or a near black in the dark scheme.
QColor PaperColor(ColorScheme scheme);

// The colour of the lines and texts the program draws in black on the light scheme; in the dark
// scheme the palette's `role` (its text colour on the background the drawing has).
QColor InkColor(const QPalette& palette, QPalette::ColorRole role);

// The contrast every text keeps against its background: 4.5:1, the WCAG 2 level AA for body text.
constexpr double kMinimumContrast = 4.5;
// The contrast ReadableColor gives a colour: above the minimum by what anti-aliasing takes from the
// thin strokes of small text, whose pixels seldom show the full colour.
constexpr double kReadableContrast = 5.0;

// The WCAG 2 contrast ratio of two colours from their relative luminance: 1 (equal) to 21 (black
// on white), whichever is lighter.
double ContrastRatio(const QColor& one, const QColor& other);

// `text` when it has kReadableContrast against `background`; otherwise the colour nearest to it on
// its way to black or white (whichever stands out more from the background) that has it; black or
// white itself on a grey too middling for any colour to have it.
QColor ReadableColor(const QColor& text, const QColor& background);
