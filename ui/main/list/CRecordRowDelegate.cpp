/*
 * Paints a list cell in two passes: the style draws the panel from an option whose text has been
 * emptied, then the elided text is drawn over it. Colours are set in initStyleOption, which the
 * base class's right-to-left painting also calls, so both directions get the same ones. The list
 * is both the delegate's parent and the source of those colours, so it must be alive whenever a
 * cell is painted.
 */
#include "ui/main/list/CRecordRowDelegate.h"

#include "ui/main/list/CRecordListCtrl.h"

#include <QApplication>
#include <QPainter>

namespace {

// The colour group the style's item drawing uses for the cell's text.
QPalette::ColorGroup TextGroup(const QStyleOptionViewItem& cell) {
    // Tested first, so a disabled cell in an active window still gets the disabled colours.
    if (!(cell.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

CRecordRowDelegate::CRecordRowDelegate(CRecordListCtrl& list) : QStyledItemDelegate(&list), m_list(list) {}

void CRecordRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // Right to left the style lays the text out as a right-to-left paragraph: left to it.
    if (option.direction != Qt::LeftToRight) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QString text = cell.text;
    // Left in the option, the text would be drawn by the style and then a second time below.
    cell.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty())
        return;
    // With a focus margin of 2 this is 3, so a cell 100 pixels wide elides its text to 94.
    const int margin = TextMargin(widget);
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(
        TextGroup(cell), cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect,
                      QStyle::visualAlignment(cell.direction, cell.displayAlignment) | Qt::TextSingleLine,
                      cell.fontMetrics.elidedText(text, cell.textElideMode, textRect.width()));
    painter->restore();
}

int CRecordRowDelegate::TextMargin(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void CRecordRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A row with no status value reads as status 0.
    const QColor text = m_list.TextColor(index.data(kRowStatusRole).toInt());
    // Without a group argument the colour is set for active, inactive and disabled alike; selected
    // text keeps HighlightedText.
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::WindowText, text);
    // Must follow the base call, which fills this brush from the model's own background role.
    option->backgroundBrush = m_list.BackgroundColor(index.row());
    // The row is the unit of selection; a frame around one cell of it would mislead.
    option->state &= ~QStyle::State_HasFocus;
}
