#pragma once

#include "data/TimerStore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class CMainView;

// The running timer as the main window shows and ends it. The timer itself lives in the database,
// so that a restart, a crash or another program on the file finds it running from its real start;
// this object reads it, counts its minutes and on Stop opens the new-entry sheet of each of its
// entries in turn. While it runs it watches the user's idle time: back after being away the
// AwayMinutes option's minutes, the user is asked whether the time away counts; past the
// ForgottenHours option's hours, once whether the timer was forgotten. No question comes while
// a dialog waits for the user: it waits for the next look.
class CEntryTimer : public QObject {
    Q_OBJECT
public:
    // `view` opens the new-entry sheets and lists what they store.
    explicit CEntryTimer(CMainView& view, QObject* parent = nullptr);

    // Reads the running timer from the database: at start-up, and whenever another program may
    // have started or stopped it. A file that cannot be read keeps what was known.
    void Reload();
    bool IsRunning() const { return m_timer.has_value(); }
    const std::optional<RunningTimer>& Timer() const { return m_timer; }

    // Starts the timer now for what `line` says (a one-line entry's text, or nothing). False when
    // it did not start: another program started one (that one shows), or the file could not be
    // changed (told).
    bool Start(const QString& line);
    // Ends the timer at `end`: the new-entry sheet opens filled in for each of its entries in turn,
    // one a day when it ran longer than a day. Each entry stored takes its time off the timer in
    // the same transaction, the last one ends it; Cancel leaves the timer running with the time
    // not stored yet.
    void Stop(const QDateTime& end);

    // The time counted now, H:MM.
    QString ElapsedText() const;

    // The minute's work: the timer read again and its time shown, then the question whether it
    // was forgotten when it is due.
    void OnMinute();
    // A look at the user's idle time (every 15 seconds while the timer runs): the start of an
    // absence is noted, and the return from one asks whether its time counts.
    void PollIdle();

signals:
    // Started, stopped, or a minute more.
    void Changed();

private:
    void Schedule();
    void AskIfForgotten();
    // Asks whether the time away from `left` to `back` counts, and does what the user answers.
    void AskAboutAbsence(const QDateTime& left, const QDateTime& back);
    void DiscardAway(qint64 seconds);

    CMainView& m_view;
    std::optional<RunningTimer> m_timer;
    QTimer m_minute;
    QTimer m_idle;
    // The absence under way or not asked about yet: when the user left, and came back.
    std::optional<QDateTime> m_awaySince;
    std::optional<QDateTime> m_backSince;
};
