/*
 * Reads and writes the rows of the four named tables through one set of functions that take the
 * table as text. SQL cannot bind a table name, so that text is checked against IdTableFromName
 * before it enters a statement; names and notes are bound, and numbers are put in as digits. Row 1
 * is left out of the lists, but the lookups by ID or name can still return it. Results are read
 * from the caller's recordset, so whatever it held before a call is gone afterwards.
 */
#include "data/NamedItems.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/TableColumns.h"

namespace {

// Table names reach the statements as text; only the program's own four are let through.
bool IsNamedTable(const QString& table) {
    IdTable unused;
    return IdTableFromName(table, unused);
}

bool IsSubcategoryTable(const QString& table) {
    IdTable which;
    return IdTableFromName(table, which) && which == IdTable::Subcategory;
}

// Identifiers and parents travel as decimal texts; anything else is refused before it nears SQL.
bool IsDecimal(const QString& text) {
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// An empty `parent` searches the whole table. For a subcategory that means a match under any
// category, so pass the parent where the same name may occur twice.
bool OpenByName(CAdoRecordset& rs, const QString& table, const QString& name, const QString& parent) {
    if (parent.isEmpty())
        return rs.Open(QStringLiteral("SELECT * FROM %1 WHERE Name = ?").arg(table), {name});
    if (!IsDecimal(parent))
        return false;
    return rs.Open(QStringLiteral("SELECT * FROM %1 WHERE Name = ? AND Parent = %2").arg(table, parent),
                   {name});
}

// The current row of a "SELECT *" on a named table.
NamedItem ItemOfRow(CAdoRecordset& rs, bool subcategory) {
    NamedItem item;
    item.id = rs.GetFieldInt64(NamedItemColumn::ID);
    item.name = rs.GetFieldText(NamedItemColumn::Name);
    item.priority = rs.GetFieldInt(NamedItemColumn::Priority);
    // Subcategory has column positions of its own for the note, so `subcategory` must agree with
    // the table that was opened; a wrong flag reads the note from another column.
    if (subcategory) {
        item.parent = rs.GetFieldInt64(SubcategoryColumn::Parent);
        item.note = rs.GetFieldText(SubcategoryColumn::Note);
    } else {
        item.note = rs.GetFieldText(NamedItemColumn::Note);
    }
    return item;
}

}  // namespace

bool FindById(CAdoRecordset& rs, const QString& id, const QString& table, int& failed) {
    NamedItem item;
    // An ID that is not a number counts as a failed query, not as a missing row. `failed` is only
    // ever set here, so the caller has to clear it beforehand and may then share it between
    // several calls.
    const int found = IsDecimal(id) ? ReadNamedItem(rs, table, id.toLongLong(), item) : FindQueryFailed;
    if (found == FindQueryFailed)
        failed = 1;
    return found == FindFound;
}

int ReadNamedItem(CAdoRecordset& rs, const QString& table, qint64 id, NamedItem& item) {
    if (!IsNamedTable(table) || !rs.Open(QStringLiteral("SELECT * FROM %1 WHERE ID = %2").arg(table).arg(id)))
        return FindQueryFailed;
    rs.MoveFirst();
    if (rs.IsEOF())
        return FindNotFound;
    item = ItemOfRow(rs, IsSubcategoryTable(table));
    return FindFound;
}

bool RewriteNamedItem(CAdoRecordset& rs, const QString& table, const NamedItem& item) {
    if (!IsNamedTable(table))
        return false;
    // `item.parent` is used for subcategories only. The name and the note are bound rather than
    // filled in with arg(), so a quote or a "%1" inside them stays plain text.
    const QString insert =
        IsSubcategoryTable(table)
            ? QStringLiteral("INSERT INTO Subcategory(ID,Name,Priority,Parent,Note) VALUES(%1,?,%2,%3,?)")
                  .arg(item.id)
                  .arg(item.priority)
                  .arg(item.parent)
            : QStringLiteral("INSERT INTO %1(ID,Name,Priority,Note) VALUES(%2,?,%3,?)")
                  .arg(table)
                  .arg(item.id)
                  .arg(item.priority);
    // RowsChanged tells of the last statement, so it has to be read between the DELETE and the
    // INSERT. The first step to fail ends the chain before Commit.
    CTransaction transaction(AppDatabase);
    // A row that is gone (deleted by another program) is not written back as a new one.
    return transaction.IsActive() &&
           rs.Open(QStringLiteral("DELETE FROM %1 WHERE ID=%2").arg(table).arg(item.id)) &&
           rs.RowsChanged() > 0 && rs.Open(insert, {item.name, item.note}) && transaction.Commit();
}

bool ListNames(CAdoRecordset& rs, const QString& table, QStringList& names) {
    if (!IsNamedTable(table) || !rs.Open(QStringLiteral("SELECT Name FROM %1 WHERE ID <> 1").arg(table)))
        return false;
    // Cleared only once the query has opened: after a failure the caller's list is as it was.
    names.clear();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) names << rs.GetFieldText(0);
    return true;
}

