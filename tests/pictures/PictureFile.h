#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QWidget;

// The language of the program's translation in use ("de"), empty when the program speaks English.
QString PictureLanguage();

// The locale of the pictures' dates: US English, or the translation's language.
QLocale PictureLocale();

// Where the pictures of this run go: <build>/pictures in English at scale 1, <build>/pictures/<n>x
// when the screen scales by n, <build>/pictures/<language> under a translation,
// <build>/pictures/dark in the dark scheme, so that one build holds every run.
QString PictureFolder();

// Every text of `window` that its widget cannot show whole, with where: labels, buttons, group box
// titles, tabs, the current item of a list box, the mode bar's items and the title band, measured
// with each widget's own font against the room the widget has and the part of it its parents leave
// visible.
QStringList CutTexts(const QWidget& window);

// The logical geometry of `widget` and of every child shown in it, one line each: its path,
// class and rectangle in the widget's logical pixels, and for lists their column widths and row
// height. Two scales of one screen must give the same lines.
QStringList LogicalGeometry(const QWidget& widget);

// Renders `widget` to <folder>/<name>.png and writes its logical geometry, followed by `extra`
// lines, to <folder>/<name>.geometry. Returns the picture's path; a failed write fails the test, and
// so does a text the picture shows cut (CutTexts).
QString SavePicture(QWidget& widget, const QString& name, const QStringList& extra = {});
