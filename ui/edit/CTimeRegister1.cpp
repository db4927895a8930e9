/*
 * Edits the required data of one time entry: the boxes show it, the inherited TimeEntryRequired
 * members hold it, and DoDataExchange copies between the two in either direction. OnInitDialog
 * sets the ranges, fills the name lists, loads an existing entry and only then clears the change
 * flag. Role and person are each kept as a typed name, an identifier and the cleaned name that
 * identifier was found for, with "1" meaning not resolved. Leaving a box looks its name up, and
 * the exchange drops the identifier once the text no longer matches it.
 */
#include "ui/edit/CTimeRegister1.h"

#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "data/ShortDate.h"
#include "data/SqlHelpers.h"
#include "data/TimeEntries.h"
#include "platform/CSpinEdit.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "platform/core/Clock.h"
#include "ui/edit/CAutoComboBox.h"
#include "ui/edit/EditHelpers.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

CSpinEdit* MakeSpin(QWidget* parent, const char* name, bool digitsOnly) {
    auto* spin = new CSpinEdit(parent);
    spin->setObjectName(QLatin1String(name));
    spin->SetDigitsOnly(digitsOnly);
    return spin;
}

}  // namespace

CTimeRegister1::CTimeRegister1(QWidget* parent)
    : CPropertyPageEx(tr("Required"), parent),
      m_roleCombo(new CAutoComboBox(this)),
      m_importanceSpin(MakeSpin(this, "importance", true)),
      m_urgencySpin(MakeSpin(this, "urgency", true)),
      m_descriptionEdit(new QLineEdit(this)),
      m_personCombo(new CAutoComboBox(this)),
      m_hoursSpin(MakeSpin(this, "hours", false)),
      m_minutesSpin(MakeSpin(this, "minutes", false)),
      m_dateEdit(new QDateEdit(this)) {
    setObjectName(QStringLiteral("requiredPage"));
    // TimeEntrySave.cpp finds the box to reopen in by object name ("role", "keyPerson", "hours"),
    // so a name changed here must change there too.
    m_roleCombo->setObjectName(QStringLiteral("role"));
    m_personCombo->setObjectName(QStringLiteral("keyPerson"));
    m_descriptionEdit->setObjectName(QStringLiteral("description"));
    TakeAnyLength(*m_descriptionEdit);
    m_dateEdit->setObjectName(QStringLiteral("date"));
    SetShortDateDisplay(*m_dateEdit);

    auto* grid = new QGridLayout(this);
    grid->addWidget(FieldLabel(tr("Role:"), m_roleCombo), 0, 0);
    grid->addWidget(m_roleCombo, 0, 1, 1, 4);
    grid->addWidget(FieldLabel(tr("Importance:"), m_importanceSpin), 1, 0);
    grid->addWidget(m_importanceSpin, 1, 1);
    grid->addWidget(FieldLabel(tr("Urgency:"), m_urgencySpin), 1, 2);
    grid->addWidget(m_urgencySpin, 1, 3);
    grid->addWidget(FieldLabel(tr("Description:"), m_descriptionEdit), 2, 0);
    grid->addWidget(m_descriptionEdit, 2, 1, 1, 4);
    grid->addWidget(FieldLabel(tr("Key person:"), m_personCombo), 3, 0);
    grid->addWidget(m_personCombo, 3, 1, 1, 4);
    grid->addWidget(new QLabel(tr("Duration:"), this), 4, 0);
    // The units name the two numbers of the duration.
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_hoursSpin);
    duration->addWidget(FieldLabel(tr("hour(s)"), m_hoursSpin));
    duration->addWidget(m_minutesSpin);
    duration->addWidget(FieldLabel(tr("min(s)"), m_minutesSpin));
    grid->addLayout(duration, 4, 1, 1, 4);
    grid->addWidget(FieldLabel(tr("Date:"), m_dateEdit), 5, 0);
    grid->addWidget(m_dateEdit, 5, 1, 1, 4);
    // The empty row below the fields takes the spare height, which keeps the fields together at
    // the top.
    grid->setRowStretch(6, 1);

    for (CAutoComboBox* box : {m_roleCombo, m_personCombo}) {
        // QComboBox emits activated for a choice by the user, not for an index set by code.
        connect(box, &CAutoComboBox::TextEdited, this, &CTimeRegister1::SetChanged);
        connect(box, &QComboBox::activated, this, &CTimeRegister1::SetChanged);
    }
    // The casts give the braced list a single element type. Unlike textEdited, textChanged also
    // fires when code sets the text, so showing an entry marks the page as changed until
    // OnInitDialog clears the flag.
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_importanceSpin), static_cast<QLineEdit*>(m_urgencySpin),
          static_cast<QLineEdit*>(m_hoursSpin), static_cast<QLineEdit*>(m_minutesSpin), m_descriptionEdit})
        connect(edit, &QLineEdit::textChanged, this, &CTimeRegister1::SetChanged);
    connect(m_dateEdit, &QDateEdit::dateChanged, this, &CTimeRegister1::SetChanged);
    connect(m_roleCombo, &CAutoComboBox::FocusLost, this, &CTimeRegister1::OnRoleLeft);
    connect(m_personCombo, &CAutoComboBox::FocusLost, this, &CTimeRegister1::OnPersonLeft);
}

void CTimeRegister1::Reset() {
    ClearTextFields(*this);  // before the fields: emptying a box counts as a change
    // The cast limits the assignment to the data base class and leaves the widgets alone. The
    // member initialisers run afresh, so the date becomes the current time and importance and
    // urgency take the defaults now in AppSettings.
    static_cast<TimeEntryRequired&>(*this) = TimeEntryRequired();
    InitialiseAgain();
}

