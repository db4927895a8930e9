#include "analysis/AnalysisQuery.h"

#include "analysis/CAnalysisRecords.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/SqlHelpers.h"

#include <sqlite3.h>
#include <vector>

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

void SetField(AnalysisRecord& record, RecordField field, CAdoRecordset& row, int column) {
    switch (field) {
        case RecordField::Role:
            record.role = row.GetFieldInt64(column);
            break;
        case RecordField::People:
            record.people = row.GetFieldInt64(column);
            break;
        case RecordField::Category:
            record.category = row.GetFieldInt64(column);
            break;
        case RecordField::Subcategory:
            record.subcategory = row.GetFieldInt64(column);
            break;
        case RecordField::Duration:
            record.duration = row.GetFieldInt64(column);
            break;
        case RecordField::Importance:  // the 8-bit fields keep the low byte
            record.importance = uint8_t(row.GetFieldInt(column));
            break;
        case RecordField::Urgency:
            record.urgency = uint8_t(row.GetFieldInt(column));
            break;
        case RecordField::Status:
            record.status = uint8_t(row.GetFieldInt(column));
            break;
        case RecordField::Unused:
            break;
    }
}

}  // namespace

void LoadRecords(const QString& sql, std::initializer_list<RecordField> columns, CAnalysisRecords& records) {
    const std::vector<RecordField> fields(columns);
    CAdoRecordset rs(AppDatabase);
    ForEachRow(rs, sql, [&](CAdoRecordset& row) {
        AnalysisRecord record;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i] != RecordField::Unused)
                SetField(record, fields[i], row, int(i));
        }
        records.Add(record);
    });
}

void BeginAnalysisRun() {
    g_unusable = false;
}

bool DatabaseUnusableInRun() {
    return g_unusable;
}

bool OpenInRun(CAdoRecordset& rs, const QString& sql) {
    if (g_unusable)
        return false;
    if (rs.Open(sql))
        return true;
    g_unusable = IsStoreError(rs.LastError());
    return false;
}

bool ForEachRow(CAdoRecordset& rs, const QString& sql, const std::function<void(CAdoRecordset&)>& visit) {
    if (!OpenInRun(rs, sql))
        return false;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        visit(rs);
        if (!rs.MoveNext())
            break;
    }
    return true;
}
