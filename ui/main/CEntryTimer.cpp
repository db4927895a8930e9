/*
 * Mirrors the running timer stored in the database and acts on the time it has counted. Start,
 * Stop and DiscardAway write to the database and then call Reload, which refreshes m_timer, lets
 * Schedule set the two Qt timers and emits Changed. One of these fires on the whole minute for the
 * display and the forgotten question, the other looks at the user's idle time. An absence is held
 * in m_awaySince and m_backSince until it can be asked about.
 */
#include "ui/main/CEntryTimer.h"

#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "platform/IdleTime.h"
#include "platform/Prompts.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CAwayQuestion.h"
#include "ui/main/CMainView.h"

#include <QApplication>

namespace {

constexpr qint64 kMillisecondsPerMinute = 60 * 1000;
constexpr int kIdleLookMilliseconds = 15 * 1000;
constexpr qint64 kSecondsPerHour = 60 * 60;

void TellDatabaseError(QWidget* parent) {
    Prompts::MessageBox(parent, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING), MsgIcon::Stop);
}

}  // namespace

CEntryTimer::CEntryTimer(CMainView& view, QObject* parent) : QObject(parent), m_view(view) {
    // Fires once and is set again by Schedule on each Reload, because the wait to the next whole
    // minute differs each time.
    m_minute.setSingleShot(true);
    connect(&m_minute, &QTimer::timeout, this, &CEntryTimer::OnMinute);
    m_idle.setInterval(kIdleLookMilliseconds);
    connect(&m_idle, &QTimer::timeout, this, &CEntryTimer::PollIdle);
}

void CEntryTimer::Reload() {
    CAdoRecordset rs(AppDatabase);
    std::optional<RunningTimer> timer;
    if (ReadTimer(rs, timer) != TimerResult::Failed)
        m_timer = timer;
    // Runs after a failed read too, so a timer already known keeps ticking and the file is tried
    // again at the next minute.
    Schedule();
    emit Changed();
}

bool CEntryTimer::Start(const QString& line) {
    CAdoRecordset rs(AppDatabase);
    const TimerResult result = StartTimer(rs, {Clock::Now().toUTC(), line});
    rs.Close();
    if (result == TimerResult::Failed)
        TellDatabaseError(m_view.window());
    // Read again whatever the result, so that a timer another program started meanwhile is the one
    // shown.
    Reload();
    return result == TimerResult::Done;
}

void CEntryTimer::Stop(const QDateTime& end) {
    // Another program may have ended the timer since the last look; then there is nothing to
    // store.
    Reload();
    if (!m_timer)
        return;
    const std::vector<NamedEntry> entries = EntriesOfTimer(*m_timer, end);
    RunningTimer rest = *m_timer;
    // With three entries, the first two rounds move the timer's start to the day of the entry that
    // follows, and the third ends the timer. Each entry after the first must therefore carry a
    // day.
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        // What is left runs from the next day's start.
        if (!last)
            rest.start = entries[i + 1].day->startOfDay().toUTC();
        // `rest` is captured by value, so the call writes the timer as it stood in this round. Any
        // result but Done gives false.
        const auto alongside = [rest, last](CAdoRecordset& rs) {
            return (last ? StopTimer(rs) : RewriteTimer(rs, rest)) == TimerResult::Done;
        };
        // The first entry not stored ends the round, and the later days stay on the timer.
        if (!m_view.NewTimeEntryFrom({entries[i], alongside}))
            break;
    }
    Reload();
}

