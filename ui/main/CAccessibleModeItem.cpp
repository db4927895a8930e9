/*
 * Describes one half of a mode bar item to screen readers, reading texts, area and state from the
 * bar at each call instead of storing them. The bar is held by a QPointer, so once it is destroyed
 * isValid turns false and the queries that need it give empty or invisible answers. The bar's
 * interface creates and registers these objects; only the button half offers actions.
 */
#include "ui/main/CAccessibleModeItem.h"

#include "ui/main/CModeBar.h"

#include <QApplication>
#include <QWindow>

CAccessibleModeItem::CAccessibleModeItem(CModeBar* bar, int index, Part part)
    : m_bar(bar), m_index(index), m_part(part) {}

bool CAccessibleModeItem::isValid() const {
    return m_bar != nullptr;
}

// No QObject stands for half an item, so the link to the widget tree runs through parent() and
// window().
QObject* CAccessibleModeItem::object() const {
    return nullptr;
}

QWindow* CAccessibleModeItem::window() const {
    return m_bar ? m_bar->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CAccessibleModeItem::parent() const {
    return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
}

QAccessibleInterface* CAccessibleModeItem::child(int) const {
    return nullptr;
}

int CAccessibleModeItem::childCount() const {
    return 0;
}

int CAccessibleModeItem::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* CAccessibleModeItem::childAt(int, int) const {
    return nullptr;
}

QString CAccessibleModeItem::text(QAccessible::Text t) const {
    if (!m_bar)
        return QString();
    if (m_part == Text)
        return t == QAccessible::Name || t == QAccessible::Value ? m_bar->ShownText(m_index) : QString();
    switch (t) {
        case QAccessible::Name:
            return m_bar->ItemTitle(m_index);
        case QAccessible::Description:
            return m_bar->ItemValue(m_index);
        default:
            return QString();
    }
}

void CAccessibleModeItem::setText(QAccessible::Text, const QString&) {}

QRect CAccessibleModeItem::rect() const {
    if (!m_bar)
        return QRect();
    const QRect area = m_part == Text ? m_bar->TextArea(m_index) : m_bar->ItemArea(m_index);
    // Only the corner needs mapping: the size is the same in bar and screen coordinates.
    return QRect(m_bar->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::Role CAccessibleModeItem::role() const {
    return m_part == Text ? QAccessible::StaticText : QAccessible::ButtonMenu;
}

QAccessible::State CAccessibleModeItem::state() const {
    QAccessible::State state;
    // A hidden item reports nothing but invisible; the bar's childAt relies on this bit to skip
    // it.
    if (!m_bar || !m_bar->isVisible() || !m_bar->IsItemShown(m_index)) {
        state.invisible = true;
        return state;
    }
    if (m_part == Button) {
        state.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        state.focused = m_bar->hasFocus() && m_bar->KeyItem() == m_index;
        state.hasPopup = true;
        state.pressed = m_bar->ItemState(m_index) != CModeBar::Idle;
    }
    return state;
}

void* CAccessibleModeItem::interface_cast(QAccessible::InterfaceType type) {
    // The cast picks the action base before the type is lost in void*: with two bases, its address
    // can differ from that of this object.
    return type == QAccessible::ActionInterface && m_part == Button
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
}

QStringList CAccessibleModeItem::actionNames() const {
    return {pressAction(), showMenuAction()};
}

void CAccessibleModeItem::doAction(const QString& actionName) {
    // While a dialog waits for the user, input cannot reach the bar, and neither can this.
    if (!m_bar || !actionNames().contains(actionName) || QApplication::activeModalWidget())
        return;
    // The menu waits for the user in its own loop: it pops once the screen reader's call is over
    // (not at all when the bar is gone by then).
    CModeBar* bar = m_bar;
    // Copied so that the queued call does not touch this object, which may be deleted before it
    // runs.
    const int index = m_index;
    QMetaObject::invokeMethod(
        bar, [bar, index] { bar->OpenMenu(index); }, Qt::QueuedConnection);
}

QStringList CAccessibleModeItem::keyBindingsForAction(const QString&) const {
    return {};
}
