#pragma once

#include "data/IntervalEntries.h"

#include <QByteArray>

// The entries of Timewarrior's `timew export`: a JSON array of intervals, each with "start" and
// "end" as UTC times (20261225T083000Z), "tags" and "annotation". An interval becomes an entry on
// the day it starts (split a day at a time when it is longer than a day): the annotation, or else
// the tags, is the description, and the tags are its roles, the first the primary role. An
// interval without an end is still running and is left out (counted). A file that is no such
// export is refused naming the interval and the field at fault.
ImportedEntries ReadTimewarrior(const QByteArray& json);
