#include "data/DeleteCascade.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/SqlHelpers.h"
#include "data/Targets.h"

#include <vector>

namespace {

// One statement of a cascade; %1 is the record's ID. The statement that removes the record
// itself must find it: a record already gone (deleted by another program) makes the delete fail.
struct Step {
    const char* sql;
    bool removesRecord = false;
};

// The statements of each kind, in order. The links of the entries a cascade removes go first,
// while the entries still say which ones they are.
std::vector<Step> Steps(DeleteKind kind) {
    switch (kind) {
        case DeleteKind::TimeEntry:
            return {{"DELETE FROM RoleTime WHERE TimeRegister = %1"},
                    {"DELETE FROM TimeRegister WHERE ID = %1", true}};
        case DeleteKind::Person:
            return {{"DELETE FROM People WHERE ID = %1", true},
                    {"DELETE FROM RoleTime WHERE TimeRegister IN (SELECT ID FROM TimeRegister WHERE People = "
                     "%1)"},
                    {"DELETE FROM TimeRegister WHERE People = %1"}};
        case DeleteKind::Role:
            return {
                {"DELETE FROM TimeRegister WHERE ID IN (SELECT TimeRegister FROM RoleTime WHERE Role = %1)"},
                {"DELETE FROM RoleTime WHERE TimeRegister IN (SELECT TimeRegister FROM RoleTime WHERE Role = "
                 "%1)"},
                {"DELETE FROM Role WHERE ID = %1", true}};
        case DeleteKind::Category:
            return {{"DELETE FROM Subcategory WHERE Parent = %1"},
                    {"DELETE FROM Category WHERE ID = %1", true},
                    {"DELETE FROM RoleTime WHERE TimeRegister IN (SELECT ID FROM TimeRegister WHERE Category "
                     "= %1)"},
                    {"DELETE FROM TimeRegister WHERE Category = %1"}};
        case DeleteKind::Subcategory:
            break;
    }
    return {
        {"DELETE FROM Subcategory WHERE ID = %1", true},
        {"DELETE FROM RoleTime WHERE TimeRegister IN (SELECT ID FROM TimeRegister WHERE Subcategory = %1)"},
        {"DELETE FROM TimeRegister WHERE Subcategory = %1"}};
}

// The table of an item that can have a target; empty for the others.
QString TargetTable(DeleteKind kind) {
    switch (kind) {
        case DeleteKind::Person:
            return QStringLiteral("People");
        case DeleteKind::Role:
            return QStringLiteral("Role");
        case DeleteKind::Category:
            return QStringLiteral("Category");
        case DeleteKind::TimeEntry:
        case DeleteKind::Subcategory:
            break;
    }
    return QString();
}

}  // namespace

bool DeleteWithDependants(DeleteKind kind, const QString& id) {
    if (!IsDecimalId(id))
        return false;
    if (kind != DeleteKind::TimeEntry && id == QStringLiteral("1"))
        return true;
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive())
        return false;
    CAdoRecordset rs(AppDatabase);
    for (const Step& step : Steps(kind)) {
        if (!rs.Open(QString::fromLatin1(step.sql).arg(id)) || (step.removesRecord && rs.RowsChanged() == 0))
            return false;
    }
    const QString targetTable = TargetTable(kind);
    if (!targetTable.isEmpty() && !DeleteTarget(rs, targetTable, id.toLongLong()))
        return false;
    return transaction.Commit();
}
