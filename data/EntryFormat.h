#pragma once

#include "data/IntervalEntries.h"
#include "data/NamedEntry.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

class QIODevice;

// Kairova's own exchange format for time entries, as CSV and as JSON. One entry has the fields
//     id, date, minutes, duration, description, person, roles, importance, urgency, category,
//     subcategory, status, note
// with the date as YYYY-MM-DD and the duration as H:MM whatever the language, the status as its
// word (N/A, Completed, In process, Failed), the roles in link order with the primary role first
// (in CSV separated by ";", an empty first name for the reserved primary role), and names as the
// window shows them. JSON has the same keys, numbers as numbers and the roles as an array.

// The fields' names, in file order.
const QStringList& EntryFormatColumns();

// The CSV cells of an entry whose every field is set.
QStringList EntryCells(qint64 id, const NamedEntry& entry);
// The JSON object of an entry whose every field is set.
QJsonObject EntryObject(qint64 id, const NamedEntry& entry);

// The entries of a CSV file in the format, its header naming the columns (in any order; id,
// duration, and any column Kairova does not know may be left out or are ignored). A file with a
// missing column or a bad value is refused naming the line and the field.
ImportedEntries ReadEntryCsv(QIODevice& in);
// The entries of a JSON file in the format: an array of entry objects.
ImportedEntries ReadEntryJson(const QByteArray& json);
