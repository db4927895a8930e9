#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

// Full Unicode case folding (the C and F mappings of the Unicode character database): two texts
// that differ only in letter case fold to the same text, in every script. Folding is not
// accent-blind ("café" stays "café"), and it is full: "Straße" folds to "strasse", like "STRASSE".
QString FoldCase(QStringView text);

// Adds the SQL function ContainsText(text, part) to the connection: 1 when `part` occurs in `text`
// once both are folded as FoldCase does, 0 when not, NULL when either is NULL. The part is taken
// literally: no character of it is a wildcard. A connection that lacks the function (out of
// memory) fails the statements that use it, like any bad SQL.
void AddTextFunctions(sqlite3* db);
