/*
 * Looks for the picture first, as QIcon(path) reports no missing file.
 */
#include "ui/main/ResourceIcon.h"

#include <QFile>

QIcon ResourceIcon(const QString& name) {
    const QString path = QStringLiteral(":/kairova/icons/%1.png").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
