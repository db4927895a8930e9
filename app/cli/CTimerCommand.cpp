/*
 * Keeps no running process: start stores a moment and a line of text in the database, and status
 * and stop read them back and reckon with the present time. Execute() checks the words and passes
 * on to one of three methods, each of which opens the database with the access it needs. Entries
 * are made from the timer only at stop, by EntriesOfTimer(), and go through StoreEntriesAndTell(),
 * on trial or for good.
 */
#include "app/cli/CTimerCommand.h"

#include "app/cli/EntryStoring.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/EntryLine.h"
#include "data/TimerStore.h"
#include "platform/core/Clock.h"

#include <QCommandLineParser>

namespace {

// The time the timer has counted, H:MM, as the window shows it.
QString CountedText(const RunningTimer& timer) {
    // Whole minutes, rounded down: 3725 seconds are 62 minutes, shown as 1:02. The hours do not
    // wrap at a day, so 1500 minutes are 25:00.
    const qint64 minutes = TimerSeconds(timer, Clock::Now()) / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Start() sets the moment in UTC; it is turned to local time only for showing.
QString StartText(const RunningTimer& timer) {
    return timer.start.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

int DatabaseFailed() {
    return CCliCommand::Fail(ExitDatabase,
                             QCoreApplication::translate("CommandLine", "The database %1 could not be read.")
                                 .arg(AppDatabase.Path()));
}

}  // namespace

CTimerCommand::CTimerCommand()
    : CCliCommand(QStringLiteral("timer"), tr("Starts, stops or shows the timer."),
                  tr("start [LINE...] starts the timer for what the words of the one-line entry say "
                     "(the description, @role, +person, #category...); status tells what runs and for "
                     "how long; stop tells the entries the timer makes, one a day when it ran longer "
                     "than a day, and with --yes stores them and ends the timer.")),
      m_yes(QStringLiteral("yes"), tr("stop: stores the timer's entries and ends it; without it, stop only "
                                      "tells what it would store.")) {}

void CTimerCommand::AddOptions(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("action"), tr("start, stop or status."),
                                 tr("start [LINE...]|stop|status"));
    parser.addOption(m_yes);
}

int CTimerCommand::Execute(const QCommandLineParser& parser, const QStringList& arguments) {
    // Without arguments value(0) is an empty string, which passes the checks below and ends in the
    // last message.
    const QString action = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    // Only start takes more words, as they are its line; this check comes before the action itself
    // is looked up.
    if (action != QLatin1String("start") && !rest.isEmpty())
        return BadUsage(tr("Unexpected argument: %1").arg(rest.front()));
    if (parser.isSet(m_yes) && action != QLatin1String("stop"))
        return BadUsage(tr("--yes is an option of stop."));
    if (action == QLatin1String("start"))
        return Start(rest.join(u' ').trimmed());
    if (action == QLatin1String("stop"))
        return Stop(parser.isSet(m_yes));
    if (action == QLatin1String("status"))
        return Status();
    return BadUsage(action.isEmpty() ? tr("Give start, stop or status.")
                                     : tr("Not an action of the timer: %1").arg(action));
}

int CTimerCommand::Start(const QString& line) {
    // The window's Start timer takes the one-line entry's text only when it could be stored.
    const EntryLineParse parse = ParseEntryLine(line, Clock::Now().date());
    // The parse serves only to refuse a bad line while the user can still correct it, before the
    // database is opened. Its start and length cut the offending piece out of the line for the
    // message.
    if (parse.error)
        return Fail(ExitBadInput,
                    tr("\"%1\", at \"%2\": %3")
                        .arg(line, line.mid(parse.error->start, parse.error->length), parse.error->message));
    if (const int opened = OpenDatabase(Access::Write); opened != ExitDone)
        return opened;
    CAdoRecordset rs(AppDatabase);
    // The line is kept as typed, not as parsed.
    const RunningTimer timer{Clock::Now().toUTC(), line};
    switch (StartTimer(rs, timer)) {
        case TimerResult::Done:
            Print(tr("Timer started at %1.").arg(StartText(timer)) + u'\n');
            return ExitDone;
        case TimerResult::AlreadyRunning:
            return Fail(ExitBadInput, tr("A timer is already running; kairova timer status tells what for."));
        default:
            return Fail(ExitDatabase, tr("The database %1 could not be changed.").arg(AppDatabase.Path()));
    }
}

int CTimerCommand::Stop(bool store) {
    // Without --yes nothing is to be stored, so trial access is enough.
    if (const int opened = OpenDatabase(store ? Access::Write : Access::Trial); opened != ExitDone)
        return opened;
    CAdoRecordset rs(AppDatabase);
    std::optional<RunningTimer> timer;
    // Three outcomes are told apart: a failed read, a read that found no timer (the optional stays
    // empty), and a timer.
    if (ReadTimer(rs, timer) == TimerResult::Failed)
        return DatabaseFailed();
    if (!timer)
        return Fail(ExitBadInput, tr("No timer is running."));
    rs.Close();
    const std::vector<NamedEntry> entries = EntriesOfTimer(*timer, Clock::Now());
    QString told;
    // The entries are printed before anything is stored, so they are on standard output even when
    // the storing then fails.
    for (const NamedEntry& entry : entries) told += EntryLineText(entry) + u'\n';
    Print(told);
    if (store) {
        // The timer ends in the transaction that stores its entries: both happen, or neither.
        return StoreEntriesAndTell(
            entries, false, [](CAdoRecordset& inside) { return StopTimer(inside) == TimerResult::Done; });
    }
    // The trial finds entries that would be refused; its exit code then takes the place of the one
    // below.
    if (const int trial = StoreEntriesAndTell(entries, true); trial != ExitDone)
        return trial;
    // Only told: a script that leaves out --yes learns at once that the timer runs on.
    return Fail(ExitBadUsage, tr("The timer runs on; kairova timer stop --yes stores this and stops it."));
}

int CTimerCommand::Status() {
    if (const int opened = OpenDatabase(Access::Read); opened != ExitDone)
        return opened;
    CAdoRecordset rs(AppDatabase);
    std::optional<RunningTimer> timer;
    if (ReadTimer(rs, timer) == TimerResult::Failed)
        return DatabaseFailed();
    rs.Close();
    if (!timer) {
        Print(tr("No timer is running.") + u'\n');
        return ExitDone;
    }
    // The arguments go in together, in one pass, so a %3 typed in the timer's line is not taken
    // for a place to fill.
    Print((timer->line.isEmpty()
               ? tr("Timer: %1, since %2.").arg(CountedText(*timer), StartText(*timer))
               : tr("Timer: %1 %2, since %3.").arg(CountedText(*timer), timer->line, StartText(*timer))) +
          u'\n');
    return ExitDone;
}
