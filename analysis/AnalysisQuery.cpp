#include "analysis/AnalysisQuery.h"

#include "analysis/CAnalysisRecords.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/SqlHelpers.h"

#include <vector>

namespace {

void SetField(AnalysisRecord& record, RecordField field, int value) {
    switch (field) {
        case RecordField::Role:
            record.role = value;
            break;
        case RecordField::People:
            record.people = value;
            break;
        case RecordField::Category:
            record.category = value;
            break;
        case RecordField::Subcategory:
            record.subcategory = value;
            break;
        case RecordField::Duration:
            record.duration = value;
            break;
        case RecordField::Importance:  // the 8-bit fields keep the low byte
            record.importance = uint8_t(value);
            break;
        case RecordField::Urgency:
            record.urgency = uint8_t(value);
            break;
        case RecordField::Status:
            record.status = uint8_t(value);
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
                SetField(record, fields[i], row.GetFieldInt(int(i)));
        }
        records.Add(record);
    });
}

bool ForEachRow(CAdoRecordset& rs, const QString& sql, const std::function<void(CAdoRecordset&)>& visit) {
    if (!rs.Open(sql))
        return false;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        visit(rs);
        if (!rs.MoveNext())
            break;
    }
    return true;
}

QString SubcategoryQuery(int categoryId) {
    return QStringLiteral(
               "SELECT ID, Name, Priority, Parent FROM Subcategory WHERE Parent = %1"
               " ORDER BY Priority, Name")
        .arg(categoryId);
}
