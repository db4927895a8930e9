#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// A time entry given by names rather than by IDs, as a person types it or another program writes
// it: the one-line entry, the command line and the imports fill it. What is left unset takes the
// new-entry sheet's default when the entry is saved; unknown names are made as the save makes them.
struct NamedEntry {
    std::optional<QDate> day;
    std::optional<int> minutes;
    QString description;
    QStringList roles;  // the primary role first, then the further roles
    QString person;
    QString category;
    QString subcategory;
    std::optional<int> importance;
    std::optional<int> urgency;
    std::optional<int> status;  // 0 N/A, 1 Completed, 2 In process, 3 Failed
    QString note;
};
