#include "ui/main/CEntryTimer.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CMainView.h"

namespace {

constexpr qint64 kMillisecondsPerMinute = 60 * 1000;

void TellDatabaseError(QWidget* parent) {
    Prompts::MessageBox(parent, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING), MsgIcon::Stop);
}

}  // namespace

CEntryTimer::CEntryTimer(CMainView& view, QObject* parent) : QObject(parent), m_view(view) {
    m_minute.setSingleShot(true);
    connect(&m_minute, &QTimer::timeout, this, &CEntryTimer::OnMinute);
}

void CEntryTimer::Reload() {
    CAdoRecordset rs(AppDatabase);
    std::optional<RunningTimer> timer;
    if (ReadTimer(rs, timer) != TimerResult::Failed)
        m_timer = timer;
    Schedule();
    emit Changed();
}

bool CEntryTimer::Start(const QString& line) {
    CAdoRecordset rs(AppDatabase);
    const TimerResult result = StartTimer(rs, {Clock::Now().toUTC(), line});
    rs.Close();
    if (result == TimerResult::Failed)
        TellDatabaseError(m_view.window());
    Reload();
    return result == TimerResult::Done;
}

void CEntryTimer::Stop(const QDateTime& end) {
    Reload();
    if (!m_timer)
        return;
    const std::vector<NamedEntry> entries = EntriesOfTimer(*m_timer, end);
    RunningTimer rest = *m_timer;
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        // What is left runs from the next day's start.
        if (!last)
            rest.start = entries[i + 1].day->startOfDay().toUTC();
        const auto alongside = [rest, last](CAdoRecordset& rs) {
            return (last ? StopTimer(rs) : RewriteTimer(rs, rest)) == TimerResult::Done;
        };
        if (!m_view.NewTimeEntryFrom({entries[i], alongside}))
            break;
    }
    Reload();
}

QString CEntryTimer::ElapsedText() const {
    const qint64 minutes = m_timer ? TimerSeconds(*m_timer, Clock::Now()) / 60 : 0;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void CEntryTimer::OnMinute() {
    Reload();
}

void CEntryTimer::Schedule() {
    if (!m_timer) {
        m_minute.stop();
        return;
    }
    // The next tick comes when the count reaches its next whole minute.
    const qint64 counted = m_timer->start.msecsTo(Clock::Now()) - m_timer->awaySeconds * 1000;
    const qint64 intoMinute =
        ((counted % kMillisecondsPerMinute) + kMillisecondsPerMinute) % kMillisecondsPerMinute;
    m_minute.start(int(kMillisecondsPerMinute - intoMinute));
}
