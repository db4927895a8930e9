/*
 * Opens a second connection to an existing database file and runs plain SQL on it. Exec reports
 * success and Number reads a single value; LinkedRole combines them to prepare a role for the
 * delete benchmarks.
 */
#include "bench/CBareConnection.h"

#include <QFile>

#include <sqlite3.h>

CBareConnection::CBareConnection(const QString& path) {
    sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    // Waits up to five seconds for a lock, since the program may have the same file open.
    sqlite3_busy_timeout(m_db, 5000);
    Exec(QStringLiteral("PRAGMA synchronous=FULL"));
}

CBareConnection::~CBareConnection() {
    sqlite3_close(m_db);
}

bool CBareConnection::Exec(const QString& sql) {
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

int CBareConnection::Number(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    // Finalizing also ends the read, so no lock stays behind; a null statement is accepted.
    sqlite3_finalize(stmt);
    return value;
}

int CBareConnection::LinkedRole() {
    const int role = Number(QStringLiteral("SELECT MAX(ID) FROM Role")) + 1;
    // Each step runs only if the one before succeeded. ROW_NUMBER numbers the links on from the
    // highest ID: after 500 come 501, 502 and so on.
    const bool ok =
        Exec(QStringLiteral("BEGIN IMMEDIATE")) &&
        Exec(QStringLiteral("INSERT INTO Role(ID,Name,Priority,Note) VALUES(%1,'Benchmark role',0,'')")
                 .arg(role)) &&
        Exec(QStringLiteral(
                 "INSERT INTO RoleTime(ID,Role,TimeRegister) SELECT (SELECT MAX(ID) FROM RoleTime) + "
                 "ROW_NUMBER() OVER (ORDER BY ID), %1, ID FROM (SELECT ID FROM TimeRegister ORDER BY ID "
                 "LIMIT 2000)")
                 .arg(role)) &&
        Exec(QStringLiteral("COMMIT"));
    return ok ? role : 0;
}
