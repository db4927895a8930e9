#pragma once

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
    void LoadItem();
    bool ParentId(QString& parentId);
    void Save(const QString& parentId);

    QRadioButton* m_categoryRadio;
    QRadioButton* m_subcategoryRadio;
    CAutoComboBox* m_parentCombo;
};
