#pragma once

#include "data/NamedEntry.h"

#include <QDateTime>
#include <QString>

#include <vector>

// What an import read from a file: its entries, the intervals it left out because they were still
// running, or why the file was refused (then nothing of it is to be stored).
struct ImportedEntries {
    std::vector<NamedEntry> entries;
    int openIntervals = 0;
    QString error;
};

// The longest interval an import takes: a longer one is taken for a mistake, not split into a day's
// entries for each of its days.
constexpr qint64 kLongestIntervalDays = 366;

// Whether the interval from `start` to `end` is longer than kLongestIntervalDays.
bool IsTooLong(const QDateTime& start, const QDateTime& end);

// The entries the interval from `start` to `end` makes, each a copy of `what` with its day and
// minutes set: one on the day it starts, or, for an interval longer than a day, one for each day
// it touches, split at local midnight. A part's minutes are rounded to the nearest minute, and a
// part of less than half a minute still counts one. An empty or backward interval makes none.
std::vector<NamedEntry> EntriesOfInterval(const NamedEntry& what, const QDateTime& start,
                                          const QDateTime& end);
