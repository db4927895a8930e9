#pragma once

#include <QString>
#include <QStringList>

class CAdoRecordset;
class CAutoComboBox;

// The reserved "none" rows are named "~"; every editor shows that name as empty text.
QString ShownName(const QString& storedName);

// Lists the names of `table` (Role, People or Category; the reserved row left out) in the box,
// sorted by the box. A box that already lists the table as it stands keeps its list and shows
// its first item again. Returns whether the box lists the names.
bool FillNames(CAdoRecordset& rs, CAutoComboBox& box, const char* table);

// Empties every text field of `page` (undo history included; the date and number pickers'
// own fields are left to their values).
class QWidget;
void ClearTextFields(QWidget& page);

// Shows `text` in the box only when it differs, so that showing unchanged values is no change
// notification (and the user's caret stays where it was).
class QLineEdit;
class QPlainTextEdit;
void ShowText(QLineEdit& edit, const QString& text);
void ShowText(QPlainTextEdit& edit, const QString& text);

// Lets a one-line box take a text of any length. QLineEdit takes 32,767 characters unless told
// otherwise and drops the rest of a longer paste without a word; the editors store what was typed.
void TakeAnyLength(QLineEdit& edit);

class QDateEdit;
// A date picker for the date only, shown in the user's short-date form with a four-digit year.
void SetShortDateDisplay(QDateEdit& picker);
