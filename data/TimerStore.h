#pragma once

#include "data/NamedEntry.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class CAdoRecordset;

// The running timer. It is kept in the database, so that ending the program, a crash or a restart
// leaves it running from its real start, and the window and the command line see the same one.
// Its table, Timer, holds at most one row and is made when the first timer starts: an older file
// opens unchanged until then.
struct RunningTimer {
    QDateTime start;              // in UTC, to the second
    QString line;                 // what it is for, in the words of the one-line entry
    bool askedForgotten = false;  // the user was asked once whether it was forgotten
    qint64 awaySeconds = 0;       // time the user was away and chose not to count
};

enum class TimerResult { Done, AlreadyRunning, NoneRunning, Failed };

// The timer that runs, or nothing; Failed when the file could not be read.
TimerResult ReadTimer(CAdoRecordset& rs, std::optional<RunningTimer>& timer);

// Starts `timer`, making the table when it is missing; AlreadyRunning leaves the running one as it is.
TimerResult StartTimer(CAdoRecordset& rs, const RunningTimer& timer);

// Notes on the running timer that the user was asked whether it was forgotten.
TimerResult MarkTimerAsked(CAdoRecordset& rs);

// Writes `timer`'s start, away time and question mark over the running timer's; NoneRunning
// when none runs (another program stopped it).
TimerResult RewriteTimer(CAdoRecordset& rs, const RunningTimer& timer);

// Ends the running timer, removing its row.
TimerResult StopTimer(CAdoRecordset& rs);

// The seconds the timer has counted at `now`: the time since its start less the away time
// discarded, never below zero.
qint64 TimerSeconds(const RunningTimer& timer, const QDateTime& now);

// The entries of the timer stopped at `end`: what its line gives, on the day it started, for the
// time it counted, rounded to the nearest minute and at least one; longer than a day, one entry
// for each day it touches, as EntriesOfInterval splits it. The away time discarded comes off the
// end of that time. A line that does not parse gives what it held before the word at fault.
std::vector<NamedEntry> EntriesOfTimer(const RunningTimer& timer, const QDateTime& end);
