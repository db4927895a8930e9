#pragma once

#include <QString>

#include <cstdint>

// A list figure of minutes: hours, a colon and the minutes padded with a blank ("%u:%2u": '1: 5').
QString MinutesFigure(uint32_t minutes);

// A total of minutes as the duration label writes it ("%d:%d": '1:5').
QString MinutesTotal(uint32_t minutes);

// A name read for display: the reserved rows' "~" reads as empty.
QString DisplayName(const QString& name);

// A subcategory line's name: "  - " and the subcategory's display name.
QString SubcategoryLineName(const QString& name);

// "Total: n Items" / "Total: n Item" (the singular for 0 and 1); with `categories`,
// "Categories" / "Category".
QString CountLabelText(int count, bool categories = false);

// Minutes from a duration text of hours and minutes around a colon ('1: 5' or '1:5'); 0 when the
// text has no colon or starts with it.
int DurationTextMinutes(const QString& text);
