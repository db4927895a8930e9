#pragma once

#include <QString>

// One row of the Categories, Roles or People list.
struct NamedItemRow {
    QString id;
    QString type;  // "0" a category, "1" a subcategory; empty for roles and people
    QString name;
};
