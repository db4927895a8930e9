#include "analysis/AnalysisQuery.h"

#include "analysis/CAnalysisRecords.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/EntryTotals.h"
#include "data/SqlHelpers.h"
#include "data/model/CPeriod.h"

#include <optional>
#include <sqlite3.h>
#include <utility>

namespace {

bool g_unusable = false;

// Errors of the store itself rather than of a statement: every later query would meet them too.
bool IsStoreError(int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

bool g_kept = false;

// A row of EntryFiguresQuery as a record; its second item only `withSub` (nothing of the roles and
// the people counts by it, so it is left unread).
AnalysisRecord FiguresRecord(CAdoRecordset& row, EntryFigures figures, bool withSub) {
    AnalysisRecord record;
    qint64 numbers[7] = {};
    const int count = figures == EntryFigures::Status ? 7 : 3;
    if (withSub) {
        row.GetFieldsInt64(0, count, numbers);
    } else {
        numbers[0] = row.GetFieldInt64(0);
        row.GetFieldsInt64(2, count - 2, numbers + 2);
    }
    record.item = numbers[0];
    record.sub = numbers[1];
    switch (figures) {
        case EntryFigures::Levels:
            record.importanceMinutes = row.GetFieldDouble(3);
            record.urgencyMinutes = row.GetFieldDouble(4);
            [[fallthrough]];
        case EntryFigures::Minutes:
            record.minutes = numbers[2];
            break;
        case EntryFigures::Status:
            record.entries = uint32_t(numbers[2]);
            for (int status = 0; status < 4; ++status)
                record.byStatus[status] = uint32_t(numbers[3 + status]);
            break;
        case EntryFigures::DayMinutes:
            break;  // the trends read the days themselves (CDayTotals)
    }
    return record;
}

// Every row of the figures, in a loop of its own: a long query's rows go straight to `take`.
template <typename Take>
bool ReadFigures(CountedItems items, EntryFigures figures, const CPeriod& period, const QDateTime& now,
                 Take&& take) {
    CAdoRecordset rs(AppDatabase);
    if (!OpenInRun(rs, EntryFiguresQuery(items, figures, period.Days(now), g_kept)))
        return false;
    const bool withSub = items == CountedItems::Categories || items == CountedItems::Levels;
    for (; !rs.IsEOF(); rs.MoveNext()) take(FiguresRecord(rs, figures, withSub));
    return true;
}

}  // namespace

CountedItems CountedItemsOf(AnalysisSubject subject) {
    switch (subject) {
        case AnalysisSubject::Role:
            return CountedItems::Roles;
        case AnalysisSubject::People:
            return CountedItems::People;
        case AnalysisSubject::Category:
            return CountedItems::Categories;
        case AnalysisSubject::Importance:
        case AnalysisSubject::Urgency:
        case AnalysisSubject::Items:  // the targets count each kind of item on its own
            break;
    }
    return CountedItems::Levels;
}

bool ForEachFiguresRow(CountedItems items, EntryFigures figures, const CPeriod& period, const QDateTime& now,
                       const std::function<void(const AnalysisRecord&)>& visit) {
    return ReadFigures(items, figures, period, now, visit);
}

void LoadRecords(CountedItems items, EntryFigures figures, const CPeriod& period, const QDateTime& now,
                 CAnalysisRecords& records) {
    ReadFigures(items, figures, period, now, [&](const AnalysisRecord& record) { records.Add(record); });
}

Subcategories ReadSubcategories() {
    Subcategories subcategories;
    CAdoRecordset rs(AppDatabase);
    ForEachRow(rs, SubcategoriesQuery(), [&](CAdoRecordset& row) {
        subcategories[row.GetFieldInt64(3)].append(
            {row.GetFieldText(0), row.GetFieldText(1), row.GetFieldText(2)});
    });
    return subcategories;
}

void BeginAnalysisRun() {
    g_unusable = false;
    // The file's schema is looked at again only once the file changed, here or elsewhere, or the
    // connection was opened anew.
    static std::optional<std::pair<quint64, unsigned>> checked;
    sqlite3* db = AppDatabase.Handle();
    std::pair<quint64, unsigned> state{AppDatabase.TableVersion("sqlite_master"), 0};
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &state.second) != SQLITE_OK)
        checked.reset();
    else if (checked == state)
        return;
    CAdoRecordset rs(AppDatabase);
    g_kept = OpenInRun(rs, EntryTotalsCheck()) && rs.GetFieldInt(0) == 1;
    rs.Close();
    if (!g_kept && !g_unusable)
        MakeEntryViews(AppDatabase);
    if (db && !g_unusable)
        checked = state;
    else
        checked.reset();
}

bool DatabaseUnusableInRun() {
    return g_unusable;
}

bool KeptTotalsInRun() {
    return g_kept;
}

bool OpenInRun(CAdoRecordset& rs, const BoundQuery& query) {
    if (g_unusable)
        return false;
    if (rs.Open(query.sql, query.params))
        return true;
    g_unusable = IsStoreError(rs.LastError());
    return false;
}

bool ForEachRow(CAdoRecordset& rs, const BoundQuery& query,
                const std::function<void(CAdoRecordset&)>& visit) {
    if (!OpenInRun(rs, query))
        return false;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        visit(rs);
        if (!rs.MoveNext())
            break;
    }
    return true;
}
