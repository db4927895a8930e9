#include "data/TimeEntries.h"

#include "data/AnalysisStatements.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/EntryTotals.h"
#include "data/Identifiers.h"
#include "data/ShortDate.h"
#include "data/TableColumns.h"

#include <sqlite3.h>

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

// The statement of a listing's stretch: `columns` of its entries in the order the stretch is
// walked, up to the number bound last; the values for its `?` marks go into `values`.
QString StretchQuery(const char* columns, const EntryListing& listing, const EntryStretch& stretch,
                     QVariantList& values) {
    QString sql =
        QStringLiteral("SELECT %1 FROM TimeRegister").arg(QLatin1String(columns)) + listing.condition;
    values = QVariantList(listing.params.begin(), listing.params.end());
    bool conditioned = !listing.condition.isEmpty();
    for (const auto& [key, test] : {std::pair{&stretch.after, ">"}, std::pair{&stretch.before, "<"}}) {
        if (!*key)
            continue;
        sql += QLatin1String(conditioned ? " AND " : " WHERE ");
        sql += QStringLiteral("(OccurTime,Importance,ID) %1 (?,?,?)").arg(QLatin1String(test));
        values << (*key)->day << (*key)->importance << (*key)->id;
        conditioned = true;
    }
    sql += QLatin1String(stretch.fromEnd ? " ORDER BY OccurTime DESC,Importance DESC,ID DESC LIMIT ?"
                                         : " ORDER BY OccurTime,Importance,ID LIMIT ?");
    return sql;
}

// The count and minutes of the entries of `days`: the kept totals of the whole months among them
// (those of the pairs of levels: each entry counts for one, and there are few) and the entries of
// the days around them.
BoundQuery KeptCountQuery(const EntryDays& days) {
    const BoundQuery entries = EntryFiguresQuery(CountedItems::Levels, EntryFigures::Status, days, true);
    const BoundQuery minutes = EntryFiguresQuery(CountedItems::Levels, EntryFigures::Minutes, days, true);
    return {QStringLiteral("SELECT (SELECT SUM(Entries) FROM (%1)), (SELECT SUM(Minutes) FROM (%2))")
                .arg(entries.sql, minutes.sql),
            entries.params + minutes.params};
}

// The count by walking the entries' minutes in list order, where the aggregate failed (a sum past
// 64 bits is an error to SQLite): such a sum stops at the largest value of its sign, as the list
// adds them up.
std::optional<EntryCount> CountByWalk(CAdoRecordset& rs, const EntryListing& listing) {
    if (!rs.Open(QStringLiteral("SELECT Duration FROM TimeRegister") + listing.condition +
                     QStringLiteral(" ORDER BY OccurTime,Importance,ID"),
                 listing.params))
        return std::nullopt;
    EntryCount count;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const qint64 minutes = rs.GetFieldInt64(0);
        ++count.entries;
        if (__builtin_add_overflow(count.minutes, minutes, &count.minutes))
            count.minutes = minutes < 0 ? INT64_MIN : INT64_MAX;
    }
    rs.Close();
    return count;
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

bool ListEntryPage(CAdoRecordset& rs, const EntryListing& listing, const EntryStretch& stretch, int limit,
                   const std::function<void(ListedEntry&, const EntryKey&)>& take) {
    QVariantList values;
    const QString sql =
        StretchQuery("ID,OccurTime,Description,Duration,Status,Importance", listing, stretch, values);
    values << limit;
    if (!rs.OpenValues(sql, values))
        return false;
    ListedEntry entry;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        entry.id = rs.GetFieldInt64(0);
        entry.dayText = rs.GetFieldText(1);
        entry.description = rs.GetFieldText(2);
        entry.minutes = rs.GetFieldInt64(3);
        entry.status = rs.GetFieldInt(4);
        take(entry, EntryKey{rs.GetFieldValue(1), rs.GetFieldValue(5), entry.id});
    }
    rs.Close();
    return true;
}

std::optional<EntryKey> SkipEntries(CAdoRecordset& rs, const EntryListing& listing,
                                    const EntryStretch& stretch, qint64 count) {
    QVariantList values;
    const QString sql = StretchQuery("OccurTime,Importance,ID", listing, stretch, values);
    values << count;
    if (count <= 0 || !rs.OpenValues(sql, values))
        return std::nullopt;
    std::optional<EntryKey> reached;
    qint64 walked = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (++walked == count)
            reached = EntryKey{rs.GetFieldValue(0), rs.GetFieldValue(1), rs.GetFieldInt64(2)};
    }
    rs.Close();
    return reached;
}

std::optional<EntryCount> CountEntries(CAdoRecordset& rs, const EntryListing& listing,
                                       const EntryDays* days) {
    BoundQuery query(QStringLiteral("SELECT count(*), SUM(CAST(Duration AS INTEGER)) FROM TimeRegister") +
                         listing.condition,
                     listing.params);
    if (days) {
        // A file that cannot be read fails here, after one wait for a lock.
        const BoundQuery kept = EntryTotalsCheck();
        if (!rs.Open(kept.sql, kept.params))
            return std::nullopt;
        if (rs.GetFieldInt(0) == 1)
            query = KeptCountQuery(*days);
    }
    if (!rs.Open(query.sql, query.params))
        return rs.LastError() == SQLITE_ERROR ? CountByWalk(rs, listing) : std::nullopt;
    EntryCount count{rs.GetFieldInt64(0), rs.GetFieldInt64(1)};
    rs.Close();
    return count;
}
