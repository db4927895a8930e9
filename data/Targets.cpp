/*
 * Stores, reads, removes and lists the hour targets in the Target table, which may not exist yet.
 * Each public function first checks the item table's name and then looks for Target, so a file
 * without it reads as having no targets instead of failing. Only WriteTarget creates the table,
 * and only when there is a target to store.
 */
#include "data/Targets.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"

namespace {

// One row an item; the per is stored as a word, readable to anyone who opens the file.
const QLatin1String kCreateTable(
    "CREATE TABLE IF NOT EXISTS Target (ItemTable TEXT NOT NULL CHECK (ItemTable IN ('Role', 'People', "
    "'Category')), ItemID INTEGER NOT NULL, Hours INTEGER NOT NULL CHECK (Hours > 0), Per TEXT NOT NULL "
    "CHECK (Per IN ('week', 'month')), PRIMARY KEY (ItemTable, ItemID))");

// This check has to come before any statement is built, because ListTargets writes the name into
// its SQL, where a bound value cannot stand for a table.
bool IsTargetTable(const QString& table) {
    return table == QLatin1String("Role") || table == QLatin1String("People") ||
           table == QLatin1String("Category");
}

const char* PerWord(TargetPer per) {
    return per == TargetPer::Week ? "week" : "month";
}

// A row with hours below 1 or an unknown word for the period counts as no target.
std::optional<Target> TargetOf(int hours, const QString& per) {
    const TargetPer which = per == QLatin1String("month") ? TargetPer::Month : TargetPer::Week;
    if (hours < 1 || (per != QLatin1String("week") && per != QLatin1String("month")))
        return std::nullopt;
    return Target{hours, which};
}

// The result tells whether the query ran; `exists` has a meaning only when it is true.
bool HasTable(CAdoRecordset& rs, bool& exists) {
    if (!rs.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'Target'")))
        return false;
    rs.MoveFirst();
    exists = !rs.IsEOF();
    rs.Close();
    return true;
}

bool RemoveRow(CAdoRecordset& rs, const QString& table, qint64 id) {
    return rs.Open(QStringLiteral("DELETE FROM Target WHERE ItemTable = ? AND ItemID = %1").arg(id), {table});
}

}  // namespace

bool ReadTarget(CAdoRecordset& rs, const QString& table, qint64 id, std::optional<Target>& target) {
    // Cleared first, so the caller never sees an earlier target after a failure or when no row is
    // found.
    target.reset();
    bool exists = false;
    if (!IsTargetTable(table) || !HasTable(rs, exists))
        return false;
    if (!exists)
        return true;
    if (!rs.Open(QStringLiteral("SELECT Hours, Per FROM Target WHERE ItemTable = ? AND ItemID = %1").arg(id),
                 {table}))
        return false;
    rs.MoveFirst();
    if (!rs.IsEOF())
        target = TargetOf(rs.GetFieldInt(0), rs.GetFieldText(1));
    rs.Close();
    return true;
}

bool WriteTarget(CAdoRecordset& rs, const QString& table, qint64 id, const std::optional<Target>& target) {
    // The upper limit depends on the period: 168 hours for a week, 744 for a month.
    if (!IsTargetTable(table) ||
        (target && (target->hours < 1 || target->hours > kMostTargetHours(target->per))))
        return false;
    bool exists = false;
    if (!HasTable(rs, exists))
        return false;
    if (!exists && !target)
        return true;  // nothing to remove, and no table is made for it
    // The transaction is opened on AppDatabase, so `rs` must run on that connection for its
    // statements to belong to it. The old row is removed before the new one is inserted, since the
    // primary key allows one row an item. The first step that fails ends the chain before Commit.
    CTransaction transaction(AppDatabase);
    return transaction.IsActive() && rs.Open(kCreateTable) && RemoveRow(rs, table, id) &&
           (!target ||
            rs.Open(QStringLiteral("INSERT INTO Target(ItemTable,ItemID,Hours,Per) VALUES(?,%1,%2,?)")
                        .arg(id)
                        .arg(target->hours),
                    {table, QLatin1String(PerWord(target->per))})) &&
           transaction.Commit();
}

bool DeleteTarget(CAdoRecordset& rs, const QString& table, qint64 id) {
    bool exists = false;
    // A missing table counts as success, so deleting an item does not fail in a file that never
    // had a target.
    return IsTargetTable(table) && HasTable(rs, exists) && (!exists || RemoveRow(rs, table, id));
}

bool ListTargets(CAdoRecordset& rs, const QString& table,
                 const std::function<void(qint64 id, const QString& name, const Target& target)>& take) {
    bool exists = false;
    if (!IsTargetTable(table) || !HasTable(rs, exists))
        return false;
    if (!exists)
        return true;
    // The table name is one of the three above; the item's columns are named through it.
    if (!rs.Open(
            QStringLiteral("SELECT %1.ID, %1.Name, Target.Hours, Target.Per FROM Target INNER JOIN %1 ON "
                           "%1.ID = Target.ItemID WHERE Target.ItemTable = ? ORDER BY %1.Priority, %1.Name")
                .arg(table),
            {table}))
        return false;
    // The inner join leaves out targets whose item no longer exists. `rs` is still open on this
    // list while `take` runs, so `take` must not use it for another query.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (const std::optional<Target> target = TargetOf(rs.GetFieldInt(2), rs.GetFieldText(3)))
            take(rs.GetFieldInt64(0), rs.GetFieldText(1), *target);
    }
    rs.Close();
    return true;
}
