#include "data/NamedEntryStore.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "data/TimeEntries.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

constexpr qint64 kNoneRow = 1;  // the reserved row of every list
constexpr uint8_t kNewItemPriority = 1;
constexpr int kMostMinutes = 24 * 60;

// The IDs of a list's names, by name folded to lower case, under their parent for subcategories;
// read once per list and kept up as names are made.
class NameIds {
public:
    explicit NameIds(CAdoRecordset& rs) : m_rs(rs) {}

    // The ID of `name` in `table` (made when missing, and then added to `made`); 1 for an empty name.
    bool Id(const QString& table, const QString& name, qint64 parent, qint64& id, QStringList& made,
            const QString& shownAs) {
        if (name.isEmpty()) {
            id = kNoneRow;
            return true;
        }
        QHash<QString, qint64>& ids = m_ids[{table, parent}];
        if (ids.isEmpty() && !Load(table, parent, ids))
            return false;
        const auto found = ids.constFind(name.toLower());
        if (found != ids.constEnd()) {
            id = *found;
            return true;
        }
        QString created;
        const QString parentText =
            table == QLatin1String("Subcategory") ? QString::number(parent) : QString();
        if (CreateIfMissing(m_rs, name, table, created, kNewItemPriority, parentText) != CreateDone)
            return false;
        id = created.toLongLong();
        ids.insert(name.toLower(), id);
        made << shownAs;
        return true;
    }

private:
    bool Load(const QString& table, qint64 parent, QHash<QString, qint64>& ids) {
        const QString sql =
            table == QLatin1String("Subcategory")
                ? QStringLiteral("SELECT ID, Name FROM Subcategory WHERE Parent = %1").arg(parent)
                : QStringLiteral("SELECT ID, Name FROM %1").arg(table);
        if (!m_rs.Open(sql))
            return false;
        for (m_rs.MoveFirst(); !m_rs.IsEOF(); m_rs.MoveNext())
            ids.insert(m_rs.GetFieldText(1).toLower(), m_rs.GetFieldInt64(0));
        ids.insert(QString(), kNoneRow);  // keeps a list with no names from being read again
        return true;
    }

    CAdoRecordset& m_rs;
    QHash<std::pair<QString, qint64>, QHash<QString, qint64>> m_ids;
};

// Why the sheet would refuse `entry`, or nothing.
QString Refusal(const TimeEntry& entry, const NamedEntry& named) {
    if (!entry.day.isValid())
        return QCoreApplication::translate("NamedEntryStore", "Entry %1 has no day.");
    if (entry.minutes < 1 || entry.minutes > kMostMinutes)
        return QCoreApplication::translate("NamedEntryStore",
                                           "Entry %1: a duration is from 1 minute to 24 hours.");
    if (named.category.isEmpty() && !named.subcategory.isEmpty())
        return QCoreApplication::translate("NamedEntryStore", "Entry %1: a subcategory needs its category.");
    return QString();
}

// Stores one entry: its names, its row and its role links. False with `error` set (its %1 the
// entry's number) when the entry is refused or could not be stored.
bool StoreOne(CAdoRecordset& rs, NameIds& names, const NamedEntry& named, const EntryDefaults& defaults,
              StoredEntries& stored, QString& error) {
    TimeEntry entry;
    entry.description = named.description;
    entry.day = named.day.value_or(defaults.day);
    entry.minutes = named.minutes.value_or(defaults.minutes);
    entry.importance = named.importance.value_or(defaults.importance);
    entry.urgency = named.urgency.value_or(defaults.urgency);
    entry.status = named.status.value_or(0);
    entry.note = named.note;
    error = Refusal(entry, named);
    if (!error.isEmpty()) {
        stored.refused = true;
        return false;
    }
    error = QCoreApplication::translate("NamedEntryStore", "Entry %1 could not be stored.");
    std::vector<qint64> roles;
    for (qsizetype i = 0; i < named.roles.size(); ++i) {
        qint64 role = kNoneRow;
        if (i > 0 && named.roles[i].isEmpty())
            continue;
        if (!names.Id(QStringLiteral("Role"), named.roles[i], 0, role, stored.roles, named.roles[i]))
            return false;
        // A role named twice is linked once, as the sheet links it.
        if (std::find(roles.begin(), roles.end(), role) == roles.end())
            roles.push_back(role);
    }
    if (roles.empty())
        roles.push_back(kNoneRow);
    if (!names.Id(QStringLiteral("People"), named.person, 0, entry.person, stored.people, named.person) ||
        !names.Id(QStringLiteral("Category"), named.category, 0, entry.category, stored.categories,
                  named.category) ||
        !names.Id(QStringLiteral("Subcategory"), named.subcategory, entry.category, entry.subcategory,
                  stored.subcategories, named.category + u'/' + named.subcategory) ||
        !InsertEntry(rs, entry))
        return false;
    for (const qint64 role : roles) {
        if (!InsertRoleLink(rs, QString::number(entry.id), QString::number(role)))
            return false;
    }
    stored.ids.push_back(entry.id);
    return true;
}

}  // namespace

bool StoreNamedEntries(CAdoRecordset& rs, const std::vector<NamedEntry>& entries,
                       const EntryDefaults& defaults, StoredEntries& stored, bool dryRun) {
    stored = StoredEntries();
    // A trial takes back its identifiers too: nothing of it may show in the next entry's ID.
    const LastIdCounters counters = LastIds;
    CTransaction transaction(AppDatabase);
    NameIds names(rs);
    bool ok = transaction.IsActive();
    QString error;
    for (size_t i = 0; ok && i < entries.size(); ++i) {
        ok = StoreOne(rs, names, entries[i], defaults, stored, error);
        if (!ok)
            error = error.arg(i + 1);
    }
    if (ok && !dryRun && !transaction.Commit()) {
        ok = false;
        error = QCoreApplication::translate("NamedEntryStore", "The entries could not be stored.");
    }
    if (dryRun)
        LastIds = counters;
    if (!ok) {
        const bool refused = stored.refused;
        stored = StoredEntries();
        stored.refused = refused;
        stored.error = error.isEmpty() ? QCoreApplication::translate("NamedEntryStore",
                                                                     "The entries could not be stored.")
                                       : error;
    }
    return ok;
}
