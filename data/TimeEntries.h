#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class CAdoRecordset;

// One TimeRegister row, every column typed. A new entry has no key person, category or
// subcategory: the reserved "none" rows (1).
struct TimeEntry {
    qint64 id = 0;
    QString description;
    QDate day;
    qint64 minutes = 0;  // as stored: a file edited elsewhere may hold any
    qint64 person = 1;
    qint64 category = 1;
    qint64 subcategory = 1;
    int status = 0;  // 0 N/A, 1 Completed, 2 In process, 3 Failed
    QString note;
    int importance = 1;
    int urgency = 1;
};

// Reads the entry `id`; false when the query failed or there is no such entry. A stored day that
// cannot be read is left invalid.
bool ReadEntry(CAdoRecordset& rs, qint64 id, TimeEntry& entry);

// Stores `entry` as a new entry under the next identifier, which `entry.id` receives; the row and
// its counter are one transaction. A failed insert still uses up the identifier.
bool InsertEntry(CAdoRecordset& rs, TimeEntry& entry);

// Writes `entry` over the stored row of its ID, a delete and then an insert of every column, in
// one transaction; its role links stay. An entry that is gone (deleted by another program) is not
// written back as a new one: false.
bool RewriteEntry(CAdoRecordset& rs, const TimeEntry& entry);

// What the Time Register and Search results lists show of an entry.
struct ListedEntry {
    qint64 id = 0;
    QString dayText;  // in the user's short-date form
    QString description;
    qint64 minutes = 0;
    int status = 0;
};

// Hands the entries that pass `condition` to `take` in list order: by day, importance and ID.
// `condition` is a WHERE clause on TimeRegister (" WHERE ..."), or empty for every entry, whose `?`
// marks are bound to `params`. False when the query did not open.
bool ListEntries(CAdoRecordset& rs, const QString& condition, const QStringList& params,
                 const std::function<void(ListedEntry&)>& take);
