#pragma once

#include "data/EntryDays.h"
#include "data/SqlHelpers.h"

#include <QString>
#include <QStringList>

// The statements the analyses read the database with.

// The items an analysis counts the entries' time by; Levels are the pairs of importance and
// urgency.
enum class CountedItems { Roles, People, Categories, Levels };

// What an analysis reads of the entries beside their items: the minutes; the minutes with the
// minutes times the importance and times the urgency; the number of entries with the number of
// each status; the day and the minutes (a trend's).
enum class EntryFigures { Minutes, Levels, Status, DayMinutes };

// The figures of the entries of `days` by item, as the analyses read them (importance, urgency and
// status by their low byte): rows of the item and its second item (the subcategory of a category,
// the urgency of an importance, else 0), then Minutes; Minutes, ImportanceMinutes, UrgencyMinutes;
// Entries, Status0, Status1, Status2, Status3; or OccurTime, Minutes. An item's figures are the sums
// of its rows: a row is one entry (one role link for Roles) or, with `kept` (the file's kept totals
// are there), the sums of a whole month of them where the period holds the whole month, whose
// OccurTime is then the month's first day.
BoundQuery EntryFiguresQuery(CountedItems items, EntryFigures figures, const EntryDays& days, bool kept);

// Every item, the reserved one too, in list order (by priority, then name); ID, Name and Priority
// are its first columns.
QString CountedItemsQuery(CountedItems items, EntryFigures figures);

// Every subcategory by its category, each category's in list order: ID, Name, Priority, Parent.
QString SubcategoriesQuery();

// The days of the entries, the earliest first.
QString EntryDaysQuery();

// The earliest day of an entry within `days` stored as text, or with `latest` the latest one: a
// row of OccurTime, or none.
BoundQuery EntryDayQuery(const EntryDays& days, bool latest);
