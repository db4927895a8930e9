#pragma once

#include <QString>

// Outcome of checking or making the database file at start-up.
enum class DatabaseState { Ready, Created, Missing, NotADatabase, UnknownSchema, ReadOnly, CannotCreate };

// Makes a new database at `path` from the schema with the four reserved "~" rows, creating the
// folders. It is built under a temporary name and renamed into place, so an existing file at
// `path` is never touched (CannotCreate then).
DatabaseState CreateDatabase(const QString& path);

// Checks that `path` is a writable SQLite database with the program's tables and a schema version
// this program knows. Nothing is written, except that a change a crash left half done is rolled
// back first, as SQLite does on every open.
DatabaseState CheckDatabase(const QString& path);

// The schema's SQL text.
QString SchemaSql();
