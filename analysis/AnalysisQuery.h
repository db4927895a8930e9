#pragma once

#include <QString>

#include <functional>
#include <initializer_list>

class CAdoRecordset;
class CAnalysisRecords;

// The record field a column of a data query fills.
enum class RecordField { Role, People, Category, Subcategory, Duration, Importance, Urgency, Status, Unused };

// Runs a data query and adds one record per row, the columns read in the order of `columns`.
// A query that does not open adds nothing.
void LoadRecords(const QString& sql, std::initializer_list<RecordField> columns, CAnalysisRecords& records);

// Runs `sql` on `rs` and hands every row to `visit`, in order; false when the query did not open.
// Once a query of the run has found the database unusable (locked, unreadable, damaged), the
// later ones fail at once: one wait for a lock per run, not one per query.
bool ForEachRow(CAdoRecordset& rs, const QString& sql, const std::function<void(CAdoRecordset&)>& visit);

// Opens `sql` on `rs` within the run's rule above.
bool OpenInRun(CAdoRecordset& rs, const QString& sql);

// Starts a run afresh, and tells whether a query of the run found the database unusable.
void BeginAnalysisRun();
bool DatabaseUnusableInRun();
