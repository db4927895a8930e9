#pragma once

#include "data/EntryDays.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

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

// Where an entry stands in the lists' order (by day, importance and ID, as the TimeRegisterByDate
// index holds them): the day and the importance as stored, of whatever type, and the ID.
struct EntryKey {
    QVariant day;
    QVariant importance;
    qint64 id = 0;
};

// The entries a list shows: those that pass `condition`, a WHERE clause on TimeRegister
// (" WHERE ...") or empty for every entry, whose `?` marks are bound to `params`.
struct EntryListing {
    QString condition;
    QStringList params;
};

// A stretch of a listing: its entries after `after` and before `before` (either open), walked
// from its start or, `fromEnd`, from its end backwards.
struct EntryStretch {
    std::optional<EntryKey> after;
    std::optional<EntryKey> before;
    bool fromEnd = false;
};

// Hands the first `limit` entries of the stretch (all with a negative limit) to `take` with their
// keys, in the order it is walked. False when the query did not open.
bool ListEntryPage(CAdoRecordset& rs, const EntryListing& listing, const EntryStretch& stretch, int limit,
                   const std::function<void(ListedEntry&, const EntryKey&)>& take);

// The key of the `count`th entry of the stretch in the order it is walked (reading keys alone);
// nothing when it holds fewer or the query did not open.
std::optional<EntryKey> SkipEntries(CAdoRecordset& rs, const EntryListing& listing,
                                    const EntryStretch& stretch, qint64 count);

// How many entries a listing shows and their minutes added up as the list adds them (a sum past 64
// bits stops at the largest value).
struct EntryCount {
    qint64 entries = 0;
    qint64 minutes = 0;
};

// The count of `listing`. Given `days`, the days of a listing that has no other condition, the
// whole months among them are read from the file's kept totals when it has them. Nothing when the
// query failed.
std::optional<EntryCount> CountEntries(CAdoRecordset& rs, const EntryListing& listing,
                                       const EntryDays* days = nullptr);
