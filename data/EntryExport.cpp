/*
 * Reads entries together with the names they refer to and hands them on one at a time, so the
 * whole list is never held here. The query gives one row per role link, and ListNamedEntries folds
 * neighbouring rows with the same ID into a single entry before passing it to the callback.
 * ExportEntries supplies a callback that turns each entry into a JSON object or a row of cells, as
 * the writer's format asks. The caller's recordset is used for the walk and closed after it.
 */
#include "data/EntryExport.h"

#include "data/CAdoRecordset.h"
#include "data/CRecordWriter.h"
#include "data/EntryFormat.h"

#include <QLatin1StringView>

namespace {

// The day goes through date() so that it comes back as stored, YYYY-MM-DD, not in the user's
// short-date form.
const QLatin1StringView kSelect(
    "SELECT TimeRegister.ID, date(TimeRegister.OccurTime), TimeRegister.Duration, "
    "TimeRegister.Description, coalesce(nullif(People.Name,'~'),''), RoleTime.ID IS NOT NULL, "
    "coalesce(nullif(Role.Name,'~'),''), TimeRegister.Importance, TimeRegister.Urgency, "
    "coalesce(nullif(Category.Name,'~'),''), coalesce(nullif(Subcategory.Name,'~'),''), "
    "TimeRegister.Status, TimeRegister.Note FROM TimeRegister "
    "LEFT JOIN People ON People.ID = TimeRegister.People "
    "LEFT JOIN Category ON Category.ID = TimeRegister.Category "
    "LEFT JOIN Subcategory ON Subcategory.ID = TimeRegister.Subcategory "
    "LEFT JOIN RoleTime ON RoleTime.TimeRegister = TimeRegister.ID "
    "LEFT JOIN Role ON Role.ID = RoleTime.Role");
// The entry ID must come before the link ID: it keeps the rows of one entry together even when
// entries share a time and importance. Were they mixed, ListNamedEntries would hand out the same
// entry more than once.
const QLatin1StringView kOrder(
    " ORDER BY TimeRegister.OccurTime, TimeRegister.Importance, TimeRegister.ID, RoleTime.ID");

// The positions of the values in kSelect's column list; a change to one needs the same change in
// the other.
enum Column : int {
    Id,
    Day,
    Minutes,
    Description,
    Person,
    Link,
    Role,
    Importance,
    Urgency,
    Category,
    Subcategory,
    Status,
    Note
};

// The same entry object serves the whole walk, so every field is overwritten and the roles are
// emptied. The caller's loop then adds the roles, starting with this very row.
void ReadEntry(CAdoRecordset& rs, NamedEntry& entry) {
    entry.day = QDate::fromString(rs.GetFieldText(Day), Qt::ISODate);
    entry.minutes = rs.GetFieldInt(Minutes);
    entry.description = rs.GetFieldText(Description);
    entry.person = rs.GetFieldText(Person);
    entry.roles.clear();
    entry.importance = rs.GetFieldInt(Importance);
    entry.urgency = rs.GetFieldInt(Urgency);
    entry.category = rs.GetFieldText(Category);
    entry.subcategory = rs.GetFieldText(Subcategory);
    entry.status = rs.GetFieldInt(Status);
    entry.note = rs.GetFieldText(Note);
}

}  // namespace

// The condition lands between the joins and the sort order, so it has to bring its own leading
// space.
QString NamedEntriesQuery(const QString& condition) {
    return kSelect + condition + kOrder;
}

bool ListNamedEntries(CAdoRecordset& rs, const QString& condition, const QStringList& params,
                      const std::function<void(qint64 id, const NamedEntry& entry)>& take) {
    if (!rs.Open(NamedEntriesQuery(condition), params))
        return false;
    NamedEntry entry;
    qint64 id = 0;
    bool any = false;
    bool ok = true;
    // An entry with two roles comes as two rows: the first fills the entry and adds a role, the
    // second only adds a role. A failed step ends the loop with ok false, though entries handed
    // out earlier have already reached the callback.
    for (rs.MoveFirst(); ok && !rs.IsEOF(); ok = rs.MoveNext()) {
        const qint64 rowId = rs.GetFieldInt64(Id);
        // The flag marks the first row, so that no ID value has to be reserved to mean "none yet".
        if (!any || rowId != id) {
            if (any)
                take(id, entry);
            id = rowId;
            any = true;
            ReadEntry(rs, entry);
        }
        // A row without a link stands for an entry that has none.
        if (rs.GetFieldInt(Link) != 0)
            entry.roles << rs.GetFieldText(Role);
    }
    // The last entry has no following row to push it out. After a failed step it is held back,
    // because some of its roles may not have been read.
    if (ok && any)
        take(id, entry);
    rs.Close();
    return ok;
}

bool ExportEntries(CAdoRecordset& rs, const QString& condition, const QStringList& params,
                   CRecordWriter& writer) {
    // The callback returns nothing, so a failed write does not stop the walk.
    return ListNamedEntries(rs, condition, params, [&writer](qint64 id, const NamedEntry& entry) {
        if (writer.Format() == FileFormat::Json)
            writer.WriteObject(EntryObject(id, entry));
        else
            writer.WriteCells(EntryCells(id, entry));
    });
}
