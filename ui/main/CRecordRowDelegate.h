#pragma once

#include <QStyledItemDelegate>

class CRecordListCtrl;

// Draws each cell of a CRecordListCtrl in the colours of its row: the status text colour and the
// strip or white background.
class CRecordRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CRecordRowDelegate(CRecordListCtrl& list);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CRecordListCtrl& m_list;
};
