#pragma once

#include <QString>
#include <QStringList>

class CAdoRecordset;
class CAutoComboBox;

// The reserved "none" rows are named "~"; every editor shows that name as empty text.
QString ShownName(const QString& storedName);

// Identifiers travel as decimal texts; only such texts are ever written into a statement.
bool IsDecimalId(const QString& text);

// Runs `sql` and adds column `column` of every row to the box's list (the box sorts them).
// Returns whether the query opened.
bool FillNames(CAdoRecordset& rs, CAutoComboBox& box, const QString& sql, int column = 1);

// Shows `text` in the box only when it differs, so that showing unchanged values is no change
// notification (and the user's caret stays where it was).
class QLineEdit;
class QPlainTextEdit;
void ShowText(QLineEdit& edit, const QString& text);
void ShowText(QPlainTextEdit& edit, const QString& text);

// Rewrites the row `id` of `table` (a delete, then `insert` with `params`) in one transaction,
// so that a failed insert keeps the row. Returns whether both ran.
bool RewriteRow(CAdoRecordset& rs, const QString& table, const QString& id, const QString& insert,
                const QStringList& params);

class QDateEdit;
// A date picker for the date only, shown in the user's short-date form with a four-digit year.
void SetShortDateDisplay(QDateEdit& picker);
