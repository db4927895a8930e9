/*
 * Deletes a record together with the time entries and role links that depend on it, in one
 * transaction. Statements gives the SQL for each kind, and DeleteWithDependants runs it in that
 * order, leaving without a commit at the first failure.
 */
#include "ui/edit/DeleteCascade.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "ui/edit/EditHelpers.h"

#include <QStringList>

namespace {

// The statements of each kind, in order; %1 is the record's ID. The links of the entries a
// cascade removes go first, while the entries still say which ones they are.
QStringList Statements(DeleteKind kind) {
    switch (kind) {
        case DeleteKind::TimeEntry:
            return {"DELETE FROM RoleTime WHERE TimeRegister = %1", "DELETE FROM TimeRegister WHERE ID = %1"};
        case DeleteKind::Person:
            return {
                "DELETE FROM People WHERE ID = %1",
                "DELETE FROM RoleTime WHERE TimeRegister IN (SELECT ID FROM TimeRegister WHERE People = %1)",
                "DELETE FROM TimeRegister WHERE People = %1"};
        case DeleteKind::Role:
            // Here the entries go before the links, because only the links tell which entries have
            // the role. The second statement then removes every link of those entries: if entry 12
            // has roles 5 and 8, deleting role 5 removes the entry and both links.
            return {
                "DELETE FROM TimeRegister WHERE ID IN (SELECT TimeRegister FROM RoleTime WHERE Role = %1)",
                "DELETE FROM RoleTime WHERE TimeRegister IN (SELECT TimeRegister FROM RoleTime WHERE Role = "
                "%1)",
                "DELETE FROM Role WHERE ID = %1"};
        case DeleteKind::Category:
            return {"DELETE FROM Subcategory WHERE Parent = %1", "DELETE FROM Category WHERE ID = %1",
                    "DELETE FROM RoleTime WHERE TimeRegister IN (SELECT ID FROM TimeRegister WHERE Category "
                    "= %1)",
                    "DELETE FROM TimeRegister WHERE Category = %1"};
        case DeleteKind::Subcategory:
            break;
    }
    return {"DELETE FROM Subcategory WHERE ID = %1",
            "DELETE FROM RoleTime WHERE TimeRegister IN (SELECT ID FROM TimeRegister WHERE Subcategory = %1)",
            "DELETE FROM TimeRegister WHERE Subcategory = %1"};
}

}  // namespace

bool DeleteWithDependants(DeleteKind kind, const QString& id) {
    // The identifier is put into the SQL as text, so anything but digits is turned away first.
    if (!IsDecimalId(id))
        return false;
    // Entries without a chosen person, role or category refer to ID 1, and a cascade from it would
    // delete them all. The request counts as done with nothing deleted. A time entry with ID 1 is
    // an ordinary record.
    if (kind != DeleteKind::TimeEntry && id == QStringLiteral("1"))
        return true;
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive())
        return false;
    CAdoRecordset rs(AppDatabase);
    for (const QString& statement : Statements(kind)) {
        if (!rs.Open(statement.arg(id)))
            return false;
    }
    return transaction.Commit();
}
