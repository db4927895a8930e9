#pragma once

#include <QString>

// A list figure of minutes: hours, a colon and the minutes padded with a blank ("%u:%2u": '1: 5').
// A negative figure (a file edited elsewhere may hold negative durations) is the same form after a
// minus sign: '-0: 8'.
QString MinutesFigure(qint64 minutes);

// A total of minutes as the duration label writes it ("%d:%d": '1:5'; negative '-0:8').
QString MinutesTotal(qint64 minutes);

// Hours and minutes as "H:MM" ('1:05'), after a minus sign when negative; with `withSign`, after a
// plus sign otherwise ('+1:05').
QString HoursAndMinutes(qint64 minutes, bool withSign = false);

// Minutes added in 64 bits; a sum beyond them stops at the end rather than wrapping. Inline: the
// analyses add the minutes of every row they read.
inline qint64 AddMinutes(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

// A name read for display: the reserved rows' "~" reads as empty.
QString DisplayName(const QString& name);

// A subcategory line's name: "  - " and the subcategory's display name.
QString SubcategoryLineName(const QString& name);

// "Total: n Items" / "Total: n Item" (the singular for 0 and 1); with `categories`,
// "Categories" / "Category".
QString CountLabelText(int count, bool categories = false);

// Minutes from a duration text of hours and minutes around a colon ('1: 5' or '1:5'); 0 when the
// text has no colon or starts with it. A minus sign before the hours makes the whole duration
// negative, as the figures above write it ('-1: 5' is -65). The result lies within ±INT64_MAX.
qint64 DurationTextMinutes(const QString& text);
