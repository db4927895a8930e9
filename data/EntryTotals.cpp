#include "data/EntryTotals.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Schema.h"
#include "data/SqlHelpers.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// The schema's part that makes the kept totals starts here and runs to its end.
const char kSectionStart[] = "-- Kept totals.";

const QRegularExpression& CreatedObject() {
    static const QRegularExpression created(QStringLiteral("^CREATE (TABLE|VIEW|TRIGGER) (\\w+)"),
                                            QRegularExpression::MultilineOption);
    return created;
}

// How many of `names` the file's schema (or the connection's own, "temp") holds.
int CountObjects(CAdoConnection& connection, const char* schema, const QStringList& names) {
    CAdoRecordset rs(connection);
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    const QString sql = QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name IN (%2)")
                            .arg(QLatin1String(schema), marks.join(u','));
    return rs.Open(sql, names) ? rs.GetFieldInt(0) : -1;
}

bool Exec(CAdoConnection& connection, const QString& sql) {
    const int rc = sqlite3_exec(connection.Handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        TraceComError(rc);
    return rc == SQLITE_OK;
}

// The names of what the kept totals' statements make.
QStringList EntryTotalsObjects() {
    QStringList names;
    for (auto it = CreatedObject().globalMatch(EntryTotalsSql()); it.hasNext();)
        names << it.next().captured(2);
    return names;
}

}  // namespace

QString EntryTotalsSql() {
    const QString schema = SchemaSql();
    const qsizetype start = schema.indexOf(QLatin1String(kSectionStart));
    return start < 0 ? QString() : schema.mid(start);
}

bool HasEntryTotals(CAdoConnection& connection) {
    const QStringList names = EntryTotalsObjects();
    return !names.isEmpty() && CountObjects(connection, "main", names) == names.size();
}

bool RebuildEntryTotals(CAdoConnection& connection) {
    if (!connection.Handle())
        return false;
    CTransaction transaction(connection);
    if (!transaction.IsActive())
        return false;
    // Triggers first: one left behind would fire on a table or view that is gone.
    QString drop;
    for (auto it = CreatedObject().globalMatch(EntryTotalsSql()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        drop.prepend(QStringLiteral("DROP %1 IF EXISTS main.%2;").arg(match.captured(1), match.captured(2)));
    }
    return Exec(connection, drop) && Exec(connection, EntryTotalsSql()) && transaction.Commit();
}
