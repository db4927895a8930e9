#pragma once

#include "data/NamedEntry.h"

#include <QDate>
#include <QString>

#include <optional>

// A time entry typed on one line, such as
//     1:30 Write report @Developer +Anna #Work/Docs !4 ^2 yesterday
// Words are split at spaces; a name with spaces is quoted (@"Team lead"). The marks are
//     @role      a role; the first is the primary role, the others further roles
//     +person    the key person
//     #category  or #category/subcategory
//     !N ^N      importance and urgency, 1 to 5
// and a duration (H:MM, 90m, 1.5h, 1h30m), a day (today, yesterday, a weekday name for the last
// such day, today included, or YYYY-MM-DD). Every other word, and any word in quotes, is part of
// the description. What the line leaves out stays unset. A line gives no status and no note.

// Why a line was refused, and the characters of the word at fault.
struct EntryLineError {
    int start = 0;
    int length = 0;
    QString message;
};

// What a line gave: the entry, or the first error.
struct EntryLineParse {
    NamedEntry entry;
    std::optional<EntryLineError> error;
};

// Reads `line`; day words are taken relative to `today`.
EntryLineParse ParseEntryLine(const QString& line, const QDate& today);

// `entry` written as a line that reads back as it: the description, whose words that would read
// as a mark, a duration or a day are quoted, then the roles, the person, the category and the
// levels, with names quoted where they hold a space or a slash, then the duration and the day
// when set. Quote marks cannot be written and are left out; the status and the note too.
QString EntryLineText(const NamedEntry& entry);

// The kind of name a mark word asks for, for completing it from the named lists.
enum class EntryLineName { None, Role, Person, Category, Subcategory };

// The name word the cursor stands in: its kind, where its name starts (after the mark, the quote
// or the slash) and what of the name is typed before the cursor. `category` is filled for a
// subcategory, so that completion can offer that category's subcategories.
struct EntryLineWord {
    EntryLineName kind = EntryLineName::None;
    int nameStart = 0;
    QString typed;
    QString category;
};

// The name word at `cursor` (a position in `line`), or kind None.
EntryLineWord EntryLineWordAt(const QString& line, int cursor);