int FindByName(CAdoRecordset& rs, const QString& table, const QString& name, QString& id,
               const QString& parent) {
    if (!IsNamedTable(table) || !OpenByName(rs, table, name, parent))
        return FindQueryFailed;
    rs.MoveFirst();
    if (rs.IsEOF())
        return FindNotFound;
    // Field 0 of the "SELECT *" is the ID, which relies on ID being the table's first column.
    id = rs.GetFieldText(0);
    return FindFound;
}

int CreateIfMissing(CAdoRecordset& rs, const QString& name, const QString& table, QString& id,
                    uint8_t priority, const QString& parent) {
    IdTable counter;
    if (!IdTableFromName(table, counter))
        return CreateQueryFailed;
    // Opened before the lookup, so that the test for the name and the insert belong to one
    // transaction, and because IssueId has to run inside the transaction that stores its row.
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive() || !OpenByName(rs, table, name, parent))
        return CreateQueryFailed;
    rs.MoveFirst();
    // `id` is not filled in here; a caller that wants the existing row's ID has to ask FindByName.
    if (!rs.IsEOF())
        return CreateExists;
    const int64_t newId = IssueId(rs, counter);
    const QStringList values = {QString::number(newId), name, QString::number(priority)};
    const bool inserted =
        parent.isEmpty()
            ? rs.Open(QStringLiteral("INSERT INTO %1(ID,Name,Priority) VALUES(?,?,?)").arg(table), values)
            : rs.Open(QStringLiteral("INSERT INTO %1(ID,Name,Priority,Parent) VALUES(?,?,?,?)").arg(table),
                      values + QStringList{parent});
    // A failed insert still keeps its counter, so the identifier is not issued again after a
    // restart either; a failed counter write takes the row back with it.
    const bool persisted = PersistId(rs, counter, newId);
    // `inserted` is tested last on purpose. Tested before Commit, a failed insert would skip the
    // commit and lose the stored counter with it.
    if (!persisted || !transaction.Commit() || !inserted)
        return CreateInsertFailed;
    id = QString::number(newId);
    return CreateDone;
}

bool ListNamedItems(CAdoRecordset& rs, const QString& table,
                    const std::function<void(const NamedItem&)>& take) {
    // Subcategories are turned away because the rows below are read with the column layout of the
    // other three tables.
    if (!IsNamedTable(table) || IsSubcategoryTable(table) ||
        !rs.Open(QStringLiteral("SELECT * FROM %1 WHERE ID <> 1 ORDER BY Priority,Name").arg(table)))
        return false;
    // `take` runs while `rs` is still on the current row, so it must not open anything on the same
    // recordset; a nested query needs its own.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) take(ItemOfRow(rs, false));
    rs.Close();
    return true;
}

bool ListSubcategories(CAdoRecordset& rs, qint64 parent, ItemOrder order,
                       const std::function<void(const NamedItem&)>& take) {
    const QString sql =
        QStringLiteral("SELECT * FROM Subcategory WHERE ID <> 1 AND Parent = %1").arg(parent) +
        (order == ItemOrder::ByPriority ? QStringLiteral("  ORDER BY Priority,Name") : QString());
    if (!rs.Open(sql))
        return false;
    // A category without subcategories returns true and never calls `take`. As above, `take` must
    // leave `rs` alone.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) take(ItemOfRow(rs, true));
    return true;
}
