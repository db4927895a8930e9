/*
 * The one place where the commands' entries go into the database. StoreEntriesAndTell() fills in
 * the defaults, has StoreNamedEntries() store the entries, runs `alongside` and commits, in this
 * order, and each step runs only if the one before succeeded. Told() then words the outcome from
 * the IDs and new names gathered in StoredEntries.
 */
#include "app/cli/EntryStoring.h"

#include "app/cli/CCliCommand.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/NamedEntryStore.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The IDs are read only outside a trial and with at least one entry, so `stored` must then hold
// them. A trial of no entries says 0 entries.
QString Told(const StoredEntries& stored, size_t count, bool dryRun) {
    QString text;
    if (dryRun) {
        text =
            count == 1
                ? QCoreApplication::translate("CommandLine", "Would store 1 entry; nothing was changed.")
                : QCoreApplication::translate("CommandLine", "Would store %1 entries; nothing was changed.")
                      .arg(count);
    } else if (count == 1) {
        text = QCoreApplication::translate("CommandLine", "Entry stored: ID %1.").arg(stored.ids.front());
    } else if (count > 1) {
        text = QCoreApplication::translate("CommandLine", "Entries stored: %1, IDs %2 to %3.")
                   .arg(count)
                   .arg(stored.ids.front())
                   .arg(stored.ids.back());
    } else {
        text = QCoreApplication::translate("CommandLine", "No entries to store.");
    }
    text += u'\n';
    // The labels are only marked for translation here; the loop below translates the ones it
    // prints.
    const struct {
        const char* label;
        const QStringList& names;
    } made[] = {{QT_TRANSLATE_NOOP("CommandLine", "New roles: %1"), stored.roles},
                {QT_TRANSLATE_NOOP("CommandLine", "New people: %1"), stored.people},
                {QT_TRANSLATE_NOOP("CommandLine", "New categories: %1"), stored.categories},
                {QT_TRANSLATE_NOOP("CommandLine", "New subcategories: %1"), stored.subcategories}};
    for (const auto& list : made) {
        if (!list.names.isEmpty())
            text += QCoreApplication::translate("CommandLine", list.label)
                        .arg(list.names.join(QStringLiteral(", "))) +
                    u'\n';
    }
    return text;
}

}  // namespace

int StoreEntriesAndTell(const std::vector<NamedEntry>& entries, bool dryRun,
                        const std::function<bool(CAdoRecordset&)>& alongside) {
    EntryDefaults defaults;
    defaults.day = Clock::Now().date();
    defaults.importance = AppSettings.defaultImportance;
    defaults.urgency = AppSettings.defaultUrgency;
    CAdoRecordset rs(AppDatabase);
    StoredEntries stored;
    // A trial is a transaction of its own, taken back whole, counters and all.
    std::optional<CTransaction> transaction;
    // Stays empty in a trial, which is why the checks below ask for it before using it.
    if (!dryRun)
        transaction.emplace(AppDatabase);
    const bool done =
        (dryRun || transaction->IsActive()) && StoreNamedEntries(rs, entries, defaults, stored, dryRun);
    // A refused entry is the input's fault and brings its own message; every other failure is put
    // down to the database.
    if (!done && stored.refused)
        return CCliCommand::Fail(ExitBadInput, stored.error);
    // `alongside` has to come before Commit() to share the transaction's fate.
    if (!done || (alongside && !alongside(rs)) || (transaction && !transaction->Commit()))
        return CCliCommand::Fail(
            ExitDatabase, QCoreApplication::translate("CommandLine", "The database %1 could not be changed.")
                              .arg(AppDatabase.Path()));
    // Printed after the commit, so IDs are told only for entries that are stored.
    CCliCommand::Print(Told(stored, entries.size(), dryRun));
    return ExitDone;
}
