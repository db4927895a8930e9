#include "ui/edit/TimeEntrySave.h"

#include "app/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"
#include "data/ShortDate.h"
#include "data/SqlHelpers.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/edit/EditHelpers.h"

#include <QApplication>

namespace {

struct NameRule {
    const char* table;
    StringId question;
    StringId failure;
};

const NameRule kRole{"Role", IDS_CREATE_ROLE, IDS_ROLE_FAILED};
const NameRule kPerson{"People", IDS_CREATE_PERSON, IDS_PERSON_FAILED};
const NameRule kCategory{"Category", IDS_CREATE_CATEGORY, IDS_CATEGORY_FAILED};
const NameRule kSubcategory{"Subcategory", IDS_CREATE_SUBCATEGORY, IDS_SUBCATEGORY_FAILED};

const QString kInsertEntry = QStringLiteral(
    "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory,Status,Note,"
    "Importance,Urgency) VALUES(%1,?,#%2#,%3,%4,%5,%6,%7,?,%8,%9)");

int Say(StringId text, StringId caption, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok) {
    return Prompts::MessageBox(QApplication::activeWindow(), LoadString(text), LoadString(caption), icon,
                               buttons);
}

void ReportDatabaseError() {
    if (!AppSettings.silent)
        Say(IDS_DATABASE_ERROR, IDS_APP_CAPTION, MsgIcon::Stop);
}

// A change that could not be stored (a full disk, a lock, a read-only file) is always told, in
// silent mode too: what the user typed would otherwise vanish without a word.
void ReportLostChange() {
    Say(IDS_DATABASE_ERROR, IDS_APP_CAPTION, MsgIcon::Stop);
}

// Turns a typed name into its identifier: found, or created after asking (or silently, as the
// options say). An identifier already resolved, or an empty name, is kept as it is.
bool ResolveName(CAdoRecordset& rs, const NameRule& rule, const QString& name, QString& id,
                 const QString& parent = QString()) {
    if (id != QStringLiteral("1") || name.isEmpty())
        return true;
    const QString table = QLatin1String(rule.table);
    QString found;
    switch (FindByName(rs, table, name, found, parent)) {
        case FindFound:
            id = found;
            return true;
        case FindQueryFailed:
            ReportDatabaseError();
            return false;
        default:
            break;
    }
    if (!AppSettings.silent) {
        if (Say(rule.question, IDS_ATTENTION, MsgIcon::Question, MsgButtons::YesNo) != AnswerYes)
            return false;
    } else if (!AppSettings.autoAddNew) {
        return false;
    }
    QString created;
    if (CreateIfMissing(rs, name, table, created, 1, parent) != CreateDone) {
        if (!AppSettings.silent)
            Say(rule.failure, IDS_WARNING, MsgIcon::Exclamation);
        return false;
    }
    id = created;
    return true;
}

// The columns of page 2 as stored, so that rewriting page 1's columns keeps them.
struct OptionalColumns {
    QString category = QStringLiteral("1");
    QString subcategory = QStringLiteral("1");
    int status = 0;
    QString note;
};

bool ReadOptionalColumns(CAdoRecordset& rs, const QString& entryId, OptionalColumns& columns) {
    if (!rs.Open(QStringLiteral("SELECT Category,Subcategory,Status,Note FROM TimeRegister WHERE ID=%1")
                     .arg(entryId)))
        return false;
    rs.MoveFirst();
    if (rs.IsEOF())
        return true;
    columns.category = QString::number(rs.GetFieldInt64(0));
    columns.subcategory = QString::number(rs.GetFieldInt64(1));
    columns.status = TextToInt(rs.GetFieldText(2));
    columns.note = rs.GetFieldText(3);
    return true;
}

// The role of the entry's primary link (its lowest ID) as stored; empty when it has no link.
bool ReadPrimaryRole(CAdoRecordset& rs, const QString& entryId, QString& roleId) {
    if (!IsDecimalId(entryId) ||
        !rs.Open(QStringLiteral("SELECT Role FROM RoleTime WHERE TimeRegister = %1 ORDER BY ID LIMIT 1")
                     .arg(entryId)))
        return false;
    rs.MoveFirst();
    roleId = rs.IsEOF() ? QString() : rs.GetFieldText(0);
    return true;
}

// The first half of a rewrite: an entry that is gone (deleted by another program) fails the
// rewrite rather than coming back as a new row.
bool DeleteEntryRow(CAdoRecordset& rs, const QString& entryId) {
    return rs.Open(QStringLiteral("DELETE FROM TimeRegister WHERE ID=%1").arg(entryId)) &&
           rs.RowsChanged() > 0;
}

SavedEntry SavedFrom(const QString& id, const CTimeRegister1& required, const CTimeRegister2& optional) {
    SavedEntry saved;
    saved.id = id;
    saved.description = required.m_description;
    saved.dateText = ShortDateText(required.m_date.date());
    saved.minutes = int(required.m_hours * 60 + required.m_minutes);
    saved.status = optional.m_status;
    return saved;
}

}  // namespace

