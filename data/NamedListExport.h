#pragma once

#include <QStringList>

class CAdoRecordset;
class CRecordWriter;

// The named lists that can be written to a file.
enum class NamedList { Roles, People, Categories };

// The columns of a named list's file, in file order: id, name, priority and note; the categories'
// list has the parent before the priority, the category a subcategory belongs to (empty for a
// category).
QStringList NamedListColumns(NamedList list);

// Writes the list to `writer` in the window's order, the reserved "none" row left out: by priority
// and name, each category followed by its subcategories. Names and notes are as stored; in JSON
// the id and the priority are numbers. False when the list could not be read; the writer tells
// whether it could be written.
bool ExportNamedList(CAdoRecordset& rs, NamedList list, CRecordWriter& writer);
