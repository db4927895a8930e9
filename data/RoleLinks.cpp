/*
 * Keeps the links between time entries and roles, one RoleTime row per link. The queries that list
 * an entry's roles sort by link ID, and identifiers rise as they are issued, so the order of
 * insertion is the order of the roles and the first link is the primary role. Each function checks
 * its IDs with IsDecimalId before it runs a statement.
 */
#include "data/RoleLinks.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/SqlHelpers.h"
#include "data/TableColumns.h"

// Shared by the whole program and replaced by RoleIdsOfEntry once its query has opened, so it
// holds the roles of one entry at a time.
QStringList EntryRoleIds;

int RoleIdsOfEntry(CAdoRecordset& rs, const QString& entryId) {
    if (!IsDecimalId(entryId) ||
        !rs.Open(QStringLiteral("SELECT Role,TimeRegister FROM RoleTime WHERE TimeRegister = %1 ORDER BY ID")
                     .arg(entryId)))
        return 0;
    rs.MoveFirst();
    EntryRoleIds.clear();
    while (!rs.IsEOF()) {
        EntryRoleIds.append(rs.GetFieldText(0));
        rs.MoveNext();
    }
    return 0;
}

// The inner join drops a link whose role row no longer exists, so there can be fewer names than
// links.
bool RoleNamesOfEntry(CAdoRecordset& rs, const QString& entryId, QStringList& names) {
    if (!IsDecimalId(entryId) ||
        !rs.Open(
            QStringLiteral("SELECT Role.Name, Role.Priority, RoleTime.ID FROM Role INNER JOIN RoleTime ON "
                           "Role.ID=RoleTime.Role WHERE RoleTime.TimeRegister=%1 ORDER BY RoleTime.ID")
                .arg(entryId)))
        return false;
    names.clear();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) names << rs.GetFieldText(0);
    return true;
}

bool PrimaryRoleOfEntry(CAdoRecordset& rs, const QString& entryId, QString& roleId) {
    if (!IsDecimalId(entryId) ||
        !rs.Open(QStringLiteral("SELECT Role FROM RoleTime WHERE TimeRegister = %1 ORDER BY ID LIMIT 1")
                     .arg(entryId)))
        return false;
    rs.MoveFirst();
    // An entry without links is no failure: the result is true and `roleId` is empty.
    roleId = rs.IsEOF() ? QString() : rs.GetFieldText(0);
    return true;
}

bool FindRoleLink(CAdoRecordset& rs, const QString& entryId, const QString& roleId, QString& linkId) {
    if (!IsDecimalId(entryId) || !IsDecimalId(roleId) ||
        !rs.Open(QStringLiteral("SELECT * FROM RoleTime WHERE TimeRegister = ? AND Role = ?"),
                 {entryId, roleId}))
        return false;
    rs.MoveFirst();
    if (rs.IsEOF())
        return false;
    linkId = rs.GetFieldText(RoleTimeColumn::ID);
    return true;
}

bool LinkRole(CAdoRecordset& rs, const QString& entryId, const QString& roleId) {
    if (!IsDecimalId(entryId) || !IsDecimalId(roleId))
        return false;
    QString linkId;
    // When the pair is already linked, nothing is written and no identifier is used up.
    return FindRoleLink(rs, entryId, roleId, linkId) || InsertRoleLink(rs, entryId, roleId);
}

bool InsertRoleLink(CAdoRecordset& rs, const QString& entryId, const QString& roleId) {
    if (!IsDecimalId(entryId) || !IsDecimalId(roleId))
        return false;
    // One statement: its counter is written as the outermost transaction commits.
    CTransaction transaction(AppDatabase, CTransaction::Nesting::Join);
    if (!transaction.IsActive())
        return false;
    const int64_t id = IssueId(rs, IdTable::RoleTime);
    // The insert comes first: if it fails, PersistId is not reached and nothing is committed here,
    // unlike in CreateIfMissing, which stores the counter even then.
    return rs.Open(QStringLiteral("INSERT INTO RoleTime(ID, Role, TimeRegister) VALUES(?,?,?)"),
                   {QString::number(id), roleId, entryId}) &&
           PersistId(rs, IdTable::RoleTime, id) && transaction.Commit();
}

// Opens no transaction of its own. A caller that goes on to insert new links needs one around both
// steps, or a failure in between leaves the entry without roles.
bool UnlinkRoles(CAdoRecordset& rs, const QString& entryId) {
    return IsDecimalId(entryId) &&
           rs.Open(QStringLiteral("DELETE FROM RoleTime WHERE TimeRegister = %1").arg(entryId));
}
