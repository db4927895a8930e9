/*
 * Presents the mode bar to screen readers as a tool bar with two flat children per item, the text
 * at the even index and the button at the odd one. Child interfaces are made on first request,
 * kept by registered id in m_children, and deleted with this object. The static notifiers need no
 * instance: they address an event to the bar and name the child by the same index arithmetic.
 */
#include "ui/main/CAccessibleModeBar.h"

#include "ui/main/CAccessibleModeItem.h"
#include "ui/main/CModeBar.h"

namespace {
constexpr int kItems = 2;
}  // namespace

CAccessibleModeBar::CAccessibleModeBar(CModeBar* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}

CAccessibleModeBar::~CAccessibleModeBar() {
    // The children have no QObject whose destruction would remove them from Qt's registry, so each
    // registered id is deleted here.
    for (const QAccessible::Id id : std::as_const(m_children)) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CAccessibleModeBar::Factory(const QString& className, QObject* object) {
    auto* bar = qobject_cast<CModeBar*>(object);
    return bar && className == QLatin1String("CModeBar") ? new CAccessibleModeBar(bar) : nullptr;
}

CModeBar* CAccessibleModeBar::Bar() const {
    return static_cast<CModeBar*>(widget());
}

void CAccessibleModeBar::ItemChanged(CModeBar& bar, int index) {
    QAccessibleEvent name(&bar, QAccessible::NameChanged);
    name.setChild(TextChild(index));
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(&bar, QAccessible::DescriptionChanged);
    description.setChild(ButtonChild(index));
    QAccessible::updateAccessibility(&description);
    // The set bit says that invisibility changed, not that the item is now hidden; the new value
    // comes from the child's state().
    QAccessible::State shown;
    shown.invisible = true;
    for (const int child : {TextChild(index), ButtonChild(index)}) {
        QAccessibleStateChangeEvent state(&bar, shown);
        state.setChild(child);
        QAccessible::updateAccessibility(&state);
    }
}

void CAccessibleModeBar::ItemFocused(CModeBar& bar, int index) {
    QAccessibleEvent focus(&bar, QAccessible::Focus);
    focus.setChild(ButtonChild(index));
    QAccessible::updateAccessibility(&focus);
}

int CAccessibleModeBar::childCount() const {
    return 2 * kItems;
}

QAccessibleInterface* CAccessibleModeBar::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Id 0 means not made yet. Reusing the stored interface matters to indexOfChild, which
    // compares pointers.
    if (const QAccessible::Id id = m_children.value(index))
        return QAccessible::accessibleInterface(id);
    // Index 3, for example, gives item 1 and, being odd, its button.
    auto* item = new CAccessibleModeItem(Bar(), index / 2,
                                         index % 2 ? CAccessibleModeItem::Button : CAccessibleModeItem::Text);
    m_children.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int CAccessibleModeBar::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        if (this->child(index) == child)
            return index;
    }
    return -1;
}

// The button covers the whole item, its text included: a press there pops the menu too.
QAccessibleInterface* CAccessibleModeBar::childAt(int x, int y) const {
    for (int index = 0; index < kItems; ++index) {
        QAccessibleInterface* button = child(ButtonChild(index));
        if (!button->state().invisible && button->rect().contains(x, y))
            return button;
    }
    return nullptr;
}

QAccessibleInterface* CAccessibleModeBar::focusChild() const {
    const int item = Bar()->KeyItem();
    return Bar()->hasFocus() && item >= 0 ? child(ButtonChild(item)) : nullptr;
}
