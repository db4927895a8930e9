#include "analysis/AdvancedAnalysis.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/AnalysisText.h"
#include "analysis/CAnalysisRecords.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/SqlHelpers.h"
#include "ui/main/CPeriod.h"

#include <QCoreApplication>

namespace {

const QString kRoleTimeJoin =
    QStringLiteral("FROM RoleTime INNER JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID ");

QString StatusName(int status) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Kairova", "N/A"), QT_TRANSLATE_NOOP("Kairova", "Completed"),
        QT_TRANSLATE_NOOP("Kairova", "In process"), QT_TRANSLATE_NOOP("Kairova", "Failed")};
    return QCoreApplication::translate("Kairova", names[status]);
}

QString CountFigure(uint32_t count) {
    return QString::asprintf("%u", count);
}

// Figure (importance) and Urgent of a line, empty when the item has no time.
void SetMeans(AnalysisRow& line, const std::optional<WeightedMeans>& means) {
    if (!means)
        return;
    line.figure = QString::asprintf("%#.2f", double(means->importance));
    line.urgent = QString::asprintf("%#.2f", double(means->urgency));
}

AnalysisBy ByOfKind(int kind) {
    switch (kind) {
        case 10:
        case 13:
            return AnalysisBy::Role;
        case 11:
        case 14:
            return AnalysisBy::People;
        default:
            return AnalysisBy::Category;
    }
}

void LoadKindRecords(int kind, const QString& condition, CAnalysisRecords& records) {
    using F = RecordField;
    switch (kind) {
        case 10:
            LoadRecords(
                QStringLiteral("SELECT RoleTime.Role, TimeRegister.Duration, TimeRegister.Importance, "
                               "TimeRegister.Urgency ") +
                    kRoleTimeJoin + condition,
                {F::Role, F::Duration, F::Importance, F::Urgency}, records);
            break;
        case 11:
            LoadRecords(
                QStringLiteral("SELECT People, Duration, Importance, Urgency FROM TimeRegister ") + condition,
                {F::People, F::Duration, F::Importance, F::Urgency}, records);
            break;
        case 12:
            LoadRecords(
                QStringLiteral(
                    "SELECT Category, Subcategory, Duration, Importance, Urgency FROM TimeRegister ") +
                    condition,
                {F::Category, F::Subcategory, F::Duration, F::Importance, F::Urgency}, records);
            break;
        case 13:
            LoadRecords(QStringLiteral("SELECT RoleTime.Role, TimeRegister.Status, TimeRegister.ID ") +
                            kRoleTimeJoin + condition,
                        {F::Role, F::Status, F::Unused}, records);
            break;
        case 14:
            LoadRecords(QStringLiteral("SELECT People,Status FROM TimeRegister ") + condition,
                        {F::People, F::Status}, records);
            break;
        default:
            LoadRecords(QStringLiteral("SELECT Category, Subcategory, Status FROM TimeRegister ") + condition,
                        {F::Category, F::Subcategory, F::Status}, records);
            break;
    }
}

QString MainQuery(int kind) {
    switch (kind) {
        case 10:
            return QStringLiteral("SELECT * FROM Role ORDER BY Priority, Name");
        case 11:
            return QStringLiteral("SELECT * FROM People ORDER BY Priority, Name");
        case 13:
            return QStringLiteral("SELECT ID, Name, Priority FROM Role ORDER BY Priority, Name");
        case 14:
            return QStringLiteral("SELECT ID, Name, Priority FROM People ORDER BY Priority, Name");
        default:
            return QStringLiteral("SELECT ID, Name, Priority FROM Category ORDER BY Priority, Name");
    }
}

