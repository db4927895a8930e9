#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Where the pictures of this run go: <build>/pictures at scale 1, <build>/pictures/<n>x when the
// screen scales by n (QT_SCALE_FACTOR), so that one build holds both.
QString PictureFolder();

// The logical geometry of `widget` and of every child shown in it, one line each: its path,
// class and rectangle in the widget's logical pixels, and for lists their column widths and row
// height. Two scales of one screen must give the same lines.
QStringList LogicalGeometry(const QWidget& widget);

// Renders `widget` to <folder>/<name>.png and writes its logical geometry, followed by `extra`
// lines, to <folder>/<name>.geometry. Returns the picture's path; a failed write fails the test.
QString SavePicture(QWidget& widget, const QString& name, const QStringList& extra = {});
