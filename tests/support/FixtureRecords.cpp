/*
 * Writes fixture rows as plain SQL through recordsets on AppDatabase, so a test must have pointed
 * that at a database first. The row helpers report a failed statement and let the test go on.
 * MakeFormat1File stands apart: it builds a file of its own through SQLite and leaves AppDatabase
 * alone.
 */
#include "tests/support/FixtureRecords.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

void ExecSql(const QString& sql) {
    CAdoRecordset rs(AppDatabase);
    EXPECT_TRUE(rs.Open(sql)) << "fixture statement failed: " << sql.toStdString();
}

void AddEntry(const FixtureEntry& e) {
    CAdoRecordset rs(AppDatabase);
    // The two free texts are bound to the ? marks in order, description then note, so quotes or
    // percent signs in them cannot disturb the statement; the other values are spliced in by arg.
    EXPECT_TRUE(
        rs.Open(QStringLiteral("INSERT INTO TimeRegister (ID, Description, OccurTime, Duration, People, "
                               "Category, Subcategory, Status, Note, Importance, Urgency) VALUES "
                               "(%1, ?, '%2', %3, %4, %5, %6, %7, ?, %8, %9)")
                    .arg(e.id)
                    .arg(e.date)
                    .arg(e.minutes)
                    .arg(e.people)
                    .arg(e.category)
                    .arg(e.subcategory)
                    .arg(e.status)
                    .arg(e.importance)
                    .arg(e.urgency),
                {e.description, e.note}))
        << "fixture entry " << e.id;
}

// The table name becomes part of the SQL, since a name cannot be bound. Tables other than
// Subcategory get no Parent column, and `parent` is ignored for them.
void AddNamedItem(const QString& table, int id, const QString& name, int priority, int parent) {
    CAdoRecordset rs(AppDatabase);
    const QString sql =
        table == QStringLiteral("Subcategory")
            ? QStringLiteral("INSERT INTO Subcategory (ID, Name, Priority, Parent) VALUES (%1, ?, %2, %3)")
                  .arg(id)
                  .arg(priority)
                  .arg(parent)
            : QStringLiteral("INSERT INTO %1 (ID, Name, Priority) VALUES (%2, ?, %3)")
                  .arg(table)
                  .arg(id)
                  .arg(priority);
    EXPECT_TRUE(rs.Open(sql, {name})) << "fixture " << table.toStdString() << " " << id;
}

void AddRoleLink(int id, int role, int entry) {
    ExecSql(QStringLiteral("INSERT INTO RoleTime (ID, Role, TimeRegister) VALUES (%1, %2, %3)")
                .arg(id)
                .arg(role)
                .arg(entry));
}

// A failed ASSERT leaves just this function; the calling test carries on.
void MakeFormat1File(const QString& path) {
    QFile schema(QStringLiteral(KAIROVA_FORMAT1_SCHEMA));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // sqlite3_exec runs the script's statements in turn and stops at the first error. EXPECT
    // rather than ASSERT, so that the close below is still reached.
    EXPECT_EQ(sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}