bool CTimeRegister1::DoDataExchange(bool save) {
    // A refused number ends the exchange at once, and the members further down keep their earlier
    // values. The limits here apply to each field alone; CheckRequired tests the sum and refuses,
    // for example, 24 hours 30 minutes, which is 1470 minutes against a limit of 1440.
    if (!ExchangeUInt(save, m_hoursSpin, m_hours, 0, 24) ||
        !ExchangeUInt(save, m_minutesSpin, m_minutes, 0, 60))
        return false;
    if (save) {
        m_role = m_roleCombo->currentText();
        m_keyPerson = m_personCombo->currentText();
        // The picker edits only the day, so the time of day already in m_date is carried over.
        m_date = QDateTime(m_dateEdit->date(), m_date.time());
        // A role found as "7" for one name must not be stored for another. If the box is retyped
        // and confirmed without being left, the identifier falls back to "1", and ResolveName
        // looks the new name up during the save.
        if (SqlText(m_role) != m_roleIdFor)
            m_roleId = QStringLiteral("1");
        if (SqlText(m_keyPerson) != m_personIdFor)
            m_personId = QStringLiteral("1");
    } else {
        m_roleCombo->setEditText(m_role);
        m_personCombo->setEditText(m_keyPerson);
        m_dateEdit->setDate(m_date.date());
    }
    // On saving, the names and the date have already been copied when a number is refused here;
    // the description has not.
    if (!ExchangeUInt(save, m_importanceSpin, m_importance, 1, 5) ||
        !ExchangeUInt(save, m_urgencySpin, m_urgency, 1, 5))
        return false;
    if (save)
        m_description = m_descriptionEdit->text();
    else
        ShowText(*m_descriptionEdit, m_description);
    return true;
}

void CTimeRegister1::OnInitDialog() {
    CPropertyPageEx::OnInitDialog();
    m_hoursSpin->SetSpinRange(0, 24);
    m_minutesSpin->SetSpinRange(0, 60);
    m_urgencySpin->SetSpinRange(1, 5);
    m_importanceSpin->SetSpinRange(1, 5);
    m_roleCombo->SetEditMargins();
    m_personCombo->SetEditMargins();
    CAdoRecordset rs(AppDatabase);
    FillNames(rs, *m_roleCombo, "Role");
    FillNames(rs, *m_personCombo, "People");
    if (!m_isNew)
        LoadEntry();
    // Filling and showing the boxes has set the flag through their signals. StoreEdit relies on it
    // to leave an untouched entry alone, so this has to follow every step that writes to a box.
    m_changed = 0;
    Prompts::ShowInputPanel();
}

void CTimeRegister1::LoadEntry() {
    if (!IsDecimalId(m_entryId))
        return;
    CWaitCursor wait;
    CAdoRecordset rs(AppDatabase);
    QStringList roles;
    // The role is found again by name when the entry is saved.
    if (RoleNamesOfEntry(rs, m_entryId, roles) && !roles.isEmpty())
        m_role = ShownName(roles.first());
    TimeEntry entry;
    // If the entry can't be read, the members keep the values they had; a stored day that is not
    // valid likewise leaves the date as it was.
    if (ReadEntry(rs, m_entryId.toLongLong(), entry)) {
        m_description = entry.description;
        if (entry.day.isValid())
            m_date = QDateTime(entry.day, QTime(0, 0));
        // A duration beyond 32 bits (a file edited elsewhere) shows as the largest 32-bit one.
        const int duration = int(std::clamp<qint64>(entry.minutes, INT32_MIN, INT32_MAX));
        // 135 minutes show as 2 hours and 15 minutes; SaveRequired joins them again as 2 * 60 +
        // 15.
        m_hours = unsigned(duration / 60);
        m_minutes = unsigned(duration % 60);
        m_importance = unsigned(entry.importance);
        m_urgency = unsigned(entry.urgency);
        m_personId = QString::number(entry.person);
    }
    NamedItem person;
    if (IsDecimalId(m_personId) &&
        ReadNamedItem(rs, QStringLiteral("People"), m_personId.toLongLong(), person) == FindFound)
        m_keyPerson = ShownName(person.name);
    // Ties the loaded identifier to the loaded name. Without this the next saving exchange would
    // see a mismatch and replace the stored person by "1".
    m_personIdFor = SqlText(m_keyPerson);
    UpdateData(false);
}

// The parameters refer to the page's own members, so `name` holds the text just typed once
// UpdateData(true) has run. Nothing is created or asked here; that waits for the save.
void CTimeRegister1::ResolveOnLeave(const QString& table, QString& name, QString& id, QString& idFor) {
    // Left for a value a check refused: the user has been told once; the save resolves the name.
    if (Refocusing() || !UpdateData(true))
        return;
    name = SqlText(name);
    // An emptied box has already given its identifier up in the exchange.
    if (name.isEmpty())
        return;
    CAdoRecordset rs(AppDatabase);
    QString found;
    // An unknown name and a failed query both give "1". Recording the name as looked up does not
    // hide that, because ResolveName searches again whenever the identifier is "1".
    id = FindByName(rs, table, name, found) == FindFound ? found : QStringLiteral("1");
    idFor = name;
}

void CTimeRegister1::OnRoleLeft() {
    ResolveOnLeave(QStringLiteral("Role"), m_role, m_roleId, m_roleIdFor);
}

void CTimeRegister1::OnPersonLeft() {
    ResolveOnLeave(QStringLiteral("People"), m_keyPerson, m_personId, m_personIdFor);
}
