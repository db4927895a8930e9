#pragma once

#include <QPalette>

// A dark desktop palette, as a dark theme gives Qt's Fusion style: light texts on dark greys, a
// blue highlight, the disabled texts dimmed.
QPalette DarkPalette();
