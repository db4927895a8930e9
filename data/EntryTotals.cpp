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

// A statement whose value is 1 when the file's schema (or the connection's own, "temp") holds
// every one of `names`.
BoundQuery HoldsAll(const char* schema, const QStringList& names) {
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
    return {QStringLiteral("SELECT count(*) = %1 FROM %2.sqlite_master WHERE name IN (%3)")
                .arg(QString::number(names.size()), QLatin1String(schema), marks.join(u',')),
            names};
}

bool Holds(CAdoConnection& connection, const BoundQuery& check) {
    CAdoRecordset rs(connection);
    return rs.Open(check.sql, check.params) && rs.GetFieldInt(0) == 1;
}

// The CREATE VIEW statements of the section, each with its closing semicolon.
QStringList ViewStatements() {
    const QString sql = EntryTotalsSql();
    QStringList views;
    static const QRegularExpression view(
        QStringLiteral("^CREATE VIEW .*?;$"),
        QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
    for (auto it = view.globalMatch(sql); it.hasNext();) views << it.next().captured(0);
    return views;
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

BoundQuery EntryTotalsCheck() {
    return HoldsAll("main", EntryTotalsObjects());
}

bool HasEntryTotals(CAdoConnection& connection) {
    return Holds(connection, EntryTotalsCheck());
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

bool MakeEntryViews(CAdoConnection& connection) {
    const QStringList views = ViewStatements();
    QStringList names;
    for (const QString& view : views) names << CreatedObject().match(view).captured(2);
    if (Holds(connection, HoldsAll("main", names)) || Holds(connection, HoldsAll("temp", names)))
        return true;
    for (QString view : views) {
        view.replace(0, int(qstrlen("CREATE VIEW")), QStringLiteral("CREATE TEMP VIEW"));
        if (!Exec(connection, view))
            return false;
    }
    return true;
}
