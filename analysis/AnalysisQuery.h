#pragma once

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisRecord.h"
#include "data/AnalysisStatements.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class CAdoRecordset;
class CAnalysisRecords;
class CPeriod;

// The items the lines of a kind of `subject` count the entries by.
CountedItems CountedItemsOf(AnalysisSubject subject);

// The figures of the entries of `period` at `now` by `items`, read as the run reads them: from the
// kept totals of whole months where the file has them. A query that does not open adds nothing.
void LoadRecords(CountedItems items, EntryFigures figures, const CPeriod& period, const QDateTime& now,
                 CAnalysisRecords& records);
// Hands the rows of those figures to `visit` as AnalysisRecord fields read them; false when the
// query did not open.
bool ForEachFiguresRow(CountedItems items, EntryFigures figures, const CPeriod& period, const QDateTime& now,
                       const std::function<void(const AnalysisRecord&)>& visit);

// A subcategory's line texts as stored.
struct SubcategoryRow {
    QString id;
    QString name;
    QString priority;
};
// The subcategories by category, each category's in list order; read once per run.
using Subcategories = QHash<qint64, QList<SubcategoryRow>>;
Subcategories ReadSubcategories();

// Runs `query` on `rs` and hands every row to `visit`, in order; false when the query did not
// open. Once a query of the run has found the database unusable (locked, unreadable, damaged),
// the later ones fail at once: one wait for a lock per run, not one per query.
bool ForEachRow(CAdoRecordset& rs, const BoundQuery& query, const std::function<void(CAdoRecordset&)>& visit);

// Opens `query` on `rs` within the run's rule above.
bool OpenInRun(CAdoRecordset& rs, const BoundQuery& query);

// Starts a run afresh: finds whether the file keeps the totals (and where it has not even the
// views that read its entries, makes them for the connection). Tells afterwards whether a query
// of the run found the database unusable.
void BeginAnalysisRun();
bool DatabaseUnusableInRun();
// Whether the file of the run keeps the totals of whole months.
bool KeptTotalsInRun();
