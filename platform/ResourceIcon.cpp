/*
 * Loads PNG pictures from the program's resources; a picture that cannot be read ends as a null
 * pixmap and a null icon.
 */
#include "platform/ResourceIcon.h"

#include <QImageReader>

QPixmap ResourcePixmap(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ResourceIcon(const QString& name) {
    const QPixmap picture = ResourcePixmap(QStringLiteral(":/kairova/icons/%1.png").arg(name));
    return picture.isNull() ? QIcon() : QIcon(picture);
}
