#pragma once

#include <QString>

#include <functional>

class CAdoConnection;

// Outcome of checking or making the database file at start-up.
// NotADatabase: no SQLite file, or one without the program's tables; UnknownSchema: a newer format;
// Damaged: the program's file, cut short or with a table missing; Busy: another program holds a
// lock that stops even reading, past the busy timeout.
enum class DatabaseState {
    Ready,
    Created,
    Missing,
    NotADatabase,
    UnknownSchema,
    Damaged,
    Busy,
    ReadOnly,
    CannotCreate
};

// Makes a new database at `path` from the schema with the four reserved "~" rows, creating the
// folders. It is built under a temporary name and renamed into place, so an existing file at
// `path` is never touched (CannotCreate then).
DatabaseState CreateDatabase(const QString& path);

// Checks that `path` is a writable SQLite database with the program's tables, whole pages and a
// schema version this program knows; it waits for another program's lock one busy timeout at
// most. Nothing is written, except that a change a crash left half done is rolled back first, as
// SQLite does on every open.
DatabaseState CheckDatabase(const QString& path);
// The same check through `connection`'s own handle, which stays open for the program's queries
// (the file's schema is then read once at start-up, not twice).
DatabaseState CheckDatabase(CAdoConnection& connection);

// Brings a writable database that CheckDatabase found ready up to this program's format: a file of
// an older one is copied beside it first ("<name>-format-<its version>.cdb", kept) and then changed
// in one transaction; a file of this format whose kept totals are missing or incomplete gets them
// made again. False when the file stays as it was (the copy or the change could not be written).
// `reportWork` is called as the copy and the change begin and now and then while they run (that
// can take many seconds), never when the file is already up to date.
bool UpgradeDatabase(CAdoConnection& connection, const std::function<void()>& reportWork = {});

// The schema's SQL text.
QString SchemaSql();
