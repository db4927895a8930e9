/*
 * Keeps the running timer as a single database row and turns a finished one into entries. Nothing
 * is held in memory between calls, so each operation looks at the database afresh and reports what
 * it found there. The operations look for the table before using it, because a missing table means
 * that no timer runs, not that the query failed. StopTimer only deletes the row, so a caller that
 * wants the entries has to read the timer first and pass it to EntriesOfTimer.
 */
#include "data/TimerStore.h"

#include "data/CAdoRecordset.h"
#include "data/EntryLine.h"
#include "data/IntervalEntries.h"

#include <QTimeZone>

#include <algorithm>

namespace {

// Column positions of SELECT * FROM Timer.
enum TimerColumn { kStartColumn = 1, kLineColumn = 2, kAskedColumn = 3, kAwayColumn = 4 };

// The one row has the ID 1, so that a second timer cannot be stored beside it.
const QLatin1String kCreateTable(
    "CREATE TABLE IF NOT EXISTS Timer (ID INTEGER PRIMARY KEY CHECK (ID = 1), Start TEXT NOT NULL, "
    "Line TEXT NOT NULL, AskedForgotten INTEGER NOT NULL DEFAULT 0, AwaySeconds INTEGER NOT NULL DEFAULT 0)");

// Start times are stored as UTC texts such as 2026-12-25T08:30:00Z.
QString StoredTime(const QDateTime& time) {
    // The ISO form drops milliseconds: 10:30:00.700 at two hours ahead of UTC is stored as
    // 08:30:00Z.
    return time.toUTC().toString(Qt::ISODate);
}

// A text with another offset keeps its instant and is only re-expressed in UTC. An unreadable one
// gives an invalid time, which ReadTimer reports as Failed.
QDateTime TimeFromStore(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.toTimeZone(QTimeZone::utc());
}

// `exists` is set only when the result is true.
bool HasTable(CAdoRecordset& rs, bool& exists) {
    if (!rs.Open(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'Timer'")))
        return false;
    rs.MoveFirst();
    exists = !rs.IsEOF();
    return true;
}

// Runs a change of the timer's row: Done when it changed the row, NoneRunning when there was none.
TimerResult ChangeRow(CAdoRecordset& rs, const QString& sql) {
    bool exists = false;
    if (!HasTable(rs, exists))
        return TimerResult::Failed;
    if (!exists)
        return TimerResult::NoneRunning;
    if (!rs.Open(sql))
        return TimerResult::Failed;
    // The row can have gone since the table was found, so the count of changed rows decides.
    return rs.RowsChanged() > 0 ? TimerResult::Done : TimerResult::NoneRunning;
}

}  // namespace

TimerResult ReadTimer(CAdoRecordset& rs, std::optional<RunningTimer>& timer) {
    timer.reset();
    bool exists = false;
    if (!HasTable(rs, exists))
        return TimerResult::Failed;
    if (!exists)
        return TimerResult::NoneRunning;
    if (!rs.Open(QStringLiteral("SELECT * FROM Timer WHERE ID = 1")))
        return TimerResult::Failed;
    rs.MoveFirst();
    if (rs.IsEOF())
        return TimerResult::NoneRunning;
    // The positions follow the column order in kCreateTable, with the ID at 0, so a new column
    // belongs at the end. A negative away time is read as 0, as it would otherwise lengthen the
    // counted time.
    timer =
        RunningTimer{TimeFromStore(rs.GetFieldText(kStartColumn)), rs.GetFieldText(kLineColumn),
                     rs.GetFieldInt(kAskedColumn) != 0, std::max<qint64>(0, rs.GetFieldInt64(kAwayColumn))};
    // With an unreadable start `timer` is filled all the same, so callers must go by the result.
    return timer->start.isValid() ? TimerResult::Done : TimerResult::Failed;
}

TimerResult StartTimer(CAdoRecordset& rs, const RunningTimer& timer) {
    std::optional<RunningTimer> running;
    const TimerResult read = ReadTimer(rs, running);
    // Only NoneRunning lets the start go on. A row whose start cannot be read ends here as Failed
    // and is not replaced.
    if (read != TimerResult::NoneRunning)
        return read == TimerResult::Done ? TimerResult::AlreadyRunning : read;
    if (!rs.Open(kCreateTable))
        return TimerResult::Failed;
    // Another program may have started one since it was read: the row's ID keeps it the only one.
    if (!rs.Open(
            QStringLiteral("INSERT INTO Timer(ID,Start,Line,AskedForgotten,AwaySeconds) VALUES(1,?,?,%1,%2)")
                .arg(timer.askedForgotten ? 1 : 0)
                .arg(timer.awaySeconds),
            {StoredTime(timer.start), timer.line}))
        return ReadTimer(rs, running) == TimerResult::Done ? TimerResult::AlreadyRunning
                                                           : TimerResult::Failed;
    return TimerResult::Done;
}

TimerResult MarkTimerAsked(CAdoRecordset& rs) {
    return ChangeRow(rs, QStringLiteral("UPDATE Timer SET AskedForgotten = 1 WHERE ID = 1"));
}

// Leaves the stored line alone. It does not go through ChangeRow, which takes no bound values,
// while the start is bound here.
TimerResult RewriteTimer(CAdoRecordset& rs, const RunningTimer& timer) {
    bool exists = false;
    if (!HasTable(rs, exists))
        return TimerResult::Failed;
    if (!exists)
        return TimerResult::NoneRunning;
    if (!rs.Open(
            QStringLiteral("UPDATE Timer SET Start = ?, AskedForgotten = %1, AwaySeconds = %2 WHERE ID = 1")
                .arg(timer.askedForgotten ? 1 : 0)
                .arg(timer.awaySeconds),
            {StoredTime(timer.start)}))
        return TimerResult::Failed;
    return rs.RowsChanged() > 0 ? TimerResult::Done : TimerResult::NoneRunning;
}

TimerResult StopTimer(CAdoRecordset& rs) {
    return ChangeRow(rs, QStringLiteral("DELETE FROM Timer WHERE ID = 1"));
}

// A start at 08:00:00 with 600 seconds away gives 3600 - 600 = 3000 at 09:00:00. A clock set back
// to before the start would give a negative number, hence the floor.
qint64 TimerSeconds(const RunningTimer& timer, const QDateTime& now) {
    return std::max<qint64>(0, timer.start.secsTo(now) - timer.awaySeconds);
}

std::vector<NamedEntry> EntriesOfTimer(const RunningTimer& timer, const QDateTime& end) {
    // Local time decides the day: 23:30 UTC belongs to the next day for a user two hours ahead.
    const QDateTime start = timer.start.toLocalTime();
    const NamedEntry what = ParseEntryLine(timer.line, start.date()).entry;
    // The interval ends where the counted time does, not at `end`: from 08:00 to 09:00 with 600
    // seconds away, it runs to 08:50.
    std::vector<NamedEntry> entries = EntriesOfInterval(what, start, start.addSecs(TimerSeconds(timer, end)));
    if (entries.empty()) {
        // Stopped in the second it started: still an entry of one minute.
        entries.push_back(what);
        entries.back().day = start.date();
        entries.back().minutes = 1;
    }
    return entries;
}
