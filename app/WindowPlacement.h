#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the main window opens: where it was closed the last time (size, place, maximised), on a
// screen that is still there, else at a first size that shows a week of entries on its screen.

// The first size on a screen of `available` geometry: a share of it, bounded on both sides.
QSize FirstWindowSize(const QRect& available);

// Gives the window its remembered geometry, or the first size centred on its screen. Call
// before the window is shown.
void RestoreWindowPlacement(QWidget& window);

// Remembers the window's geometry for the next start.
void SaveWindowPlacement(const QWidget& window);
