#include "data/NamedItems.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"

QStringList EntryRoleIds;

namespace {

// Table names reach the statements as text; only the program's own four are let through.
bool IsNamedTable(const QString& table) {
    IdTable unused;
    return IdTableFromName(table, unused);
}

// Identifiers and parents travel as decimal texts; anything else is refused before it nears SQL.
bool IsDecimal(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

bool OpenByName(CAdoRecordset& rs, const QString& table, const QString& name, const QString& parent) {
    if (parent.isEmpty())
        return rs.Open(QStringLiteral("SELECT * FROM %1 WHERE Name = ?").arg(table), {name});
    if (!IsDecimal(parent))
        return false;
    return rs.Open(QStringLiteral("SELECT * FROM %1 WHERE Name = ? AND Parent = %2").arg(table, parent),
                   {name});
}

}  // namespace

bool FindById(CAdoRecordset& rs, const QString& id, const QString& table, int& failed) {
    if (!IsNamedTable(table) || !IsDecimal(id) ||
        !rs.Open(QStringLiteral("SELECT * FROM %1 WHERE ID = %2").arg(table, id))) {
        failed = 1;
        return false;
    }
    rs.MoveFirst();
    return !rs.IsEOF();
}

int FindByName(CAdoRecordset& rs, const QString& table, const QString& name, QString& id,
               const QString& parent) {
    if (!IsNamedTable(table) || !OpenByName(rs, table, name, parent))
        return FindQueryFailed;
    rs.MoveFirst();
    if (rs.IsEOF())
        return FindNotFound;
    id = rs.GetFieldText(0);
    return FindFound;
}

int CreateIfMissing(CAdoRecordset& rs, const QString& name, const QString& table, QString& id,
                    uint8_t priority, const QString& parent) {
    IdTable counter;
    if (!IdTableFromName(table, counter))
        return CreateQueryFailed;
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive() || !OpenByName(rs, table, name, parent))
        return CreateQueryFailed;
    rs.MoveFirst();
    if (!rs.IsEOF())
        return CreateExists;
    const int64_t newId = IssueId(counter);
    const bool inserted =
        parent.isEmpty()
            ? rs.Open(QStringLiteral("INSERT INTO %1(ID,Name,Priority) VALUES(%2,?,%3)")
                          .arg(table)
                          .arg(newId)
                          .arg(priority),
                      {name})
            : rs.Open(QStringLiteral("INSERT INTO %1(ID,Name,Priority,Parent) VALUES(%2,?,%3,%4)")
                          .arg(table)
                          .arg(newId)
                          .arg(priority)
                          .arg(parent),
                      {name});
    // A failed insert still keeps its counter, so the identifier is not issued again after a
    // restart either; a failed counter write takes the row back with it.
    const bool persisted = PersistId(rs, counter, newId);
    if (!persisted || !transaction.Commit() || !inserted)
        return CreateInsertFailed;
    id = QString::number(newId);
    return CreateDone;
}

int RoleIdsOfEntry(CAdoRecordset& rs, const QString& entryId) {
    if (!IsDecimal(entryId) ||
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
