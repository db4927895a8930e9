/*
 * Isolates a test's folders and database, and reads the stored rows back for comparison. The
 * constructor leaves AppDatabase without a path until MakeDatabase gives it one. Query, ListRows
 * and AllRows all end in Rows, which opens its own connection and so sees what is committed to the
 * file.
 */
#include "tests/support/TestEnv.h"

#include "data/CAdoConnection.h"
#include "data/Identifiers.h"
#include "data/RoleLinks.h"
#include "data/Schema.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

// The variables are process-wide, so each new TestEnv redirects them to its own directory.
TestEnv::TestEnv() {
    qputenv("XDG_CONFIG_HOME", QDir(m_dir.path()).filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", QDir(m_dir.path()).filePath("data").toUtf8());
    qputenv("HOME", QDir(m_dir.path()).filePath("home").toUtf8());
    AppDatabase.SetPath(QString());
    ResetLastIds();
    EntryRoleIds.clear();
}

// This body runs before m_dir is destroyed, so the database is let go before its directory is
// removed.
TestEnv::~TestEnv() {
    AppDatabase.SetPath(QString());
}

void TestEnv::MakeDatabase() {
    // On failure the function returns here and AppDatabase keeps its empty path.
    ASSERT_EQ(CreateDatabase(DatabasePath()), DatabaseState::Created);
    AppDatabase.SetPath(DatabasePath());
    ResetLastIds();
}

// Two rows of two columns give "1|a", a newline, then "2|b"; no rows give an empty string.
QString TestEnv::Query(const QString& sql) const {
    QStringList rows;
    for (const QStringList& row : Rows(sql)) rows << row.join(u'|');
    return rows.join(u'\n');
}

QList<QStringList> TestEnv::Rows(const QString& sql) const {
    sqlite3* db = nullptr;
    QList<QStringList> rows;
    if (sqlite3_open_v2(DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                QStringList columns;
                // A NULL column has no bytes and reads as an empty text, just like ''.
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                                 sqlite3_column_bytes(stmt, i));
                rows << columns;
            }
        } else {
            ADD_FAILURE() << "bad test query: " << sqlite3_errmsg(db);
        }
        // Finalized before the close, which SQLite refuses while a statement is open.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// The fixed table order and ORDER BY ID make two snapshots of unchanged data compare equal.
QString TestEnv::ListRows() const {
    QString rows;
    for (const char* table : {"TimeRegister", "RoleTime", "Role", "People", "Category", "Subcategory"})
        rows += Query(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(QLatin1String(table))) +
                QStringLiteral(" / ");
    return rows;
}

QString TestEnv::AllRows() const {
    return ListRows() + Query(QStringLiteral("SELECT * FROM Autonumber ORDER BY TableName"));
}
