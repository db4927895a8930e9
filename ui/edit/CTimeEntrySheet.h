#pragma once

#include <QString>

#include <memory>

class CPropertySheetEx;
struct NamedEntry;
class CTimeRegister1;
class CTimeRegister2;

// The time-entry sheet with its two pages, built when first needed and used again for every
// entry after that: opening it again costs a reset, not the building of its forty-odd widgets
// and the reading of its name lists (a list is read again only when its table changed).
class CTimeEntrySheet {
public:
    CTimeEntrySheet();
    ~CTimeEntrySheet();
    CTimeEntrySheet(const CTimeEntrySheet&) = delete;
    CTimeEntrySheet& operator=(const CTimeEntrySheet&) = delete;

    // Makes the sheet ready for a new entry (`entryId` empty) or for the stored entry `entryId`:
    // every page as a new page has it, then the entry's identifiers set and the optional data
    // loaded (the Optional page initialises only when the user opens it).
    void Prepare(const QString& entryId = QString());
    // Makes the sheet ready for a new entry with what `given` gives: its day, duration, description,
    // roles (the first in the Role box, the others as the entry's further roles), key person,
    // levels, category, subcategory, status and note; what it leaves unset keeps the new page's value.
    void Prepare(const NamedEntry& given);

    CPropertySheetEx& Sheet() { return *m_sheet; }
    CTimeRegister1& Required() { return *m_required; }
    CTimeRegister2& Optional() { return *m_optional; }

private:
    void Build();

    // Declared before the sheet, so they outlive it: the sheet shows them but does not own them.
    std::unique_ptr<CTimeRegister1> m_required;
    std::unique_ptr<CTimeRegister2> m_optional;
    std::unique_ptr<CPropertySheetEx> m_sheet;
};
