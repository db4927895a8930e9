#pragma once

#include "data/NamedEntry.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

class CAdoRecordset;

// What a NamedEntry leaves unset takes these, as the new-entry sheet fills them.
struct EntryDefaults {
    QDate day;
    int minutes = 0;  // the sheet's 0:00, which no entry may keep
    int importance = 1;
    int urgency = 1;
};

// What storing named entries did, or would do: the entries' new IDs and the names it made, by list.
struct StoredEntries {
    std::vector<qint64> ids;
    QStringList roles;
    QStringList people;
    QStringList categories;
    QStringList subcategories;  // as "category/subcategory"
    QString error;              // why nothing was stored
    bool refused = false;       // an entry was refused, as the sheet would refuse it: not the file
};

// Stores `entries`, all of them or none, in one transaction, as the sheet's save stores an entry
// with Silent and Auto add new on: a name is matched to its list ignoring letter case, and one
// that is not there is made (priority 1; a subcategory under its category); an empty name is the
// list's reserved "none" row, an empty primary role the reserved role. `dryRun` does all of it and
// then takes it back, so that `stored` tells what would be added (outside any other transaction:
// the counters a trial moves are only taken back with its own). False, with `stored.error` and
// nothing changed, when an entry is refused (`stored.refused`) or a statement failed.
bool StoreNamedEntries(CAdoRecordset& rs, const std::vector<NamedEntry>& entries,
                       const EntryDefaults& defaults, StoredEntries& stored, bool dryRun = false);
