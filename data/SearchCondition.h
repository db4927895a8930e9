#pragma once

#include <QString>
#include <QStringList>

// The condition on TimeRegister that finds `text` in the entries' descriptions, notes or both
// (both: the text must be in each), with `?` marks for `params`; empty when neither field is
// chosen. The text matches literally (its % and _ are no wildcards) and without regard to letter
// case, in every script. The window's search and the command line's export both use it.
void SearchCondition(const QString& text, bool inDescription, bool inNote, QString& condition,
                     QStringList& params);

// The WHERE clause `condition` (" WHERE ..." or empty) narrowed to the entries that pass `search`
// too (a condition as SearchCondition makes it; empty: no narrowing).
QString NarrowedCondition(const QString& condition, const QString& search);
