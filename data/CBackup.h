#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct sqlite3;

// The dated copies of the database kept beside it: "<name>-YYYY-MM-DD.cdb", one a day, the last
// seven. Copies are made with SQLite's backup API from the open connection, never by copying the
// file, so a copy is always a consistent database.
class CBackup {
public:
    static constexpr int kKeep = 7;

    // The copy's path for `day` beside `databasePath`.
    static QString CopyPath(const QString& databasePath, const QDate& day);

    // The copies beside `databasePath`, oldest first.
    static QStringList Copies(const QString& databasePath);

    // Makes the copy of `day` from `db` unless it exists already (the first copy of a day holds the
    // day's oldest state), then removes all but the newest kKeep copies. False when the copy could
    // not be written; the database itself is never changed.
    static bool MakeDailyCopy(sqlite3* db, const QString& databasePath, const QDate& day);
};
