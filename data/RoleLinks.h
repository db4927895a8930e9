#pragma once

#include <QString>
#include <QStringList>

class CAdoRecordset;

// The role links of the time entries (RoleTime). An entry's primary role is its link of the
// lowest ID; the further roles follow in ID order, which is the link order. Identifiers travel as
// decimal texts.

// The role identifiers of the time entry being created or edited.
extern QStringList EntryRoleIds;

// Fills EntryRoleIds with the roles of the entry's links in link order; a failed query leaves it
// as it was.
int RoleIdsOfEntry(CAdoRecordset& rs, const QString& entryId);

// The names of the entry's roles in link order, as stored; false when the query did not open.
bool RoleNamesOfEntry(CAdoRecordset& rs, const QString& entryId, QStringList& names);

// The role of the entry's primary link as stored; empty when it has no link.
bool PrimaryRoleOfEntry(CAdoRecordset& rs, const QString& entryId, QString& roleId);

// Adds the link of `roleId` to the entry unless it exists; the link and its counter are one
// transaction.
bool LinkRole(CAdoRecordset& rs, const QString& entryId, const QString& roleId);
// Adds the link without looking for one first: for an entry just made, whose links are known.
bool InsertRoleLink(CAdoRecordset& rs, const QString& entryId, const QString& roleId);
// True when the entry is linked to the role; `linkId` receives the link's ID.
bool FindRoleLink(CAdoRecordset& rs, const QString& entryId, const QString& roleId, QString& linkId);
// Removes every link of the entry.
bool UnlinkRoles(CAdoRecordset& rs, const QString& entryId);
