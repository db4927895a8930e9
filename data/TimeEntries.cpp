#include "data/TimeEntries.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/ShortDate.h"
#include "data/TableColumns.h"

namespace {

// Every value bound, so that the statement is the same text for every entry and is kept prepared.
const QString kInsertEntry = QStringLiteral(
    "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory,Status,Note,"
    "Importance,Urgency) VALUES(?,?,?,?,?,?,?,?,?,?,?)");

// Every column of the row; the day goes in in its stored form, YYYY-MM-DD.
bool InsertRow(CAdoRecordset& rs, const TimeEntry& entry) {
    if (!entry.day.isValid())
        return false;
    return rs.Open(
        kInsertEntry,
        {QString::number(entry.id), entry.description, entry.day.toString(Qt::ISODate),
         QString::number(entry.minutes), QString::number(entry.person), QString::number(entry.category),
         QString::number(entry.subcategory), QString::number(entry.status), entry.note,
         QString::number(entry.importance), QString::number(entry.urgency)});
}

}  // namespace

bool ReadEntry(CAdoRecordset& rs, qint64 id, TimeEntry& entry) {
    if (!rs.Open(QStringLiteral("SELECT * FROM TimeRegister WHERE ID = %1").arg(id)))
        return false;
    rs.MoveFirst();
    if (rs.IsEOF())
        return false;
    entry.id = rs.GetFieldInt64(TimeRegisterColumn::ID);
    entry.description = rs.GetFieldText(TimeRegisterColumn::Description);
    // The day comes back in the list's short-date form, which reads back into the same day.
    entry.day = ParseShortDate(rs.GetFieldText(TimeRegisterColumn::OccurTime));
    entry.minutes = rs.GetFieldInt64(TimeRegisterColumn::Duration);
    entry.person = rs.GetFieldInt64(TimeRegisterColumn::People);
    entry.category = rs.GetFieldInt64(TimeRegisterColumn::Category);
    entry.subcategory = rs.GetFieldInt64(TimeRegisterColumn::Subcategory);
    entry.status = rs.GetFieldInt(TimeRegisterColumn::Status);
    entry.note = rs.GetFieldText(TimeRegisterColumn::Note);
    entry.importance = rs.GetFieldInt(TimeRegisterColumn::Importance);
    entry.urgency = rs.GetFieldInt(TimeRegisterColumn::Urgency);
    return true;
}

bool InsertEntry(CAdoRecordset& rs, TimeEntry& entry) {
    // One statement: its counter is written as the outermost transaction commits.
    CTransaction transaction(AppDatabase, CTransaction::Nesting::Join);
    if (!transaction.IsActive())
        return false;
    entry.id = IssueId(rs, IdTable::TimeRegister);
    return InsertRow(rs, entry) && PersistId(rs, IdTable::TimeRegister, entry.id) && transaction.Commit();
}

bool RewriteEntry(CAdoRecordset& rs, const TimeEntry& entry) {
    CTransaction transaction(AppDatabase);
    return transaction.IsActive() &&
           rs.Open(QStringLiteral("DELETE FROM TimeRegister WHERE ID=%1").arg(entry.id)) &&
           rs.RowsChanged() > 0 && InsertRow(rs, entry) && transaction.Commit();
}

bool ListEntries(CAdoRecordset& rs, const QString& condition, const QStringList& params,
                 const std::function<void(ListedEntry&)>& take) {
    if (!rs.Open(QStringLiteral("SELECT ID,OccurTime,Description,Duration,Status FROM TimeRegister") +
                     condition + QStringLiteral(" ORDER BY OccurTime,Importance,ID"),
                 params))
        return false;
    ListedEntry entry;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        entry.id = rs.GetFieldInt64(0);
        entry.dayText = rs.GetFieldText(1);
        entry.description = rs.GetFieldText(2);
        entry.minutes = rs.GetFieldInt64(3);
        entry.status = rs.GetFieldInt(4);
        take(entry);
    }
    rs.Close();
    return true;
}
