/*
 * Turns the command's words into one entry and hands it on to be stored. An empty line, or one
 * that cannot be parsed, is refused before OpenDatabase is called, so neither touches the
 * database. A dry run takes the same path, with Trial access in place of Write.
 */
#include "app/cli/CAddCommand.h"

#include "app/cli/EntryStoring.h"
#include "data/EntryLine.h"
#include "platform/core/Clock.h"

#include <QCommandLineParser>

CAddCommand::CAddCommand()
    : CCliCommand(QStringLiteral("add"), tr("Stores an entry typed on one line."),
                  tr("The words of the one-line entry: a duration (1:30, 90m, 1.5h), the description, "
                     "@role (the first is the primary role), +person, #category or "
                     "#category/subcategory, !importance and ^urgency (1 to 5), and a day (today, "
                     "yesterday, a weekday for the last such day, or YYYY-MM-DD); names with spaces in "
                     "quotes (@\"Team lead\"). What the line leaves out takes the new-entry sheet's "
                     "defaults; a name not in its list is made.")),
      m_dryRun(QStringLiteral("dry-run"), tr("Tells what would be stored and made, and changes nothing.")) {}

void CAddCommand::AddOptions(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("line"), tr("The entry, in one argument or in several."),
                                 tr("LINE..."));
    parser.addOption(m_dryRun);
}

int CAddCommand::Execute(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.isEmpty())
        return BadUsage(tr("Give the entry to add, such as: kairova add \"1:30 Write report @Developer\""));
    // The shell may have split the entry: the arguments 1:30, Write and report become "1:30 Write
    // report" again.
    const QString line = arguments.join(u' ');
    const EntryLineParse parse = ParseEntryLine(line, Clock::Now().date());
    if (parse.error)
        return Fail(ExitBadInput,
                    tr("\"%1\", at \"%2\": %3")
                        .arg(line, line.mid(parse.error->start, parse.error->length), parse.error->message));
    const bool dryRun = parser.isSet(m_dryRun);
    // Trial refuses a read-only database just as Write does, but skips the upgrade, the raising of
    // counters and the daily copy.
    if (const int opened = OpenDatabase(dryRun ? Access::Trial : Access::Write); opened != ExitDone)
        return opened;
    return StoreEntriesAndTell({parse.entry}, dryRun);
}
