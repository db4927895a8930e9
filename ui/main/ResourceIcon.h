#pragma once

#include <QIcon>
#include <QString>

// The program's picture ":/kairova/icons/<name>.png", or a null icon when the build has none.
QIcon ResourceIcon(const QString& name);
