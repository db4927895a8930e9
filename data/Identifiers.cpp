#include "data/Identifiers.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"

#include <QList>

#include <algorithm>
#include <array>

LastIdCounters LastIds;

namespace {

// The write transaction in which each table's Autonumber row was last read: within it no other
// program can move the counter, so it is read once.
std::array<quint64, 6> CounterReadIn;

constexpr IdTable kIdTables[] = {IdTable::Role,        IdTable::People,       IdTable::Category,
                                 IdTable::Subcategory, IdTable::TimeRegister, IdTable::RoleTime};

// The largest ID in the table; 0 when it is empty or cannot be read.
int64_t LargestId(CAdoRecordset& rs, IdTable table) {
    int64_t largest = 0;
    if (rs.Open(QStringLiteral("SELECT coalesce(max(ID),0) FROM %1").arg(IdTableName(table)))) {
        rs.MoveFirst();
        if (!rs.IsEOF())
            largest = rs.GetFieldInt64(0);
    }
    rs.Close();
    return largest;
}

// Rewrites the table's Autonumber row with `id`; false when a statement failed.
bool WriteCounter(CAdoRecordset& rs, IdTable table, int64_t id) {
    const QString name = IdTableName(table);
    const bool deleted = rs.Open(QStringLiteral("DELETE FROM Autonumber WHERE TableName='%1'").arg(name));
    const bool inserted =
        rs.Open(QStringLiteral("INSERT INTO Autonumber(TableName,LastID) VALUES('%1',?)").arg(name),
                {QString::number(id)});
    return deleted && inserted;
}

// The counters the write transaction PendingIn has moved (0: not moved), by table.
std::array<int64_t, 6> Pending;
quint64 PendingIn = 0;

// What the outermost transaction does before its COMMIT: each counter it moved, written once.
bool WritePendingCounters() {
    CAdoRecordset rs(AppDatabase);
    for (const IdTable table : kIdTables) {
        if (Pending[size_t(table)] > 0 && !WriteCounter(rs, table, Pending[size_t(table)]))
            return false;
    }
    return true;
}

}  // namespace

int64_t& LastIdCounters::operator[](IdTable table) {
    switch (table) {
        case IdTable::Role:
            return role;
        case IdTable::People:
            return people;
        case IdTable::Category:
            return category;
        case IdTable::Subcategory:
            return subcategory;
        case IdTable::TimeRegister:
            return timeRegister;
        case IdTable::RoleTime:
            break;
    }
    return roleTime;
}

QString IdTableName(IdTable table) {
    switch (table) {
        case IdTable::Role:
            return QStringLiteral("Role");
        case IdTable::People:
            return QStringLiteral("People");
        case IdTable::Category:
            return QStringLiteral("Category");
        case IdTable::Subcategory:
            return QStringLiteral("Subcategory");
        case IdTable::TimeRegister:
            return QStringLiteral("TimeRegister");
        case IdTable::RoleTime:
            break;
    }
    return QStringLiteral("RoleTime");
}

bool IdTableFromName(const QString& tableName, IdTable& table) {
    const QString lower = tableName.toLower();
    for (IdTable candidate : {IdTable::Category, IdTable::Subcategory, IdTable::Role, IdTable::People}) {
        if (lower == IdTableName(candidate).toLower()) {
            table = candidate;
            return true;
        }
    }
    return false;
}

void ResetLastIds() {
    LastIds = LastIdCounters();
    CounterReadIn = {};
}

void LoadLastIds(CAdoRecordset& rs) {
    // The start-up read spells the subcategory table "SubCategory"; TableName ignores case.
    static const struct {
        IdTable table;
        const char* name;
    } kReads[] = {{IdTable::Role, "Role"},
                  {IdTable::People, "People"},
                  {IdTable::Category, "Category"},
                  {IdTable::Subcategory, "SubCategory"},
                  {IdTable::TimeRegister, "TimeRegister"},
                  {IdTable::RoleTime, "RoleTime"}};
    for (const auto& read : kReads) {
        if (rs.Open(QStringLiteral("SELECT * FROM Autonumber WHERE TableName='%1'").arg(read.name))) {
            rs.MoveFirst();
            if (!rs.IsEOF())
                LastIds[read.table] = rs.GetFieldInt64(1);
        }
        rs.Close();
    }
}

bool CatchUpLastIds(CAdoRecordset& rs) {
    QList<IdTable> raised;
    for (const IdTable table : kIdTables) {
        const int64_t largest = LargestId(rs, table);
        if (LastIds[table] < largest) {
            LastIds[table] = largest;
            raised << table;
        }
    }
    if (raised.isEmpty())
        return true;
    CTransaction transaction(AppDatabase);
    for (const IdTable table : raised) {
        if (!PersistId(rs, table, LastIds[table]))
            return false;
    }
    return transaction.Commit();
}

int64_t IssueId(CAdoRecordset& rs, IdTable table) {
    int64_t& last = LastIds[table];
    quint64& readIn = CounterReadIn[size_t(table)];
    const quint64 transaction = AppDatabase.WriteTransaction();
    // A file whose counter cannot be read leaves the one in memory: the insert that follows fails
    // on such a file anyway.
    if ((transaction == 0 || readIn != transaction) &&
        rs.Open(QStringLiteral("SELECT max(LastID) FROM Autonumber WHERE TableName='%1'")
                    .arg(IdTableName(table)))) {
        rs.MoveFirst();
        if (!rs.IsEOF())
            last = std::max<int64_t>(last, rs.GetFieldInt64(0));
        readIn = transaction;
    }
    rs.Close();
    // A counter at the very end stays there: the insert under an identifier in use then fails
    // and is told, where a wrapped counter would overflow.
    if (last < INT64_MAX)
        ++last;
    return last;
}

bool PersistId(CAdoRecordset& rs, IdTable table, int64_t id) {
    if (AppDatabase.TransactionDepth() == 0)
        return WriteCounter(rs, table, id);
    // A transaction SQLite has rolled back takes nothing more.
    if (AppDatabase.TransactionLost())
        return false;
    // Written once, when the outermost transaction commits: an import of many entries writes each
    // counter once, not once an entry.
    if (PendingIn != AppDatabase.WriteTransaction()) {
        PendingIn = AppDatabase.WriteTransaction();
        Pending = {};
        AppDatabase.BeforeCommit(WritePendingCounters);
    }
    Pending[size_t(table)] = std::max(Pending[size_t(table)], id);
    return true;
}
