#pragma once

#include <QDate>

// The days of the entries of a period: from `from` on and up to `to` (that day itself only when
// `toIncluded`); an invalid date leaves that side open.
struct EntryDays {
    QDate from;
    QDate to;
    bool toIncluded = true;
};
