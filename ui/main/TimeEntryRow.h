#pragma once

#include "analysis/AnalysisText.h"

#include <QString>

#include <cstdint>

// One time entry as the Time Register and Search results lists show it. The ID and the minutes
// are kept as numbers and turned into the cell texts when the list asks; equal date texts share
// their storage.
struct TimeEntryRow {
    qint64 id = 0;
    qint64 minutes = 0;  // as stored: a file edited elsewhere may hold any, negative ones too
    // The entry's status when the AlterColor option is on, else 0; the list colours the row by it.
    uint8_t status = 0;
    // Rows filled from the database show the Amount as "%u:%2u" ('1: 5'); rows added or edited in
    // place as "%d:%d" ('1:5').
    bool editedInPlace = false;
    QString date;
    QString description;

    QString IdText() const { return QString::number(id); }
    QString AmountText() const { return editedInPlace ? MinutesTotal(minutes) : MinutesFigure(minutes); }
};
