#pragma once

#include <QString>

class CAdoRecordset;
class CAutoComboBox;

// The reserved "none" rows are named "~"; every editor shows that name as empty text.
QString ShownName(const QString& storedName);

// Identifiers travel as decimal texts; only such texts are ever written into a statement.
bool IsDecimalId(const QString& text);

// Runs `sql` and adds column `column` of every row to the box's list (the box sorts them).
// Returns whether the query opened.
bool FillNames(CAdoRecordset& rs, CAutoComboBox& box, const QString& sql, int column = 1);

class QDateEdit;
// A date picker for the date only, shown in the user's short-date form with a four-digit year.
void SetShortDateDisplay(QDateEdit& picker);
