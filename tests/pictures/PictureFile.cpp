#include "tests/pictures/PictureFile.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QString RectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString ListText(const QAbstractItemView& view) {
    const auto* table = qobject_cast<const QTableView*>(&view);
    if (!table || !table->model())
        return QString();
    QStringList widths;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        widths << (table->isColumnHidden(column) ? QStringLiteral("-")
                                                 : QString::number(table->columnWidth(column)));
    return QStringLiteral(" columns %1 rows %2")
        .arg(widths.join(u' '))
        .arg(table->verticalHeader()->defaultSectionSize());
}

void Describe(const QWidget& top, const QWidget& widget, const QString& path, QStringList& lines) {
    QString line = path + u' ' + QLatin1String(widget.metaObject()->className()) + u' ' +
                   RectText(QRect(widget.mapTo(&top, QPoint(0, 0)), widget.size()));
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget))
        line += ListText(*view);
    lines << line;
    int index = 0;
    for (const QObject* child : widget.children()) {
        const auto* childWidget = qobject_cast<const QWidget*>(child);
        if (!childWidget || childWidget->isWindow() || !childWidget->isVisibleTo(&top))
            continue;
        const QString name =
            childWidget->objectName().isEmpty() ? QString::number(index) : childWidget->objectName();
        Describe(top, *childWidget, path + u'/' + name, lines);
        ++index;
    }
}

}  // namespace

QString PictureFolder() {
    QString folder = QStringLiteral(KAIROVA_PICTURES_DIR);
    const qreal scale = qApp->devicePixelRatio();
    if (scale != 1)
        folder += QStringLiteral("/%1x").arg(scale);
    return folder;
}

QStringList LogicalGeometry(const QWidget& widget) {
    QStringList lines;
    Describe(widget, widget, widget.objectName().isEmpty() ? QStringLiteral(".") : widget.objectName(),
             lines);
    return lines;
}

QString SavePicture(QWidget& widget, const QString& name, const QStringList& extra) {
    const QString folder = PictureFolder();
    EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    EXPECT_TRUE(widget.grab().save(path)) << "cannot write " << path.toStdString();
    QFile geometry(folder + u'/' + name + QStringLiteral(".geometry"));
    EXPECT_TRUE(geometry.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    geometry.write((LogicalGeometry(widget) + extra).join(u'\n').toUtf8() + '\n');
    return path;
}
