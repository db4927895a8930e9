#pragma once

#include <QAccessible>
#include <QString>

// The accessibility tree as a screen reader sees it, for the tests that act through it.

// A node's name, without the spaces around it.
QString AccessibleName(QAccessibleInterface& node);
// A node's class and object name, or its role and name where it has no object of its own.
QString DescribeNode(QAccessibleInterface& node);
// The first node below `node` with this role and name; nullptr when there is none.
QAccessibleInterface* FindNode(QAccessibleInterface* node, QAccessible::Role role, const QString& name);
// Does the node's press action; fails the test when there is no node or no action.
void PressNode(QAccessibleInterface* node);
