#include "data/TimerStore.h"

#include "data/CAdoRecordset.h"

#include <QTimeZone>

namespace {

// Column positions of SELECT * FROM Timer.
enum TimerColumn { kStartColumn = 1, kLineColumn = 2, kAskedColumn = 3 };

// The one row has the ID 1, so that a second timer cannot be stored beside it.
const QLatin1String kCreateTable(
    "CREATE TABLE IF NOT EXISTS Timer (ID INTEGER PRIMARY KEY CHECK (ID = 1), Start TEXT NOT NULL, "
    "Line TEXT NOT NULL, AskedForgotten INTEGER NOT NULL DEFAULT 0)");

// Start times are stored as UTC texts such as 2026-12-25T08:30:00Z.
QString StoredTime(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate);
}

QDateTime TimeFromStore(const QString& text) {
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.toTimeZone(QTimeZone::utc());
}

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
    timer = RunningTimer{TimeFromStore(rs.GetFieldText(kStartColumn)), rs.GetFieldText(kLineColumn),
                         rs.GetFieldInt(kAskedColumn) != 0};
    return timer->start.isValid() ? TimerResult::Done : TimerResult::Failed;
}

TimerResult StartTimer(CAdoRecordset& rs, const RunningTimer& timer) {
    std::optional<RunningTimer> running;
    const TimerResult read = ReadTimer(rs, running);
    if (read != TimerResult::NoneRunning)
        return read == TimerResult::Done ? TimerResult::AlreadyRunning : read;
    if (!rs.Open(kCreateTable))
        return TimerResult::Failed;
    // Another program may have started one since it was read: the row's ID keeps it the only one.
    if (!rs.Open(QStringLiteral("INSERT INTO Timer(ID,Start,Line,AskedForgotten) VALUES(1,?,?,%1)")
                     .arg(timer.askedForgotten ? 1 : 0),
                 {StoredTime(timer.start), timer.line}))
        return ReadTimer(rs, running) == TimerResult::Done ? TimerResult::AlreadyRunning
                                                           : TimerResult::Failed;
    return TimerResult::Done;
}

TimerResult MarkTimerAsked(CAdoRecordset& rs) {
    return ChangeRow(rs, QStringLiteral("UPDATE Timer SET AskedForgotten = 1 WHERE ID = 1"));
}

TimerResult StopTimer(CAdoRecordset& rs) {
    return ChangeRow(rs, QStringLiteral("DELETE FROM Timer WHERE ID = 1"));
}
