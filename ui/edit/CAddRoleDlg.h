#pragma once

#include "platform/CDialog.h"

#include <QStringList>

class CAutoComboBox;
class CListItemModel;
class CRecordListCtrl;

// The roles of the entry being edited: one row per role, the newest at the top. OK turns every
// listed name into a role identifier (creating missing roles without asking) and replaces
// EntryRoleIds with them in link order.
class CAddRoleDlg : public CDialog {
    Q_OBJECT
public:
    explicit CAddRoleDlg(QWidget* parent = nullptr);

    // In: the entry's role names in link order. After OK: the row names from top to bottom.
    QStringList m_roleNames;
    int m_changed = 0;
    int m_selectedRow = -1;
    QString m_role;

    CRecordListCtrl* List() const { return m_list; }

    static constexpr int kColumnWidth = 225;
    // Past 15 rows the list scrolls and the column gives way to the scroll bar.
    static constexpr int kNarrowColumnWidth = 212;

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    void OnAdd();
    void OnListCommand(int command, int heldRow);

    CAutoComboBox* m_roleCombo;
    CRecordListCtrl* m_list;
    CListItemModel* m_rows;
};