// Kinds 10 to 12: one line per item with its priority and weighted levels; kind 12 follows each
// category with all its subcategories.
void AddPriorityLines(int kind, CAdoRecordset& row, CAdoRecordset& subRs, const CAnalysisRecords& records,
                      std::vector<AnalysisRow>& rows) {
    const AnalysisBy by = ByOfKind(kind);
    AnalysisRow line;
    line.id = row.GetFieldText(0);
    line.name = DisplayName(row.GetFieldText(1));
    line.priority = row.GetFieldText(2);
    const int64_t id = TextToInt64(line.id);
    SetMeans(line, records.WeightedLevels(by, id));
    if (kind != 12) {
        rows.push_back(std::move(line));
        return;
    }
    line.type = QStringLiteral("0");
    rows.push_back(std::move(line));
    ForEachRow(subRs, SubcategoryQuery(id), [&](CAdoRecordset& sub) {
        AnalysisRow subLine;
        subLine.id = sub.GetFieldText(0);
        subLine.name = SubcategoryLineName(sub.GetFieldText(1));
        subLine.priority = sub.GetFieldText(2);
        subLine.type = QStringLiteral("1");
        SetMeans(subLine, records.WeightedLevels(AnalysisBy::Subcategory, TextToInt64(subLine.id), id));
        rows.push_back(std::move(subLine));
    });
}

void AddStatusRows(std::vector<AnalysisRow>& rows, const CAnalysisRecords& records, AnalysisBy by,
                   const QString& idText, int64_t parent) {
    for (int status = 0; status < 4; ++status) AddStatusRow(rows, records, by, idText, status, parent);
}

// Kinds 13 to 15: one line per item with its number of entries, then its status lines; kind 15
// breaks a category with entries down by subcategory first.
void AddStatusLines(int kind, CAdoRecordset& row, CAdoRecordset& subRs, const CAnalysisRecords& records,
                    std::vector<AnalysisRow>& rows) {
    const AnalysisBy by = ByOfKind(kind);
    AnalysisRow line;
    line.id = row.GetFieldText(0);
    line.name = DisplayName(row.GetFieldText(1));
    line.type = QStringLiteral("0");
    const QString idText = line.id;
    const int64_t id = TextToInt64(idText);
    const uint32_t count = records.CountEntries(by, id, -1);
    line.figure = CountFigure(count);
    rows.push_back(std::move(line));
    if (count == 0)
        return;
    if (kind != 15) {
        AddStatusRows(rows, records, by, idText, -1);
        return;
    }
    ForEachRow(subRs, SubcategoryQuery(id), [&](CAdoRecordset& sub) {
        AnalysisRow subLine;
        subLine.id = sub.GetFieldText(0);
        subLine.name = SubcategoryLineName(sub.GetFieldText(1));
        subLine.type = QStringLiteral("1");
        const QString subIdText = subLine.id;
        const uint32_t subCount =
            records.CountEntries(AnalysisBy::Subcategory, TextToInt64(subIdText), -1, id);
        subLine.figure = CountFigure(subCount);
        rows.push_back(std::move(subLine));
        if (subCount > 0)
            AddStatusRows(rows, records, AnalysisBy::Subcategory, subIdText, id);
    });
}

}  // namespace

void AddStatusRow(std::vector<AnalysisRow>& rows, const CAnalysisRecords& records, AnalysisBy by,
                  const QString& idText, int status, int64_t parent) {
    const uint32_t count = records.CountEntries(by, TextToInt64(idText), status, parent);
    if (count == 0)
        return;
    AnalysisRow line;
    line.id = idText;
    line.name = (parent == -1 ? QStringLiteral("  - ") : QStringLiteral("      + ")) + StatusName(status);
    line.figure = CountFigure(count);
    line.type = QStringLiteral("2");
    rows.push_back(std::move(line));
}

AnalysisResult RunAdvancedAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    AnalysisResult result;
    result.columnSet = AnalysisColumnSet(kind);
    CAnalysisRecords records(ByOfKind(kind));
    LoadKindRecords(kind, period.Condition(now), records);
    CAdoRecordset rs(AppDatabase);
    CAdoRecordset subRs(AppDatabase);
    ForEachRow(rs, MainQuery(kind), [&](CAdoRecordset& row) {
        if (kind <= 12)
            AddPriorityLines(kind, row, subRs, records, result.rows);
        else
            AddStatusLines(kind, row, subRs, records, result.rows);
    });
    result.countLabel = CountLabelText(int(result.rows.size()));
    return result;
}
