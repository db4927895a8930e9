#pragma once

#include "data/SqlHelpers.h"

#include <QString>

class CAdoConnection;

// The totals the analyses of long periods read: the schema's EntryTotals table, the views that
// read the entries as the analyses do and the triggers that keep the table right in every change.

// The table's name, which a change's record leaves out (the triggers make its rows again).
inline constexpr char kEntryTotalsTable[] = "EntryTotals";

// The schema's statements that make the table, the views and the triggers and fill the table from
// the entries and their links.
QString EntryTotalsSql();

// A statement whose one value is 1 when the file holds every one of them, and then the table is
// right, as the triggers keep it; 0 when it does not.
BoundQuery EntryTotalsCheck();
bool HasEntryTotals(CAdoConnection& connection);

// Makes them afresh, the table filled from the entries, in one transaction: whatever of them the
// file held goes first. False when the file could not be changed.
bool RebuildEntryTotals(CAdoConnection& connection);

// Where the file lacks the views (a file of the older format that stays so), makes them for this
// connection alone, so that the analyses read its entries the same way. False when they are
// missing still.
bool MakeEntryViews(CAdoConnection& connection);
