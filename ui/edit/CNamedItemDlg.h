#pragma once

#include "data/Targets.h"
#include "platform/CDialog.h"

#include <QString>

#include <functional>
#include <optional>

class CAdoRecordset;
class CSpinEdit;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct NamedItem;

// Base of the dialogs that edit one stored item of a name list: its name, priority (1 to 5),
// target and note, with the title band, and OK and Cancel under the note.
class CNamedItemDlg : public CDialog {
    Q_OBJECT
public:
    int m_changed = 0;
    QString m_itemId;
    QString m_name;
    QString m_note;
    unsigned m_priority = 1;
    // The target: so many hours (empty: none) a week (0) or a month (1).
    QString m_targetHours;
    int m_targetPer = 0;

protected:
    // Makes the name and priority boxes; the derived dialog makes its own controls next, then
    // calls LayOut, so the Tab order follows the rows.
    CNamedItemDlg(const QString& objectName, const QString& caption, QWidget* parent);

    // Name, Priority and Target on top, then the rows `middle` adds from `firstRow` on (it returns
    // the next free row), then the note and the buttons.
    void LayOut(const std::function<int(QGridLayout& grid, int firstRow)>& middle = {});
    // The priority and the target with their range checks, then the name and the note.
    bool ExchangeItem(bool save);
    void SetChanged() { m_changed = 1; }
    // Only roles, people and categories have a target.
    void ShowTargetRow(bool shown);

    // The stored target of the item into the members; false when it could not be read.
    bool LoadTarget(CAdoRecordset& rs, const QString& table);
    // Rewrites the item and, where the members changed it, its target, in one transaction.
    bool StoreItem(CAdoRecordset& rs, const QString& table, const NamedItem& item);

    QLineEdit* m_nameEdit;
    CSpinEdit* m_prioritySpin;
    CSpinEdit* m_targetSpin;
    QComboBox* m_targetPerBox;
    QPlainTextEdit* m_noteEdit = nullptr;  // made by LayOut

private:
    // An empty box is no target; hours beyond the week's or the month's are refused.
    bool ExchangeTarget(bool save);
    std::optional<Target> TargetOfMembers() const;
    void LimitTargetHours();

    QLabel* m_targetLabel = nullptr;  // made by LayOut
    std::optional<Target> m_storedTarget;
};