QString CEntryTimer::ElapsedText() const {
    // Seconds are cut off, not rounded: 3725 seconds are 62 minutes, shown as 1:02. Without a
    // timer this gives 0:00.
    const qint64 minutes = m_timer ? TimerSeconds(*m_timer, Clock::Now()) / 60 : 0;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void CEntryTimer::OnMinute() {
    Reload();
    AskIfForgotten();
}

void CEntryTimer::AskIfForgotten() {
    // An open dialog only puts the question off: nothing is marked yet, so the next minute tries
    // again.
    if (!m_timer || m_timer->askedForgotten || AppSettings.forgottenHours == 0 ||
        TimerSeconds(*m_timer, Clock::Now()) < AppSettings.forgottenHours * kSecondsPerHour ||
        QApplication::activeModalWidget())
        return;
    // Noted before it is asked, so that it is asked once, whatever this run or the next does.
    CAdoRecordset rs(AppDatabase);
    MarkTimerAsked(rs);
    rs.Close();
    // The copy in memory is marked as well, since m_timer is not read again before the question
    // opens.
    m_timer->askedForgotten = true;
    const QString question = tr("The timer has been running for %1. Was it forgotten? Yes stops it and opens "
                                "its entry, where you can correct the time; No lets it run on.")
                                 .arg(ElapsedText());
    if (Prompts::MessageBox(m_view.window(), question, LoadString(IDS_ATTENTION), MsgIcon::Question,
                            MsgButtons::YesNo) == AnswerYes)
        Stop(Clock::Now());
}

void CEntryTimer::PollIdle() {
    if (!m_timer || AppSettings.awayMinutes == 0)
        return;
    const std::optional<qint64> idle = IdleTime::Seconds();
    if (!idle)
        return;
    const QDateTime lastInput = Clock::Now().addSecs(-*idle);
    // With a limit of 10 minutes, a look at 12:10 that finds 600 idle seconds notes 12:00 as the
    // start of the absence, and later looks leave it alone.
    if (*idle >= AppSettings.awayMinutes * 60) {
        // Away since the last input, or since the timer started when that came before.
        if (!m_awaySince)
            m_awaySince = std::max(lastInput, m_timer->start.toLocalTime());
        // Someone who leaves again before the question could be asked has not come back yet: both
        // absences become one, from the first leaving.
        m_backSince.reset();
        return;
    }
    if (!m_awaySince)
        return;
    // Noted at the first look after the return and kept while a dialog holds the question back, so
    // that this wait does not count as time away.
    if (!m_backSince)
        m_backSince = lastInput;
    if (QApplication::activeModalWidget())
        return;
    const QDateTime left = *m_awaySince;
    const QDateTime back = *m_backSince;
    // Cleared before the question opens, because the idle timer goes on ticking under it and may
    // note a new absence of its own.
    m_awaySince.reset();
    m_backSince.reset();
    AskAboutAbsence(left, back);
}

void CEntryTimer::AskAboutAbsence(const QDateTime& left, const QDateTime& back) {
    CAwayQuestion question(left.secsTo(back), m_view.window());
    Prompts::RunModal(question);
    switch (question.Chosen()) {
        case CAwayQuestion::Answer::Keep:
            break;
        case CAwayQuestion::Answer::Discard:
            DiscardAway(left.secsTo(back));
            break;
        case CAwayQuestion::Answer::Stop:
            // The timer ends at the moment the user left, so the time away enters no entry.
            Stop(left);
            break;
    }
}

void CEntryTimer::DiscardAway(qint64 seconds) {
    // The seconds are added to what the database holds now, not to a copy that may be a minute
    // old.
    Reload();
    if (!m_timer)
        return;
    RunningTimer timer = *m_timer;
    timer.awaySeconds += seconds;
    CAdoRecordset rs(AppDatabase);
    const TimerResult result = RewriteTimer(rs, timer);
    rs.Close();
    if (result == TimerResult::Failed)
        TellDatabaseError(m_view.window());
    Reload();
}

void CEntryTimer::Schedule() {
    if (!m_timer) {
        // Without a timer an absence has nothing to count against; forgetting it here keeps it
        // from being asked about under the next timer.
        m_minute.stop();
        m_idle.stop();
        m_awaySince.reset();
        m_backSince.reset();
        return;
    }
    // Left alone when it runs already, since a restart at each Reload would put off the next look
    // every time.
    if (!m_idle.isActive())
        m_idle.start();
    // The next tick comes when the count reaches its next whole minute.
    const qint64 counted = m_timer->start.msecsTo(Clock::Now()) - m_timer->awaySeconds * 1000;
    // The count is negative when the start lies ahead of the clock or the time away exceeds the
    // time run, and % keeps the sign in C++. Adding a minute and taking % again brings -1000 to
    // 59000, so the tick comes after 1000 milliseconds.
    const qint64 intoMinute =
        ((counted % kMillisecondsPerMinute) + kMillisecondsPerMinute) % kMillisecondsPerMinute;
    // Lies between 1 and 60000: a count of 125000 is 5000 into its minute and waits 55000, and one
    // exactly on the minute waits a full one.
    m_minute.start(int(kMillisecondsPerMinute - intoMinute));
}
