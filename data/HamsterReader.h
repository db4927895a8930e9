#pragma once

#include "data/IntervalEntries.h"

class QIODevice;

// The entries of Hamster's TSV export: tab-separated UTF-8 with a header row naming the columns
// "activity", "start time", "end time", "category", "description" and "tags" (any order; the
// first three are needed), times as local "2026-12-25 08:30:00" (seconds may be left out). A fact
// becomes an entry on the day it starts (split a day at a time when it is longer than a day): the
// activity is the description, the category the category, the description the note, and the
// tags, separated by commas, its roles. A fact without an end is still running and is left out
// (counted). A file that is no such export is refused naming the line and the column at fault.
ImportedEntries ReadHamster(QIODevice& in);
