#pragma once

#include <QCommandLineOption>
#include <QString>

class CPeriod;

// Reads a --period value into `period`: week (Sunday to Saturday), month, 3months, year, all, or a
// range FROM..TO of days as YYYY-MM-DD, either of which may be left out. The periods are the
// window's, computed at the time of the run. False for any other text.
bool ReadPeriodOption(const QString& text, CPeriod& period);

// The message for a --period value that is none of these.
QString PeriodUsage(const QString& text);

// The --period option of the commands that take one, "all" when it is not given.
QCommandLineOption MakePeriodOption();
