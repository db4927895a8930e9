/*
 * Draws a bar with two items, one at each end, and opens a popup menu from either by mouse or
 * keyboard. An item without a menu counts as hidden, and drawing, clicks and keys pass it over.
 * Each item has a state whose bits decide how it is drawn and what a mouse release does. Place
 * works out an item's geometry from the text it shows, for painting and hit tests alike. Both
 * mouse and keys end in PopMenu, which waits for the menu to close, sets the item back to Idle and
 * emits the chosen command. Changes are passed on to the accessibility interface.
 */
#include "ui/main/CModeBar.h"

#include "platform/ColorScheme.h"
#include "platform/Prompts.h"
#include "ui/main/CAccessibleModeBar.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {
// Used by minimumSizeHint, Place and DrawArrow alike, so that the room reserved, the click area
// and the drawing agree.
constexpr int kArrowWidth = 12;
constexpr int kIconSize = 16;
}  // namespace

CModeBar::CModeBar(QWidget* parent) : QWidget(parent), m_font(QStringLiteral("Tahoma")) {
    m_font.setPixelSize(11);
    m_font.setWeight(QFont::Bold);
    m_font.setStyleHint(QFont::SansSerif);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Reached with Tab only: a click pops a menu and leaves the focus in the list.
    setFocusPolicy(Qt::TabFocus);
    // What a screen reader finds in the bar, told to Qt once for all bars.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(&CAccessibleModeBar::Factory);
        return true;
    }();
    // Nothing on the bar names it as a whole: its items' titles do.
    setAccessibleName(tr("Working mode and filter"));
}

void CModeBar::SetItem(int index, const QString& title, QMenu* menu, const QIcon& icon) {
    m_items[index].icon = icon;
    m_items[index].title = title;
    m_items[index].menu = menu;
    // The minimum width depends on titles, values, icons and menus, so the layout has to ask for
    // it again.
    updateGeometry();
    update();
    CAccessibleModeBar::ItemChanged(*this, index);
}

void CModeBar::SetItemValue(int index, const QString& value, const QIcon& icon) {
    m_items[index].value = value;
    // A null icon keeps the one the item has, so a caller can change the value alone.
    if (!icon.isNull())
        m_items[index].icon = icon;
    updateGeometry();
    update();
    CAccessibleModeBar::ItemChanged(*this, index);
}

// Taking the menu away is what hides the item. Its title, value and icon stay, and a later SetItem
// with a menu shows it again.
void CModeBar::HideItem(int index) {
    m_items[index].menu = nullptr;
    updateGeometry();
    update();
    CAccessibleModeBar::ItemChanged(*this, index);
}

void CModeBar::OpenMenu(int index) {
    // Refuses an item that is hidden, pressed or already showing its menu, so a menu is not opened
    // twice.
    if (!m_items[index].menu || m_items[index].state != Idle)
        return;
    // Painted at once, because PopMenu does not return until the menu closes.
    SetState(index, MenuFromArrow, true);
    PopMenu(index);
}

// Gives the item the keys act on: the chosen one, or the other (1 - index) when the chosen one is
// hidden, or -1 when both are. m_keyItem itself is left as it is, so the choice holds again once
// its item is back.
int CModeBar::KeyItem() const {
    if (m_items[m_keyItem].menu)
        return m_keyItem;
    return m_items[1 - m_keyItem].menu ? 1 - m_keyItem : -1;
}

QString CModeBar::ShownText(int index) const {
    const Item& item = m_items[index];
    // State bits as the code reads them: 1 inverts the arrow, 2 lets a release open the menu, 4
    // draws the frame, 8 shows the title in place of the value.
    return item.state & 8 ? item.title : item.value;
}

QSize CModeBar::sizeHint() const {
    return QSize(std::max(240, minimumSizeHint().width()), kHeight);
}

