#pragma once

#include <QString>

// What a listed row stands for when it is deleted.
enum class DeleteKind { TimeEntry, Person, Role, Category, Subcategory };

// Deletes the record `id` and everything that depends on it: an entry takes its role links; a
// person, a role, a category or a subcategory takes every entry that refers to it, with all the
// links of those entries; a category also takes its subcategories; a person, a role or a category
// takes its target. The reserved "none" row (ID 1)
// is never deleted. All of it is one transaction: false when a statement failed or the record
// itself was not there, and then nothing was deleted.
bool DeleteWithDependants(DeleteKind kind, const QString& id);
