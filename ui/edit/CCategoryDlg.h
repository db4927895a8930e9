#pragma once

#include "platform/CDialog.h"

#include <QString>

class CAutoComboBox;
class CSpinEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

// Edits one existing category or subcategory: name, priority, note and, for a subcategory, the
// parent category (created on request when the typed one does not exist). The item keeps its kind.
class CCategoryDlg : public CDialog {
    Q_OBJECT
public:
    explicit CCategoryDlg(QWidget* parent = nullptr);

    int m_changed = 0;
    QString m_itemId;
    unsigned m_priority = 1;
    QString m_name;
    QString m_note;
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
    void SetChanged() { m_changed = 1; }

    QLineEdit* m_nameEdit;
    CSpinEdit* m_prioritySpin;
    QRadioButton* m_categoryRadio;
    QRadioButton* m_subcategoryRadio;
    CAutoComboBox* m_parentCombo;
    QPlainTextEdit* m_noteEdit;
};