QSize CModeBar::minimumSizeHint() const {
    // Each shown text at the wider of its item's title and value, where Place puts it: neither text
    // runs into the other item (an arrow may touch the other item's icon).
    const QFontMetrics metrics(m_font);
    auto widest = [&metrics](const Item& item) {
        return std::max(metrics.horizontalAdvance(item.title), metrics.horizontalAdvance(item.value));
    };
    const Item& left = m_items[0];
    const Item& right = m_items[1];
    // Item 0 from the bar's left edge to the end of its text; item 1 from the bar's right edge to
    // the start of its text and to the start of its icon.
    const int leftText = (left.icon.isNull() ? 4 : 23) + widest(left);
    const int rightText = kArrowWidth + 2 + widest(right);
    // With an icon the item starts 19 pixels before its text, plus a margin of 2; without one the
    // margin alone remains. These numbers must match those in Place.
    const int rightItem = rightText + (right.icon.isNull() ? 2 : 21);
    int width = 0;
    // Two pairs must not overlap: the left text with the whole right item, and the left arrow with
    // the right text. With icons on both and texts of 60 and 50, leftText is 83, rightText 64 and
    // rightItem 85, so the width is the larger of 168 and 161. Without the right icon it is the
    // larger of 149 and 161.
    if (left.menu && right.menu)
        width = std::max(leftText + rightItem, leftText + 2 + kArrowWidth + rightText);
    else if (left.menu)
        width = leftText + 2 + kArrowWidth;
    else if (right.menu)
        width = rightItem;
    return QSize(width, kHeight);
}

// Item 0 is laid out from the left edge and item 1 back from the right edge. The result changes
// with the shown text, so it is worked out anew for each use and not kept.
CModeBar::Placement CModeBar::Place(int index) const {
    const Item& item = m_items[index];
    const QFontMetrics metrics(m_font);
    const QString text = ShownText(index);
    const int textWidth = metrics.horizontalAdvance(text);
    const bool hasIcon = !item.icon.isNull();
    Placement place;
    if (index == 0) {
        const int textLeft = hasIcon ? 23 : 4;
        place.iconPos = QPoint(4, 3);
        place.textRect = QRect(textLeft, 5, textWidth, metrics.height());
        // With an icon and a text 60 wide, the text starts at 23, the arrow at 85, and the item
        // ends at 96.
        place.arrowLeft = textLeft + textWidth + 2;
        place.arrowArea = QRect(place.arrowLeft, 3, kArrowWidth, 20);
        place.itemArea = QRect(QPoint(3, 2), QPoint(place.arrowLeft + kArrowWidth - 1, height() - 1));
    } else {
        place.arrowLeft = width() - kArrowWidth;
        // A QRect made from two points includes both, hence the -1. In a bar 240 wide the arrow
        // covers 228 to 239.
        place.arrowArea = QRect(QPoint(place.arrowLeft, 3), QPoint(width() - 1, 22));
        const int textLeft = place.arrowLeft - 2 - textWidth;
        place.textRect = QRect(textLeft, 5, textWidth, metrics.height());
        place.iconPos = QPoint(textLeft - 19, 3);
        const int left = (hasIcon ? place.iconPos.x() : textLeft) - 2;
        place.itemArea = QRect(QPoint(left, 2), QPoint(width() - 1, height() - 1));
    }
    return place;
}

void CModeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setFont(m_font);
    const QColor ink = InkColor(palette(), QPalette::ButtonText);
    painter.setPen(ink);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    for (int i = 0; i < int(m_items.size()); ++i) {
        const Item& item = m_items[i];
        if (!item.menu)
            continue;
        const Placement place = Place(i);
        if (!item.icon.isNull())
            item.icon.paint(&painter, QRect(place.iconPos, QSize(kIconSize, kIconSize)));
        // Set again for each item, since DrawArrow may have left the pen in the paper colour.
        painter.setPen(ink);
        painter.drawText(place.textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ShownText(i));
        DrawArrow(painter, place.arrowLeft, item.state & 1);
        if (item.state & 4) {
            painter.setPen(ink);
            painter.setBrush(Qt::NoBrush);
            // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size,
            // so the size is reduced to stay inside the item.
            painter.drawRect(place.itemArea.adjusted(0, 0, -1, -1));
        }
    }
    if (hasFocus() && KeyItem() >= 0) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel further in than the frame, so that the two do not cover each other.
        focus.rect = Place(KeyItem()).itemArea.adjusted(1, 1, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CModeBar::DrawArrow(QPainter& painter, int left, bool inverted) const {
    const QColor ink = InkColor(palette(), QPalette::ButtonText);
    if (inverted)
        painter.fillRect(QRect(left, 3, kArrowWidth, 20), ink);
    painter.setPen(inverted ? PaperColor(SchemeOf(palette())) : ink);
    // Four shrinking lines make the triangle; the end points of each line are not drawn.
    for (int line = 0; line < 4; ++line)
        painter.drawLine(left + 3 + line, 12 + line, left + 9 - line, 12 + line);
}

void CModeBar::SetState(int index, int state, bool now) {
    // The exclusive or leaves bit 8 set only when the old and new states differ in it, that is,
    // when the shown text switches between title and value.
    const bool titleChanged = (m_items[index].state ^ state) & 8;
    m_items[index].state = state;
    if (now)
        repaint();
    else
        update();
    if (titleChanged)
        CAccessibleModeBar::ItemChanged(*this, index);
}

void CModeBar::SetKeyItem(int index) {
    m_keyItem = index;
    update();
    if (hasFocus())
        CAccessibleModeBar::ItemFocused(*this, index);
}

void CModeBar::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (!m_items[i].menu)
            continue;
        const Placement place = Place(i);
        // The arrow lies inside the item's area, so it is tested first. A press on it opens the
        // menu at once, while a press on the text only marks the item and waits for the release.
        if (place.arrowArea.contains(point)) {
            if (m_items[i].state == Idle) {
                OpenMenu(i);
            } else {
                SetState(i, Idle);
            }
        } else if (place.itemArea.contains(point)) {
            if (m_items[i].state == Idle)
                SetState(i, PressedOnText);
        } else {
            // A press elsewhere resets the item, so pressing one item also clears the other.
            SetState(i, Idle);
        }
    }
}

void CModeBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    for (int i = 0; i < int(m_items.size()); ++i) {
        if (!m_items[i].menu)
            continue;
        if (Place(i).itemArea.contains(point)) {
            // The release opens the menu if the press was on this item's text. Letting go outside
            // the item calls the press off.
            if (m_items[i].state & 2) {
                SetState(i, MenuFromText, true);
                PopMenu(i);
            }
        } else if (m_items[i].state != Idle) {
            SetState(i, Idle);
        }
    }
}

void CModeBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Left stands for item 0 and Right for item 1. The key is used up even when that item
            // is hidden.
            if (m_items[event->key() == Qt::Key_Left ? 0 : 1].menu)
                SetKeyItem(event->key() == Qt::Key_Left ? 0 : 1);
            return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
        case Qt::Key_F4:
            if (KeyItem() >= 0)
                OpenMenu(KeyItem());
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void CModeBar::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // The focus is on the bar as a whole, so a screen reader is told which item the keys will act
    // on.
    if (KeyItem() >= 0)
        CAccessibleModeBar::ItemFocused(*this, KeyItem());
}

void CModeBar::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// The item must have a menu; the callers check that first.
void CModeBar::PopMenu(int index) {
    QMenu& menu = *m_items[index].menu;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    QPoint at(topLeft.x(), topLeft.y() + height() - 1);
    // The menu of item 1 ends at the bar's right edge: with the bar at x 100 and 240 wide, a menu
    // of 90 starts at 250. Its size hint is used because the menu is not on screen yet.
    if (index == 1)
        at.setX(topLeft.x() + width() - menu.sizeHint().width());
    const QAction* chosen = Prompts::PopupMenu(menu, at);
    // Set back before the command goes out, so the bar does not look pressed while the receiver
    // works.
    SetState(index, Idle);
    // A closed menu without a choice gives null, and an action without data stands for no command;
    // neither emits anything.
    if (chosen && chosen->data().isValid())
        emit CommandChosen(chosen->data().toInt());
}
