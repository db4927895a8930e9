#pragma once

#include <QDate>
#include <QString>

// The user's short-date picture: the default locale's short date format in the picture syntax of
// DateText, with a two-letter year widened to four so every date survives the trip to text and back.
QString ShortDatePicture();

// `date` in the short-date picture (DateText on the current picture).
QString ShortDateText(const QDate& date);

// Reads a text written in `picture` back into a date; an invalid date when it does not fit.
QDate ParseDateText(const QString& text, const QString& picture);

// ParseDateText with the current short-date picture.
QDate ParseShortDate(const QString& text);

// `date` as its day and month alone, in the order and with the separators of the short-date
// picture ("6/9", "09.06."): the year and what joins it to them are left out, except a closing
// full stop, which marks the day and month as numbers in some languages.
QString ShortDayMonthText(const QDate& date);
