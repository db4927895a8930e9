#pragma once

#include "ui/edit/CPropertyPageEx.h"

#include <QString>

class CAutoComboBox;
class QComboBox;
class QPlainTextEdit;

// The "Optional" page of the time-entry sheet: category, subcategory, status and note. The
// Subcategory box lists the subcategories of the category last left in the Category box.
class CTimeRegister2 : public CPropertyPageEx {
    Q_OBJECT
public:
    explicit CTimeRegister2(QWidget* parent = nullptr);

    // Reads the entry's stored values into the members; the edit command runs it before the
    // sheet opens, because the page initialises only when the user opens it.
    void LoadEntry();

    int m_changed = 0;
    QString m_subcategoryId = QStringLiteral("1");
    QString m_categoryId = QStringLiteral("1");
    QString m_entryId;
    QString m_category;
    QString m_subcategory;
    QString m_note;
    int m_status = 0;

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
    // The cleaned names the resolved identifiers stand for (see CTimeRegister1).
    QString m_categoryIdFor;
    QString m_subcategoryIdFor;
};
