#pragma once

#include "resources/StringTable.h"
#include "ui/edit/CNamedItemDlg.h"

class CAutoComboBox;
class QRadioButton;

// Edits one existing category or subcategory: name, priority, note and, for a subcategory, the
// parent category (created on request when the typed one does not exist). The item keeps its kind.
class CCategoryDlg : public CNamedItemDlg {
    Q_OBJECT
public:
    explicit CCategoryDlg(QWidget* parent = nullptr);

    QString m_parent;
    // 0 a category, 1 a subcategory; set by the caller.
    int m_kind = 0;

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    // What became of the typed parent: found or made, declined by the user, refused with the
    // dialog kept open, or failed (told).
    enum ParentOutcome { ParentFound, ParentDeclined, ParentUnknown, ParentFailed };

    void LoadItem();
    ParentOutcome ParentId(QString& parentId);
    // Rewrites the item; false when that failed (a missing item is not written and not a failure).
    bool Save(const QString& parentId);
    // Shows one of the dialog's messages under "Attention".
    void Tell(StringId message);

    QRadioButton* m_categoryRadio;
    QRadioButton* m_subcategoryRadio;
    CAutoComboBox* m_parentCombo;
};
