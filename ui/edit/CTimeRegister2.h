#pragma once

#include "ui/edit/CPropertyPageEx.h"
#include "ui/edit/TimeEntryFields.h"

class CAutoComboBox;
class QComboBox;
class QPlainTextEdit;

// The "Optional" page of the time-entry sheet: category, subcategory, status and note. The
// Subcategory box lists the subcategories of the category last left in the Category box.
class CTimeRegister2 : public CPropertyPageEx, public TimeEntryOptional {
    Q_OBJECT
public:
    explicit CTimeRegister2(QWidget* parent = nullptr);

    // Starts over for another entry (see CTimeRegister1::Reset); the Subcategory box lists nothing.
    void Reset();

    // Reads the entry's stored values into the members; the edit command runs it before the
    // sheet opens, because the page initialises only when the user opens it.
    void LoadEntry();

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    void OnCategoryLeft();
    void OnSubcategoryLeft();
    void RefillSubcategories(const QString& keptSubcategory);
    void SetChanged() { m_changed = 1; }

    // Made in this order, which is the focus order: the note first.
    QPlainTextEdit* m_noteEdit;
    CAutoComboBox* m_categoryCombo;
    CAutoComboBox* m_subcategoryCombo;
    QComboBox* m_statusList;
};
