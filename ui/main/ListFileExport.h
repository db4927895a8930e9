#pragma once

#include "analysis/AnalysisTable.h"
#include "data/NamedListExport.h"

#include <QString>
#include <QStringList>

// Writes what the main list shows to a file with the command line's writers: as JSON when the
// file's name ends in .json, else as CSV. The file is put in place only once it is written whole,
// so an old file of that name stays as it was when something fails.
enum class ListFileResult { Written, ReadFailed, WriteFailed };

// The time entries that pass `condition` (a WHERE clause on TimeRegister, its `?` marks bound to
// `params`), in list order, as `kairova export` writes them.
ListFileResult WriteEntriesFile(const QString& path, const QString& condition, const QStringList& params);
// A named list, as `kairova export --list` writes it.
ListFileResult WriteNamedListFile(const QString& path, NamedList list);
// The Analysis list's table, as `kairova report` writes it.
ListFileResult WriteAnalysisFile(const QString& path, int kind, const AnalysisTable& table);
