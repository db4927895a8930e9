#include "ui/main/CRecordRowDelegate.h"

#include "ui/main/CRecordListCtrl.h"

CRecordRowDelegate::CRecordRowDelegate(CRecordListCtrl& list) : QStyledItemDelegate(&list), m_list(list) {}

void CRecordRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor text = CRecordListCtrl::TextColor(index.data(kRowStatusRole).toInt());
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::WindowText, text);
    option->backgroundBrush = m_list.BackgroundColor(index.row());
    // The row is the unit of selection; a frame around one cell of it would mislead.
    option->state &= ~QStyle::State_HasFocus;
}
