/*
 * Keeps one sheet and its two pages alive and makes them ready for each entry. The first Prepare
 * builds them and later ones reset them, so Sheet, Required and Optional may be used only after a
 * Prepare.
 */
#include "ui/edit/CTimeEntrySheet.h"

#include "data/NamedEntry.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"

#include <QCoreApplication>

CTimeEntrySheet::CTimeEntrySheet() = default;

CTimeEntrySheet::~CTimeEntrySheet() = default;

void CTimeEntrySheet::Build() {
    m_required = std::make_unique<CTimeRegister1>();
    m_optional = std::make_unique<CTimeRegister2>();
    m_sheet = std::make_unique<CPropertySheetEx>(QCoreApplication::translate("Kairova", "Time Register"));
    // The order sets the tab index: CPropertySheetEx::Reset returns to index 0, the required page.
    m_sheet->AddPage(m_required.get());
    m_sheet->AddPage(m_optional.get());
}

void CTimeEntrySheet::Prepare(const QString& entryId) {
    if (m_sheet) {
        m_sheet->Reset();
        m_required->Reset();
        m_optional->Reset();
    } else {
        Build();
    }
    if (entryId.isEmpty())
        return;
    // The identifiers follow the resets, because the sheet's Reset clears its own m_entryId.
    m_sheet->m_entryId = entryId;
    m_required->m_entryId = entryId;
    m_required->m_isNew = 0;
    m_optional->m_entryId = entryId;
    m_optional->LoadEntry();
}

void CTimeEntrySheet::Prepare(const NamedEntry& given) {
    // Has to come first: it makes the pages and clears the values of the entry before.
    Prepare();
    CTimeRegister1& required = *m_required;
    if (given.day)
        required.m_date = QDateTime(*given.day, required.m_date.time());
    // 135 minutes become 2 hours and 15 minutes.
    if (given.minutes) {
        required.m_hours = unsigned(*given.minutes / 60);
        required.m_minutes = unsigned(*given.minutes % 60);
    }
    required.m_description = given.description;
    if (!given.roles.isEmpty())
        required.m_role = given.roles.first();
    // Roles A, B and C give A to the Role box and leave B and C here.
    m_sheet->m_roleNames = given.roles.mid(1);
    required.m_keyPerson = given.person;
    if (given.importance)
        required.m_importance = unsigned(*given.importance);
    if (given.urgency)
        required.m_urgency = unsigned(*given.urgency);
    CTimeRegister2& optional = *m_optional;
    optional.m_category = given.category;
    optional.m_subcategory = given.subcategory;
    if (given.status)
        optional.m_status = *given.status;
    optional.m_note = given.note;
}
