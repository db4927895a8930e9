#pragma once

#include <QStyledItemDelegate>

class CRecordListCtrl;

// Draws each cell of a CRecordListCtrl in the colours of its row: the status text colour and the
// strip or plain background of the list's scheme.
class CRecordRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CRecordRowDelegate(CRecordListCtrl& list);

    // Left to right, the style draws the cell's panel (background, selection) and the text, one
    // line elided to the cell, is drawn here: the style's item drawing would measure it several
    // times over. The picture is the same.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The room the style leaves on either side of a cell's text, as its own item drawing does.
    static int TextMargin(const QWidget* widget);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CRecordListCtrl& m_list;
};
