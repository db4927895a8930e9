#pragma once

#include "data/NamedEntry.h"

#include <functional>
#include <vector>

class CAdoRecordset;

// Stores `entries` all or none as the window's save stores an entry with Silent and Auto add new
// on (StoreNamedEntries): what they leave unset takes today and the options' default importance
// and urgency, and a name not in its list is made. `alongside` (when given) is done in the same
// transaction, and its failure takes everything back. Then tells on standard output which entries
// were stored and which names were made, or with `dryRun` (and no `alongside`) what would be,
// changing nothing. The exit code: ExitBadInput for an entry the window would refuse, ExitDatabase
// when the file could not be changed.
int StoreEntriesAndTell(const std::vector<NamedEntry>& entries, bool dryRun,
                        const std::function<bool(CAdoRecordset&)>& alongside = {});
