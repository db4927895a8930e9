#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class CAdoRecordset;

// The running timer. It is kept in the database, so that ending the program, a crash or a restart
// leaves it running from its real start, and the window and the command line see the same one.
// Its table, Timer, holds at most one row and is made when the first timer starts: an older file
// opens unchanged until then.
struct RunningTimer {
    QDateTime start;              // in UTC, to the second
    QString line;                 // what it is for, in the words of the one-line entry
    bool askedForgotten = false;  // the user was asked once whether it was forgotten
};

enum class TimerResult { Done, AlreadyRunning, NoneRunning, Failed };

// The timer that runs, or nothing; Failed when the file could not be read.
TimerResult ReadTimer(CAdoRecordset& rs, std::optional<RunningTimer>& timer);

// Starts `timer`, making the table when it is missing; AlreadyRunning leaves the running one as it is.
TimerResult StartTimer(CAdoRecordset& rs, const RunningTimer& timer);

// Notes on the running timer that the user was asked whether it was forgotten.
TimerResult MarkTimerAsked(CAdoRecordset& rs);

// Ends the running timer, removing its row.
TimerResult StopTimer(CAdoRecordset& rs);
