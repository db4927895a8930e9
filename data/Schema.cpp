#include "data/Schema.h"

#include "data/CAdoConnection.h"
#include "data/SqlHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

namespace {

constexpr int kSchemaVersion = 1;
const char* const kTables[] = {"Role",         "People",   "Category",  "Subcategory",
                               "TimeRegister", "RoleTime", "Autonumber"};

int IntQuery(sqlite3* db, const char* sql, int fallback) {
    sqlite3_stmt* stmt = nullptr;
    int value = fallback;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

bool HasTable(sqlite3* db, const char* table) {
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
        found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);
    return found;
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
    const QFileInfo info(path);
    if (!info.exists())
        return DatabaseState::Missing;
    if (!info.isFile() || info.size() == 0)
        return DatabaseState::NotADatabase;
    sqlite3* db = nullptr;
    // Read-write (never created): a journal left hot by a crash must be rolled back before the
    // file can be read at all, and a read-only connection cannot do that.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return DatabaseState::NotADatabase;
    }
    sqlite3_busy_timeout(db, CAdoConnection::kBusyTimeoutMs);
    DatabaseState state = DatabaseState::Ready;
    const int version = IntQuery(db, "PRAGMA user_version", -1);
    if (version < 0 || IntQuery(db, "SELECT count(*) FROM sqlite_master", -1) < 0) {
        state = DatabaseState::NotADatabase;
    } else if (version > kSchemaVersion) {
        state = DatabaseState::UnknownSchema;
    } else {
        for (const char* table : kTables) {
            if (!HasTable(db, table))
                state = DatabaseState::UnknownSchema;
        }
    }
    sqlite3_close(db);
    if (state == DatabaseState::Ready && (!info.isWritable() || !QFileInfo(info.absolutePath()).isWritable()))
        state = DatabaseState::ReadOnly;
    return state;
}
