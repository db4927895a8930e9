#pragma once

#include <QString>

// The statements the analyses read the database with. `condition` is the period's WHERE clause on
// TimeRegister (" WHERE TimeRegister.OccurTime ..."), or empty for every entry.

// The items an analysis counts the entries' time by.
enum class CountedItems { Roles, People, Categories };

// What an analysis reads of each entry beside its items: the minutes; the minutes with the
// importance and the urgency; the status.
enum class EntryFigures { Minutes, Levels, Status };

// One row per entry of the period, or per link of an entry for the roles (an entry of two roles
// counts for each). The columns: the item (the category with the subcategory), then the minutes
// (Minutes), the minutes, importance and urgency (Levels), or the status and the entry's ID (Status;
// the roles only, the others give the status alone).
QString EntryFiguresQuery(CountedItems items, EntryFigures figures, const QString& condition);

// The minutes of each entry of the period and its level of importance, or of urgency.
QString LevelMinutesQuery(bool importance, const QString& condition);

// Every item, the reserved one too, in list order (by priority, then name); ID, Name and Priority
// are its first columns.
QString CountedItemsQuery(CountedItems items, EntryFigures figures);

// The subcategories of a category in list order: ID, Name, Priority, Parent.
QString SubcategoriesQuery(qint64 categoryId);

// The days of the entries, the earliest first.
QString EntryDaysQuery();
