#pragma once

#include "data/NamedEntry.h"

#include <QString>

#include <functional>

class CAdoRecordset;
class CTimeEntrySheet;
class CTimeRegister1;
class CTimeRegister2;
struct TimeEntryOptional;
struct TimeEntryRequired;

// What the list needs of an entry just saved.
struct SavedEntry {
    QString id;
    QString description;
    QString dateText;  // the user's short-date form
    int minutes = 0;
    int status = 0;
};

// What a new entry starts from besides the new page's values: the fields that a line or the
// timer gave (see CTimeEntrySheet::Prepare), and a change stored in the entry's own transaction
// (the timer's end), so that the entry is stored only with it.
struct NewEntryStart {
    NamedEntry given;
    std::function<bool(CAdoRecordset&)> alongside;
};

// Runs the time-entry sheet for a new entry and, after OK, stores the entry, its roles
// (EntryRoleIds, the caller emptied it, or the further roles given) and its optional data. The
// entry, its links and its counters are one transaction. A value refused, or a change that could
// not be stored, is told and the sheet opens again with everything typed, until the entry is
// stored or the user cancels. False on Cancel, or when the user declined to create a typed role
// or person.
bool AddTimeEntry(CTimeEntrySheet& sheet, SavedEntry& saved, const NewEntryStart& start = {});

// Stores the new entry `given` as OK on the sheet filled with it stores it, without showing the
// sheet: the same checks, with the same questions and refusals. False when nothing was stored.
bool StoreTimeEntry(CTimeEntrySheet& sheet, const NamedEntry& given, SavedEntry& saved);

enum class EditOutcome {
    NothingSaved,  // cancelled, or nothing was changed
    Saved,         // every save step that ran succeeded: `saved` holds the new values
    PartlySaved,   // a step was declined, or the user gave up after a failed save: the list
                   // must be read again
};

// Runs the sheet on the existing entry `entryId` (EntryRoleIds is loaded here) and saves what the
// user changed, opening the sheet again as AddTimeEntry does.
EditOutcome EditTimeEntry(CTimeEntrySheet& sheet, const QString& entryId, SavedEntry& saved);

// How a check of the typed values ended.
enum class Checked {
    Passed,
    Declined,  // the user answered No to creating a typed name: the step is left out
    Refused,   // a value was refused or a lookup or creation failed, and the user was told
};

// The save steps come in two halves. The checks clean the typed texts and resolve the typed
// names to identifiers, asking or creating as the Silent and AutoAddNew options say; they write
// nothing but the items they create. Silent spares the user the questions, never a refusal or a
// failure. The saves then write, each in one transaction that rolls back when one of its
// statements fails. A sequence runs all its checks before its saves, so no question is open while
// a write transaction holds the database.
Checked CheckRequired(CAdoRecordset& rs, CTimeRegister1& page);
Checked CheckRoles(CAdoRecordset& rs, CTimeRegister1& page);
Checked CheckOptional(CAdoRecordset& rs, CTimeRegister2& page);

// Page 1's row: a new entry takes the next identifier (handed back in `entryId`); an existing
// one is rewritten under its own and keeps its stored category, subcategory, status and note.
bool SaveRequired(CAdoRecordset& rs, const TimeEntryRequired& page, QString& entryId);
// The entry's links: the Role box's role (the reserved role 1 when empty) first, then the further
// roles of EntryRoleIds. An existing entry's old links go; its old primary role, first in
// EntryRoleIds, is replaced by the Role box's, not kept beside it.
bool SaveRoles(CAdoRecordset& rs, const TimeEntryRequired& page, const QString& entryId);
// Page 2's columns, written over the stored row.
bool SaveOptional(CAdoRecordset& rs, const TimeEntryOptional& page);
