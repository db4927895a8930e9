#pragma once

#include <QString>

#include <functional>
#include <optional>

class CAdoRecordset;

// The targets of roles, people and categories: so many hours a week (Sunday to Saturday) or a
// calendar month. They are kept in a table of their own, Target, made when the first target is
// set: an older file opens unchanged until then, and a program that does not know the table
// reads the file as before.
enum class TargetPer { Week, Month };

struct Target {
    int hours = 0;  // 1 to kMostTargetHours(per)
    TargetPer per = TargetPer::Week;
    bool operator==(const Target&) const = default;
};

// The most hours a week or a month has.
constexpr int kMostTargetHours(TargetPer per) {
    return per == TargetPer::Week ? 7 * 24 : 31 * 24;
}

// `table` is "Role", "People" or "Category"; any other text makes the functions fail without
// running a statement.

// The target of item `id`; none where it has none or no target was ever set. False when the file
// could not be read.
bool ReadTarget(CAdoRecordset& rs, const QString& table, qint64 id, std::optional<Target>& target);

// Sets the target of item `id`, making the table first when it is missing, or with none removes
// it; a change of its own, or part of the change under way. False when that failed (or the target
// is out of range), and then nothing changed.
bool WriteTarget(CAdoRecordset& rs, const QString& table, qint64 id, const std::optional<Target>& target);

// Removes the target of item `id`, as a step of deleting the item in the delete's transaction.
bool DeleteTarget(CAdoRecordset& rs, const QString& table, qint64 id);

// Hands the items of `table` that have a target to `take`, in list order (by priority, then
// name): ID, stored name and target. False when the file could not be read.
bool ListTargets(CAdoRecordset& rs, const QString& table,
                 const std::function<void(qint64 id, const QString& name, const Target& target)>& take);
