#pragma once

#include "data/NamedEntry.h"

#include <QString>
#include <QStringList>

#include <functional>

class CAdoRecordset;
class CRecordWriter;

// Hands every entry that passes `condition` to `take` in list order (by day, importance and ID),
// with every field set and its names as the window shows them: the reserved "none" rows, and a
// name that is gone, are empty; the roles come in link order, the primary role first. One query
// walks the entries with their names, so memory stays flat however many there are. `condition`
// is a WHERE clause on TimeRegister (" WHERE ..."), or empty for every entry, whose `?` marks are
// bound to `params`. False when the query did not open or broke off.
bool ListNamedEntries(CAdoRecordset& rs, const QString& condition, const QStringList& params,
                      const std::function<void(qint64 id, const NamedEntry& entry)>& take);

// The one statement ListNamedEntries runs: every entry that passes `condition` with its names, a
// row per role link (one for an entry without links), in list order and then link order.
QString NamedEntriesQuery(const QString& condition);

// Writes the entries that pass `condition` to `writer` in Kairova's own format (EntryFormat.h).
// False when they could not be read; the writer tells whether they could be written.
bool ExportEntries(CAdoRecordset& rs, const QString& condition, const QStringList& params,
                   CRecordWriter& writer);
