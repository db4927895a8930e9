#pragma once

#include <QString>

#include <cstdint>

class CAdoRecordset;

// The tables whose rows take their ID from the program's counters.
enum class IdTable { Role, People, Category, Subcategory, TimeRegister, RoleTime };

// The last identifier issued per table. Identifiers are 64-bit: a file merged or edited
// elsewhere may hold any in its rows and its counters.
struct LastIdCounters {
    int64_t role = 1;
    int64_t people = 1;
    int64_t category = 1;
    int64_t subcategory = 1;
    int64_t timeRegister = 0;
    int64_t roleTime = 0;

    int64_t& operator[](IdTable table);
};

extern LastIdCounters LastIds;

// The table's name as the writers spell it ("Role", ..., "Subcategory", "TimeRegister", "RoleTime").
QString IdTableName(IdTable table);

// The counter a named-item table text selects (compared in lower case); false for any other text.
bool IdTableFromName(const QString& tableName, IdTable& table);

// Puts every counter back to its default.
void ResetLastIds();

// Reads the counters from Autonumber; a table without a row, or a failed query, keeps its default.
void LoadLastIds(CAdoRecordset& rs);

// Raises every counter below the largest ID of its table to that ID, so that the next one issued
// is free: in memory, and in Autonumber in one transaction. A file whose counters are all fine is
// not touched. False when the raised counters could not be stored (they still hold in memory).
bool CatchUpLastIds(CAdoRecordset& rs);

// Returns the table's next identifier: one past the larger of the counter in memory and the
// table's Autonumber row, which another program on the file (the command line beside the window)
// may have moved on since. The counter in memory moves there. Call it inside the write
// transaction in which the caller then inserts its row and calls PersistId: no other program can
// issue an identifier in between, and an identifier is never reused.
int64_t IssueId(CAdoRecordset& rs, IdTable table);

// Rewrites the table's Autonumber row with `id` (a delete and an insert). Inside a transaction the
// row is written once, with the largest `id` given, just before the outermost transaction commits,
// and that commit fails when the row could not be written. Returns whether the row was written, or
// is to be; false in a transaction SQLite has already rolled back.
bool PersistId(CAdoRecordset& rs, IdTable table, int64_t id);
