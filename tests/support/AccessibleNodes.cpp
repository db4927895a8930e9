/*
 * Walks Qt's accessibility tree to find a node by role and trimmed name and to trigger its press
 * action, so a test can work a control without knowing its widget.
 */
#include "tests/support/AccessibleNodes.h"

#include <gtest/gtest.h>

QString AccessibleName(QAccessibleInterface& node) {
    return node.text(QAccessible::Name).trimmed();
}

QString DescribeNode(QAccessibleInterface& node) {
    if (QObject* object = node.object())
        return QStringLiteral("%1 \"%2\"").arg(object->metaObject()->className(), object->objectName());
    return QStringLiteral("role %1 \"%2\"").arg(int(node.role())).arg(AccessibleName(node));
}

QAccessibleInterface* FindNode(QAccessibleInterface* node, QAccessible::Role role, const QString& name) {
    for (int index = 0; node && index < node->childCount(); ++index) {
        // A child is tested before its descendants, and those before its next sibling. The
        // starting node itself is not matched, and the loop's null test lets the recursion take a
        // null child.
        QAccessibleInterface* child = node->child(index);
        if (child && child->role() == role && AccessibleName(*child) == name)
            return child;
        if (QAccessibleInterface* found = FindNode(child, role, name))
            return found;
    }
    return nullptr;
}

void PressNode(QAccessibleInterface* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->actionInterface(), nullptr) << DescribeNode(*node).toStdString();
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}