bool CheckRequired(CAdoRecordset& rs, CTimeRegister1& page) {
    page.m_role = SqlText(page.m_role);
    page.m_keyPerson = SqlText(page.m_keyPerson);
    page.m_description = SqlText(page.m_description);
    if (!ResolveName(rs, kRole, page.m_role, page.m_roleId) ||
        !ResolveName(rs, kPerson, page.m_keyPerson, page.m_personId))
        return false;
    const unsigned total = page.m_hours * 60 + page.m_minutes;
    if (total < 1 || total > 1440) {
        if (!AppSettings.silent)
            Say(IDS_DURATION_RANGE, IDS_ATTENTION, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool CheckRoles(CAdoRecordset& rs, CTimeRegister1& page) {
    if (page.m_roleId != QStringLiteral("1") || page.m_role.isEmpty())
        return true;
    QString found;
    if (FindByName(rs, QStringLiteral("Role"), page.m_role, found) != FindFound) {
        ReportDatabaseError();
        return false;
    }
    page.m_roleId = found;
    return true;
}

bool CheckOptional(CAdoRecordset& rs, CTimeRegister2& page) {
    page.m_category = SqlText(page.m_category);
    page.m_subcategory = SqlText(page.m_subcategory);
    page.m_note = SqlText(page.m_note);
    return ResolveName(rs, kCategory, page.m_category, page.m_categoryId) &&
           ResolveName(rs, kSubcategory, page.m_subcategory, page.m_subcategoryId, page.m_categoryId);
}

bool SaveRequired(CAdoRecordset& rs, CTimeRegister1& page, QString& entryId) {
    if (!IsDecimalId(page.m_personId) || (!page.m_isNew && !IsDecimalId(page.m_entryId)))
        return false;
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive())
        return false;
    OptionalColumns kept;
    QString id;
    if (page.m_isNew) {
        id = QString::number(IssueId(IdTable::TimeRegister));
    } else {
        id = page.m_entryId;
        if (!ReadOptionalColumns(rs, id, kept) || !DeleteEntryRow(rs, id))
            return false;
    }
    const QString insert = kInsertEntry.arg(id, ShortDateText(page.m_date.date()))
                               .arg(page.m_hours * 60 + page.m_minutes)
                               .arg(page.m_personId, kept.category, kept.subcategory)
                               .arg(kept.status)
                               .arg(page.m_importance)
                               .arg(page.m_urgency);
    if (!rs.Open(insert, {page.m_description, kept.note}))
        return false;
    if (page.m_isNew && !PersistId(rs, IdTable::TimeRegister, id.toLongLong()))
        return false;
    if (!transaction.Commit())
        return false;
    entryId = id;
    return true;
}

bool SaveRoles(CAdoRecordset& rs, CTimeRegister1& page, const QString& entryId) {
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive())
        return false;
    QStringList further = EntryRoleIds;
    if (!page.m_isNew) {
        // An existing entry's list holds its links in link order, the primary first. The Role box
        // is the primary role: it takes that place, and the role it replaces goes.
        QString stored;
        if (!ReadPrimaryRole(rs, entryId, stored) || !UnlinkRoles(rs, entryId))
            return false;
        if (!further.isEmpty() && further.first() == stored)
            further.removeFirst();
    }
    if (!LinkRole(rs, entryId, page.m_roleId))
        return false;
    for (const QString& roleId : further) {
        if (!LinkRole(rs, entryId, roleId))
            return false;
    }
    return transaction.Commit();
}

bool SaveOptional(CAdoRecordset& rs, CTimeRegister2& page) {
    if (!IsDecimalId(page.m_entryId) || !IsDecimalId(page.m_categoryId) || !IsDecimalId(page.m_subcategoryId))
        return false;
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive() ||
        !rs.Open(QStringLiteral("SELECT * FROM TimeRegister WHERE ID=%1").arg(page.m_entryId)))
        return false;
    rs.MoveFirst();
    if (rs.IsEOF())
        return false;
    const QString description = rs.GetFieldText(1);
    const QString occurTime = rs.GetFieldText(2);
    const qint64 duration = rs.GetFieldInt64(3);
    const qint64 people = rs.GetFieldInt64(4);
    const int importance = TextToInt(rs.GetFieldText(9));
    const int urgency = TextToInt(rs.GetFieldText(10));
    const QString insert = kInsertEntry.arg(page.m_entryId, occurTime)
                               .arg(duration)
                               .arg(people)
                               .arg(page.m_categoryId, page.m_subcategoryId)
                               .arg(page.m_status)
                               .arg(importance)
                               .arg(urgency);
    return DeleteEntryRow(rs, page.m_entryId) && rs.Open(insert, {description, page.m_note}) &&
           transaction.Commit();
}

