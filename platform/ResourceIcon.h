#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// A PNG compiled into the program, read as PNG by name: letting Qt probe the format would load every
// image plug-in of the system at start-up. A null pixmap when the build has none at `path`.
QPixmap ResourcePixmap(const QString& path);

// The program's picture ":/kairova/icons/<name>.png" as an icon, or a null icon when the build has none.
QIcon ResourceIcon(const QString& name);
