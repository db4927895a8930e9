#include "data/Schema.h"

#include "data/CAdoConnection.h"
#include "data/CTransaction.h"
#include "data/EntryTotals.h"
#include "data/SqlHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace {

constexpr int kSchemaVersion = 2;
// How many of the program's tables a file holds: all of them, or none for another program's file.
const char* const kCountTables =
    "SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN ('Role','People','Category',"
    "'Subcategory','TimeRegister','RoleTime','Autonumber')";
constexpr int kTableCount = 7;
// The work of an upgrade is reported this often: every so many steps of SQLite's machine (about a
// millisecond's work), and every so many pages of the copy (a few megabytes).
constexpr int kMachineStepsPerReport = 100000;
constexpr int kCopyPagesPerReport = 1024;

// The first column of the first row of `sql` as an integer in `value`; the store's result code.
int IntQuery(sqlite3* db, const QByteArray& sql, int& value) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            value = sqlite3_column_int(stmt, 0);
        rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    sqlite3_finalize(stmt);
    return rc;
}

DatabaseState StateOfFailure(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DatabaseState::Busy;
        case SQLITE_NOTADB:
            return DatabaseState::NotADatabase;
        default:
            return DatabaseState::Damaged;
    }
}

// What the open file holds. The first failing query ends the check, so a lock costs one busy
// timeout, not one per query.
DatabaseState Inspect(sqlite3* db, const QString& path) {
    int version = 0;
    int tables = 0;
    int pageSize = 0;
    int rc = IntQuery(db, "PRAGMA user_version", version);
    if (rc == SQLITE_OK)
        rc = IntQuery(db, kCountTables, tables);
    if (rc == SQLITE_OK)
        rc = IntQuery(db, "PRAGMA page_size", pageSize);
    if (rc != SQLITE_OK)
        return StateOfFailure(rc);
    if (version > kSchemaVersion)
        return DatabaseState::UnknownSchema;
    if (tables == 0)
        return DatabaseState::NotADatabase;
    if (tables < kTableCount)
        return DatabaseState::Damaged;
    // SQLite reads a file cut inside its last page as if zeros followed, so only the size tells
    // that part of a page is lost. Read after the queries: they roll back what a crash left.
    if (pageSize <= 0 || QFileInfo(path).size() % pageSize != 0)
        return DatabaseState::Damaged;
    return DatabaseState::Ready;
}

bool BuildDatabase(const QString& path) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    const QByteArray sql = "BEGIN;" + SchemaSql().toUtf8() + ";COMMIT;";
    int rc = SQLITE_OK;
    if (ok) {
        rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        ok = rc == SQLITE_OK;
    }
    if (!ok)
        TraceComError(rc != SQLITE_OK ? rc : sqlite3_errcode(db));
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// A copy of the file as it is, beside it: "<name>-format-<version>.cdb", or with "-2", "-3" ...
// after it when that name is taken. Written under a temporary name and renamed, never over a file.
bool KeepFormatCopy(sqlite3* db, const QString& path, int version, const std::function<void()>& working) {
    const QFileInfo database(path);
    QTemporaryFile temporary(database.absolutePath() + QStringLiteral("/.Kairova-copy-XXXXXX"));
    if (!temporary.open())
        return false;
    temporary.close();
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(temporary.fileName()).constData(), &copy,
                              SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_backup* backup = ok ? sqlite3_backup_init(copy, "main", db, "main") : nullptr;
    int rc = SQLITE_OK;
    while (backup && (rc = sqlite3_backup_step(backup, kCopyPagesPerReport)) == SQLITE_OK) working();
    ok = backup && rc == SQLITE_DONE;
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    const QString stem = database.absolutePath() + u'/' + database.completeBaseName() +
                         QStringLiteral("-format-%1").arg(version);
    for (int n = 1; ok && n <= 100; ++n) {
        const QString name =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QStringLiteral(".cdb");
        if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink() &&
            QFile::rename(temporary.fileName(), name)) {
            temporary.setAutoRemove(false);
            return true;
        }
    }
    return false;
}

int ReportWork(void* working) {
    (*static_cast<std::function<void()>*>(working))();
    return 0;
}

// Counts the totals from the entries, reporting the work as it goes.
bool RebuildReporting(CAdoConnection& connection, std::function<void()> working) {
    working();
    sqlite3_progress_handler(connection.Handle(), kMachineStepsPerReport, ReportWork, &working);
    const bool rebuilt = RebuildEntryTotals(connection);
    sqlite3_progress_handler(connection.Handle(), 0, nullptr, nullptr);
    return rebuilt;
}

}  // namespace

QString SchemaSql() {
    QFile file(QStringLiteral(":/kairova/schema.sql"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

DatabaseState CreateDatabase(const QString& path) {
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink() || !QDir().mkpath(target.absolutePath()))
        return DatabaseState::CannotCreate;
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.Kairova-new-XXXXXX"));
    if (!temporary.open())
        return DatabaseState::CannotCreate;
    temporary.close();
    if (!BuildDatabase(temporary.fileName()))
        return DatabaseState::CannotCreate;
    // QFile::rename never replaces an existing file, so one that appeared meanwhile is kept; unlike
    // link() it also works on file systems without hard links.
    if (!QFile::rename(temporary.fileName(), path))
        return DatabaseState::CannotCreate;
    return DatabaseState::Created;
}

DatabaseState CheckDatabase(const QString& path) {
    CAdoConnection connection(path);
    return CheckDatabase(connection);
}

DatabaseState CheckDatabase(CAdoConnection& connection) {
    const QString path = connection.Path();
    const QFileInfo info(path);
    if (!info.exists())
        return DatabaseState::Missing;
    if (!info.isFile() || info.size() == 0)
        return DatabaseState::NotADatabase;
    // Read-write (never created): a journal left hot by a crash must be rolled back before the
    // file can be read at all, and a read-only connection cannot do that.
    sqlite3* db = connection.Handle();
    if (!db)
        return DatabaseState::NotADatabase;
    // One read transaction: no other program can change the file between the queries and the
    // size check.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    DatabaseState state = Inspect(db, path);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (state == DatabaseState::Ready && (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable()))
        state = DatabaseState::ReadOnly;
    return state;
}

bool UpgradeDatabase(CAdoConnection& connection, const std::function<void()>& reportWork) {
    const std::function<void()> working = reportWork ? reportWork : [] {};
    sqlite3* db = connection.Handle();
    int version = 0;
    if (!db || IntQuery(db, "PRAGMA user_version", version) != SQLITE_OK)
        return false;
    if (version >= kSchemaVersion)
        return HasEntryTotals(connection) || RebuildReporting(connection, working);
    working();
    if (!KeepFormatCopy(db, connection.Path(), version, working))
        return false;
    CTransaction transaction(connection);
    return transaction.IsActive() && RebuildReporting(connection, working) &&
           sqlite3_exec(db,
                        QByteArray("PRAGMA user_version = " + QByteArray::number(kSchemaVersion)).constData(),
                        nullptr, nullptr, nullptr) == SQLITE_OK &&
           transaction.Commit();
}
