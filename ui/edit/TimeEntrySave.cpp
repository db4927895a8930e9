#include "ui/edit/TimeEntrySave.h"

#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "data/ShortDate.h"
#include "data/SqlHelpers.h"
#include "data/TimeEntries.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/edit/CPropertyPageEx.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"
#include "ui/edit/EditHelpers.h"

#include <QApplication>

namespace {

struct NameRule {
    const char* table;
    const char* box;  // the object name of the box the name is typed in
    StringId question;
    StringId failure;
};

const NameRule kRole{"Role", "role", IDS_CREATE_ROLE, IDS_ROLE_FAILED};
const NameRule kPerson{"People", "keyPerson", IDS_CREATE_PERSON, IDS_PERSON_FAILED};
const NameRule kCategory{"Category", "category", IDS_CREATE_CATEGORY, IDS_CATEGORY_FAILED};
const NameRule kSubcategory{"Subcategory", "subcategory", IDS_CREATE_SUBCATEGORY, IDS_SUBCATEGORY_FAILED};

int Say(StringId text, StringId caption, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok) {
    return Prompts::MessageBox(QApplication::activeWindow(), LoadString(text), LoadString(caption), icon,
                               buttons);
}

// A change that could not be stored (a full disk, a lock, a read-only file, a damaged table) is
// always told, in silent mode too: what the user typed would otherwise vanish without a word.
Checked ReportLostChange() {
    Say(IDS_DATABASE_ERROR, IDS_APP_CAPTION, MsgIcon::Stop);
    return Checked::Refused;
}

// Tells why a typed value was refused; the sheet opens again in its box.
Checked RefuseValue(CPropertyPageEx& page, const char* box, StringId text) {
    Say(text, IDS_ATTENTION, MsgIcon::Exclamation);
    auto* control = page.findChild<QWidget*>(QLatin1String(box));
    for (QWidget* up = page.parentWidget(); up && control; up = up->parentWidget()) {
        if (auto* sheet = qobject_cast<CPropertySheetEx*>(up)) {
            sheet->StartIn(control);
            break;
        }
    }
    return Checked::Refused;
}

// Turns a typed name into its identifier: found, or created after asking (or silently, as the
// options say). An identifier already resolved, or an empty name, is kept as it is.
Checked ResolveName(CAdoRecordset& rs, CPropertyPageEx& page, const NameRule& rule, const QString& name,
                    QString& id, const QString& parent = QString()) {
    if (id != QStringLiteral("1") || name.isEmpty())
        return Checked::Passed;
    const QString table = QLatin1String(rule.table);
    QString found;
    switch (FindByName(rs, table, name, found, parent)) {
        case FindFound:
            id = found;
            return Checked::Passed;
        case FindQueryFailed:
            return ReportLostChange();
        default:
            break;
    }
    if (!AppSettings.silent) {
        if (Say(rule.question, IDS_ATTENTION, MsgIcon::Question, MsgButtons::YesNo) != AnswerYes)
            return Checked::Declined;
    } else if (!AppSettings.autoAddNew) {
        return RefuseValue(page, rule.box, IDS_ITEM_NOT_FOUND);
    }
    QString created;
    if (CreateIfMissing(rs, name, table, created, 1, parent) != CreateDone) {
        if (AppSettings.silent)
            return ReportLostChange();
        Say(rule.failure, IDS_WARNING, MsgIcon::Exclamation);
        return Checked::Refused;
    }
    id = created;
    return Checked::Passed;
}

// The further roles given by name (a line's second and later @roles), each resolved as the Role
// box's name is, into EntryRoleIds after the roles already there.
Checked CheckFurtherRoles(CAdoRecordset& rs, CTimeRegister1& page, const QStringList& names) {
    for (const QString& typed : names) {
        QString id = QStringLiteral("1");
        const Checked checked = ResolveName(rs, page, kRole, SqlText(typed), id);
        if (checked != Checked::Passed)
            return checked;
        if (id != QStringLiteral("1") && id != page.m_roleId && !EntryRoleIds.contains(id))
            EntryRoleIds.append(id);
    }
    return Checked::Passed;
}

// What one confirmation of the sheet came to.
enum class Attempt {
    Stored,
    PartlyStored,  // a step the user declined was left out
    NothingStored,
    Again,  // told why: the sheet opens again with what was typed
};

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

Checked CheckRequired(CAdoRecordset& rs, CTimeRegister1& page) {
    page.m_role = SqlText(page.m_role);
    page.m_keyPerson = SqlText(page.m_keyPerson);
    page.m_description = SqlText(page.m_description);
    const Checked role = ResolveName(rs, page, kRole, page.m_role, page.m_roleId);
    if (role != Checked::Passed)
        return role;
    const Checked person = ResolveName(rs, page, kPerson, page.m_keyPerson, page.m_personId);
    if (person != Checked::Passed)
        return person;
    const unsigned total = page.m_hours * 60 + page.m_minutes;
    if (total < 1 || total > 1440)
        return RefuseValue(page, "hours", IDS_DURATION_RANGE);
    return Checked::Passed;
}

Checked CheckRoles(CAdoRecordset& rs, CTimeRegister1& page) {
    if (page.m_roleId != QStringLiteral("1") || page.m_role.isEmpty())
        return Checked::Passed;
    QString found;
    switch (FindByName(rs, QStringLiteral("Role"), page.m_role, found)) {
        case FindFound:
            page.m_roleId = found;
            return Checked::Passed;
        case FindQueryFailed:
            return ReportLostChange();
        default:
            // A changed page was checked first: the user declined to create the role. Otherwise
            // the role the page showed is gone.
            return page.m_changed ? Checked::Declined : RefuseValue(page, kRole.box, IDS_ITEM_NOT_FOUND);
    }
}

Checked CheckOptional(CAdoRecordset& rs, CTimeRegister2& page) {
    page.m_category = SqlText(page.m_category);
    page.m_subcategory = SqlText(page.m_subcategory);
    page.m_note = SqlText(page.m_note);
    const Checked category = ResolveName(rs, page, kCategory, page.m_category, page.m_categoryId);
    if (category != Checked::Passed)
        return category;
    return ResolveName(rs, page, kSubcategory, page.m_subcategory, page.m_subcategoryId, page.m_categoryId);
}

bool SaveRequired(CAdoRecordset& rs, const TimeEntryRequired& page, QString& entryId) {
    if (!IsDecimalId(page.m_personId) || (!page.m_isNew && !IsDecimalId(page.m_entryId)))
        return false;
    // A rewrite keeps the stored category, subcategory, status and note.
    CTransaction transaction(AppDatabase);
    TimeEntry entry;
    if (!transaction.IsActive() || (!page.m_isNew && !ReadEntry(rs, page.m_entryId.toLongLong(), entry)))
        return false;
    entry.description = page.m_description;
    entry.day = page.m_date.date();
    entry.minutes = page.m_hours * 60 + page.m_minutes;
    entry.person = page.m_personId.toLongLong();
    entry.importance = int(page.m_importance);
    entry.urgency = int(page.m_urgency);
    if (!(page.m_isNew ? InsertEntry(rs, entry) : RewriteEntry(rs, entry)) || !transaction.Commit())
        return false;
    entryId = QString::number(entry.id);
    return true;
}

bool SaveRoles(CAdoRecordset& rs, const TimeEntryRequired& page, const QString& entryId) {
    CTransaction transaction(AppDatabase);
    if (!transaction.IsActive())
        return false;
    QStringList further = EntryRoleIds;
    if (!page.m_isNew) {
        // An existing entry's list holds its links in link order, the primary first. The Role box
        // is the primary role: it takes that place, and the role it replaces goes.
        QString stored;
        if (!PrimaryRoleOfEntry(rs, entryId, stored) || !UnlinkRoles(rs, entryId))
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

bool SaveOptional(CAdoRecordset& rs, const TimeEntryOptional& page) {
    if (!IsDecimalId(page.m_entryId) || !IsDecimalId(page.m_categoryId) || !IsDecimalId(page.m_subcategoryId))
        return false;
    CTransaction transaction(AppDatabase);
    TimeEntry entry;
    if (!transaction.IsActive() || !ReadEntry(rs, page.m_entryId.toLongLong(), entry))
        return false;
    entry.category = page.m_categoryId.toLongLong();
    entry.subcategory = page.m_subcategoryId.toLongLong();
    entry.status = page.m_status;
    entry.note = page.m_note;
    return RewriteEntry(rs, entry) && transaction.Commit();
}

namespace {

// The checks of the new entry's Required page and of the further roles it was given, unless the
// user replaced those with the role list.
Checked CheckNewRequired(CAdoRecordset& rs, CTimeEntrySheet& entrySheet) {
    const Checked required = CheckRequired(rs, entrySheet.Required());
    if (required != Checked::Passed || entrySheet.Sheet().m_rolesChanged)
        return required;
    return CheckFurtherRoles(rs, entrySheet.Required(), entrySheet.Sheet().m_roleNames);
}

Attempt StoreNewEntry(CTimeEntrySheet& entrySheet, SavedEntry& saved,
                      const std::function<bool(CAdoRecordset&)>& alongside) {
    CTimeRegister1& required = entrySheet.Required();
    CTimeRegister2& optional = entrySheet.Optional();
    CWaitCursor wait;
    CAdoRecordset rs(AppDatabase);
    switch (CheckNewRequired(rs, entrySheet)) {
        case Checked::Declined:
            return Attempt::NothingStored;
        case Checked::Refused:
            return Attempt::Again;
        case Checked::Passed:
            break;
    }
    // A declined category leaves the optional data out; the entry stands without it.
    const Checked optionalChecked = CheckOptional(rs, optional);
    if (optionalChecked == Checked::Refused)
        return Attempt::Again;
    CTransaction transaction(AppDatabase);
    QString id;
    bool stored = transaction.IsActive() && SaveRequired(rs, required, id) && SaveRoles(rs, required, id);
    if (stored && optionalChecked == Checked::Passed) {
        optional.m_entryId = id;
        stored = SaveOptional(rs, optional);
    }
    stored = stored && (!alongside || alongside(rs));
    if (!stored || !transaction.Commit()) {
        optional.m_entryId.clear();
        ReportLostChange();
        return Attempt::Again;
    }
    saved = SavedFrom(id, required, optional);
    return optionalChecked == Checked::Passed ? Attempt::Stored : Attempt::PartlyStored;
}

Attempt StoreEdit(CTimeEntrySheet& entrySheet, const QString& entryId, SavedEntry& saved) {
    CTimeRegister1& required = entrySheet.Required();
    CTimeRegister2& optional = entrySheet.Optional();
    const bool pagesChanged = required.m_changed || optional.m_changed;
    const bool rolesChanged = required.m_changed || entrySheet.Sheet().m_rolesChanged;
    if (!pagesChanged && !rolesChanged)
        return Attempt::NothingStored;
    CWaitCursor wait;
    CAdoRecordset rs(AppDatabase);
    // A step that does not run is left out. A refused check stops the others, which would only ask
    // more before the sheet opens again.
    Checked requiredChecked = Checked::Declined;
    Checked optionalChecked = Checked::Declined;
    Checked rolesChecked = Checked::Declined;
    if (pagesChanged) {
        requiredChecked = CheckRequired(rs, required);
        if (requiredChecked == Checked::Refused)
            return Attempt::Again;
        optionalChecked = CheckOptional(rs, optional);
        if (optionalChecked == Checked::Refused)
            return Attempt::Again;
    }
    if (rolesChanged) {
        rolesChecked = CheckRoles(rs, required);
        if (rolesChecked == Checked::Refused)
            return Attempt::Again;
    }

    // The steps that passed their checks are one change: a failing statement undoes them all.
    CTransaction transaction(AppDatabase);
    QString id = entryId;
    const bool written =
        transaction.IsActive() && (requiredChecked != Checked::Passed || SaveRequired(rs, required, id)) &&
        (optionalChecked != Checked::Passed || SaveOptional(rs, optional)) &&
        (rolesChecked != Checked::Passed || SaveRoles(rs, required, entryId)) && transaction.Commit();
    if (!written) {
        ReportLostChange();
        return Attempt::Again;
    }
    if ((pagesChanged && (requiredChecked != Checked::Passed || optionalChecked != Checked::Passed)) ||
        (rolesChanged && rolesChecked != Checked::Passed))
        return Attempt::PartlyStored;
    saved = SavedFrom(entryId, required, optional);
    return Attempt::Stored;
}

// Runs the prepared sheet until `store` stores what it shows or the user declines; Cancel ends it
// too, with NothingStored, or Again when a save had failed. The sheet is not prepared again in
// between, so it shows what was typed.
template <typename Store>
Attempt RunUntilStored(CTimeEntrySheet& entrySheet, Store store) {
    Attempt attempt = Attempt::NothingStored;
    while (Prompts::RunModal(entrySheet.Sheet()) == QDialog::Accepted) {
        attempt = store();
        if (attempt != Attempt::Again)
            break;
    }
    return attempt;
}

}  // namespace

bool AddTimeEntry(CTimeEntrySheet& entrySheet, SavedEntry& saved, const NewEntryStart& start) {
    entrySheet.Prepare(start.given);
    const Attempt attempt =
        RunUntilStored(entrySheet, [&] { return StoreNewEntry(entrySheet, saved, start.alongside); });
    return attempt == Attempt::Stored || attempt == Attempt::PartlyStored;
}

bool StoreTimeEntry(CTimeEntrySheet& entrySheet, const NamedEntry& given, SavedEntry& saved) {
    entrySheet.Prepare(given);
    const Attempt attempt = StoreNewEntry(entrySheet, saved, {});
    return attempt == Attempt::Stored || attempt == Attempt::PartlyStored;
}

EditOutcome EditTimeEntry(CTimeEntrySheet& entrySheet, const QString& entryId, SavedEntry& saved) {
    entrySheet.Prepare(entryId);
    CAdoRecordset rs(AppDatabase);
    RoleIdsOfEntry(rs, entryId);
    rs.Close();
    switch (RunUntilStored(entrySheet, [&] { return StoreEdit(entrySheet, entryId, saved); })) {
        case Attempt::Stored:
            return EditOutcome::Saved;
        case Attempt::NothingStored:
            return EditOutcome::NothingSaved;
        default:
            return EditOutcome::PartlySaved;
    }
}
