#include "ui/edit/CTimeEntrySheet.h"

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
    m_sheet->m_entryId = entryId;
    m_required->m_entryId = entryId;
    m_required->m_isNew = 0;
    m_optional->m_entryId = entryId;
    m_optional->LoadEntry();
}
