#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct sqlite3;

// The dated copies of the database kept beside it: "<name>-YYYY-MM-DD.cdb", one a day, the last
// seven. Copies are made with SQLite's backup API from the open connection, never by copying the
// file, so a copy is always a consistent database. Only copies the program wrote are ever
// removed: each is listed in a record beside them with the identity (inode and modification
// time) its file had when written, and a file that no longer matches its line, or was never
// listed, is the user's and stays, whatever its name.
class CBackup {
public:
    static constexpr int kKeep = 7;

    // The copy's path for `day` beside `databasePath`.
    static QString CopyPath(const QString& databasePath, const QDate& day);

    // The record of the copies written beside `databasePath`: "<database file name>.copies".
    static QString RecordPath(const QString& databasePath);

    // The copies the program wrote beside `databasePath` that are still as it wrote them, oldest
    // first.
    static QStringList Copies(const QString& databasePath);

    // Makes the copy of `day` from `db` unless the program made that day's already (the first copy
    // of a day holds the day's oldest state), then removes the oldest of its copies from before
    // `day` while more than kKeep are left: the day's own copy and any dated later stay. False when
    // the copy could not be made (anything else holds its name, or it could not be written or
    // recorded); the database itself is never changed.
    static bool MakeDailyCopy(sqlite3* db, const QString& databasePath, const QDate& day);
};
