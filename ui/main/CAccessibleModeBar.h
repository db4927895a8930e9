#pragma once

#include <QAccessibleWidget>
#include <QHash>

class CModeBar;

// What a screen reader finds in the mode bar: a tool bar whose children are, for each item, its
// text and its menu button (see CAccessibleModeItem). The children keep their places while an
// item is hidden; they are then invisible.
class CAccessibleModeBar : public QAccessibleWidget {
public:
    explicit CAccessibleModeBar(CModeBar* bar);
    ~CAccessibleModeBar() override;

    // The factory QAccessible asks for the interface of a CModeBar.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    // Tells a screen reader that the item's texts or its showing changed, or that its button
    // took the keyboard focus.
    static void ItemChanged(CModeBar& bar, int index);
    static void ItemFocused(CModeBar& bar, int index);

    // The child index of the item's text and of its button.
    static int TextChild(int index) { return 2 * index; }
    static int ButtonChild(int index) { return 2 * index + 1; }

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    CModeBar* Bar() const;

    mutable QHash<int, QAccessible::Id> m_children;
};
