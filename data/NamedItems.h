#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class CAdoRecordset;

// The role identifiers (decimal texts) of the time entry being created or edited.
extern QStringList EntryRoleIds;

// Results of FindByName.
enum FindResult { FindFound = 0, FindQueryFailed = 1, FindNotFound = 2 };
// Results of CreateIfMissing: anything but CreateDone is a failure to create.
enum CreateResult { CreateDone = 0, CreateExists = 1, CreateQueryFailed = 2, CreateInsertFailed = 3 };

// Table texts are the program's own ("Role", "People", "Category", "Subcategory"); any other text
// makes the helpers fail without running a statement.

// True when `table` holds a row with ID `id`. A query that does not open sets `failed` to 1.
bool FindById(CAdoRecordset& rs, const QString& id, const QString& table, int& failed);

// Looks a row up by exact Name (and Parent when `parent` is not empty); on FindFound `id`
// receives the first matching row's ID.
int FindByName(CAdoRecordset& rs, const QString& table, const QString& name, QString& id,
               const QString& parent = QString());

// Creates a row (ID, Name, Priority[, Parent]) under a new identifier unless one of that name
// (and parent) exists. The row and its counter are written in one transaction; on CreateDone
// `id` receives the new identifier. A failed insert still uses up the identifier.
int CreateIfMissing(CAdoRecordset& rs, const QString& name, const QString& table, QString& id,
                    uint8_t priority, const QString& parent = QString());

// Fills EntryRoleIds with the Role of the entry's RoleTime rows in the order stored; a failed
// query leaves it as it was.
int RoleIdsOfEntry(CAdoRecordset& rs, const QString& entryId);
