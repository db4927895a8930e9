#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class CModeBar;

// One part of a mode bar item for a screen reader. The text is static text named by what the item
// shows; the button is a menu button named by the item's title, described by its value, and its
// press and show-menu actions pop the item's menu as a press on its arrow does.
class CAccessibleModeItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    enum Part { Text, Button };
    CAccessibleModeItem(CModeBar* bar, int index, Part part);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<CModeBar> m_bar;
    int m_index;
    Part m_part;
};