bool FindRoleLink(CAdoRecordset& rs, const QString& entryId, const QString& roleId, QString& linkId) {
    if (!rs.Open(QStringLiteral("SELECT * FROM RoleTime WHERE TimeRegister = %1 AND Role = %2")
                     .arg(entryId, roleId)))
        return false;
    rs.MoveFirst();
    if (rs.IsEOF())
        return false;
    linkId = rs.GetFieldText(0);
    return true;
}

bool LinkRole(CAdoRecordset& rs, const QString& entryId, const QString& roleId) {
    if (!IsDecimalId(entryId) || !IsDecimalId(roleId))
        return false;
    QString linkId;
    if (FindRoleLink(rs, entryId, roleId, linkId))
        return true;
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive())
        return false;
    const int64_t id = IssueId(IdTable::RoleTime);
    return rs.Open(QStringLiteral("INSERT INTO RoleTime(ID, Role, TimeRegister) VALUES(%1,%2,%3)")
                       .arg(id)
                       .arg(roleId, entryId)) &&
           PersistId(rs, IdTable::RoleTime, id) && transaction.Commit();
}

bool UnlinkRoles(CAdoRecordset& rs, const QString& entryId) {
    return IsDecimalId(entryId) &&
           rs.Open(QStringLiteral("DELETE FROM RoleTime WHERE TimeRegister = %1").arg(entryId));
}

bool AddTimeEntry(CTimeEntrySheet& entrySheet, SavedEntry& saved) {
    entrySheet.Prepare();
    CTimeRegister1& required = entrySheet.Required();
    CTimeRegister2& optional = entrySheet.Optional();
    if (Prompts::RunModal(entrySheet.Sheet()) != QDialog::Accepted)
        return false;
    CWaitCursor wait;
    CAdoRecordset rs(AppDatabase);
    if (!CheckRequired(rs, required))
        return false;
    const bool optionalReady = CheckOptional(rs, optional);
    CTransaction transaction(AppDatabase);
    QString id;
    // The optional data is not needed for the entry to stand; its own part rolls back alone.
    const bool stored =
        transaction.IsActive() && SaveRequired(rs, required, id) && SaveRoles(rs, required, id);
    if (stored) {
        optional.m_entryId = id;
        if (optionalReady)
            SaveOptional(rs, optional);
    }
    if (!stored || !transaction.Commit()) {
        ReportLostChange();
        return false;
    }
    saved = SavedFrom(id, required, optional);
    return true;
}

EditOutcome EditTimeEntry(CTimeEntrySheet& entrySheet, const QString& entryId, SavedEntry& saved) {
    entrySheet.Prepare(entryId);
    CPropertySheetEx& sheet = entrySheet.Sheet();
    CTimeRegister1& required = entrySheet.Required();
    CTimeRegister2& optional = entrySheet.Optional();
    CAdoRecordset rs(AppDatabase);
    RoleIdsOfEntry(rs, entryId);
    rs.Close();
    if (Prompts::RunModal(sheet) != QDialog::Accepted)
        return EditOutcome::NothingSaved;

    CWaitCursor wait;
    const bool pagesChanged = required.m_changed || optional.m_changed;
    const bool rolesChanged = required.m_changed || sheet.m_rolesChanged;
    if (!pagesChanged && !rolesChanged)
        return EditOutcome::NothingSaved;
    const bool requiredReady = pagesChanged && CheckRequired(rs, required);
    const bool optionalReady = pagesChanged && CheckOptional(rs, optional);
    const bool rolesReady = rolesChanged && CheckRoles(rs, required);

    // The steps that passed their checks are one change: a failing statement undoes them all.
    CTransaction transaction(AppDatabase);
    QString id = entryId;
    const bool written = transaction.IsActive() && (!requiredReady || SaveRequired(rs, required, id)) &&
                         (!optionalReady || SaveOptional(rs, optional)) &&
                         (!rolesReady || SaveRoles(rs, required, entryId)) && transaction.Commit();
    if (!written) {
        ReportLostChange();
        return EditOutcome::PartlySaved;
    }
    if ((pagesChanged && !(requiredReady && optionalReady)) || (rolesChanged && !rolesReady))
        return EditOutcome::PartlySaved;
    saved = SavedFrom(entryId, required, optional);
    return EditOutcome::Saved;
}
