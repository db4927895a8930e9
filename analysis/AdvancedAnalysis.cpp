#include "analysis/AdvancedAnalysis.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/AnalysisText.h"
#include "analysis/CAnalysisRecords.h"
#include "data/AnalysisStatements.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/SqlHelpers.h"
#include "data/model/CPeriod.h"

#include <QCoreApplication>

namespace {

// The names of the status lines, "  - <status>" under an item and "      + <status>" under a
// subcategory, translated once per run rather than once per line.
struct StatusLines {
    QString names[2][4];

    StatusLines() {
        static const char* const statuses[] = {
            QT_TRANSLATE_NOOP("Kairova", "N/A"), QT_TRANSLATE_NOOP("Kairova", "Completed"),
            QT_TRANSLATE_NOOP("Kairova", "In process"), QT_TRANSLATE_NOOP("Kairova", "Failed")};
        for (int status = 0; status < 4; ++status) {
            const QString name = QCoreApplication::translate("Kairova", statuses[status]);
            names[0][status] = QStringLiteral("  - ") + name;
            names[1][status] = QStringLiteral("      + ") + name;
        }
    }
    const QString& Of(int status, int64_t parent) const { return names[parent == -1 ? 0 : 1][status]; }
};

QString CountFigure(uint32_t count) {
    return QString::number(count);
}

// Figure (importance) and Urgent of a line, empty when the item has no time.
void SetMeans(AnalysisRow& line, const std::optional<WeightedMeans>& means) {
    if (!means)
        return;
    line.figure = QString::asprintf("%#.2f", double(means->importance));
    line.urgent = QString::asprintf("%#.2f", double(means->urgency));
}

// The advanced kinds are by role, key person or category.
AnalysisBy ItemsBy(AnalysisSubject subject) {
    switch (subject) {
        case AnalysisSubject::Role:
            return AnalysisBy::Role;
        case AnalysisSubject::People:
            return AnalysisBy::People;
        default:
            return AnalysisBy::Category;
    }
}

// What an advanced kind reads of the entries.
EntryFigures FiguresOf(const AnalysisKindRow& kind) {
    return kind.figure == AnalysisFigure::Priority ? EntryFigures::Levels : EntryFigures::Status;
}

// The items the lines are of.
QString MainQuery(const AnalysisKindRow& kind) {
    return CountedItemsQuery(CountedItemsOf(kind.subject), FiguresOf(kind));
}

// The priority comparisons: one line per item with its priority and weighted levels; the
// comparison by category follows each category with all its subcategories.
void AddPriorityLines(AnalysisSubject subject, CAdoRecordset& row, const Subcategories& subcategories,
                      const CAnalysisRecords& records, std::vector<AnalysisRow>& rows) {
    const AnalysisBy by = ItemsBy(subject);
    AnalysisRow line;
    line.id = row.GetFieldText(0);
    line.name = DisplayName(row.GetFieldText(1));
    line.priority = row.GetFieldText(2);
    const int64_t id = TextToInt64(line.id);
    SetMeans(line, records.WeightedLevels(by, id));
    if (subject != AnalysisSubject::Category) {
        rows.push_back(std::move(line));
        return;
    }
    line.type = QStringLiteral("0");
    rows.push_back(std::move(line));
    for (const SubcategoryRow& sub : subcategories.value(id)) {
        AnalysisRow subLine;
        subLine.id = sub.id;
        subLine.name = SubcategoryLineName(sub.name);
        subLine.priority = sub.priority;
        subLine.type = QStringLiteral("1");
        SetMeans(subLine, records.WeightedLevels(AnalysisBy::Subcategory, TextToInt64(subLine.id), id));
        rows.push_back(std::move(subLine));
    }
}

// Appends the status lines of an item (of a subcategory, with `parent` not -1) with its number of
// entries of each status, for the statuses it has entries of.
void AddStatusRows(std::vector<AnalysisRow>& rows, const CAnalysisRecords& records, AnalysisBy by,
                   const QString& idText, int64_t parent, const StatusLines& names) {
    const int64_t id = TextToInt64(idText);
    for (int status = 0; status < 4; ++status) {
        const uint32_t count = records.CountEntries(by, id, status, parent);
        if (count == 0)
            continue;
        AnalysisRow line;
        line.id = idText;
        line.name = names.Of(status, parent);
        line.figure = CountFigure(count);
        line.type = QStringLiteral("2");
        rows.push_back(std::move(line));
    }
}

// The counts by status: one line per item with its number of entries, then its status lines; the
// count by category breaks a category with entries down by subcategory first.
void AddStatusLines(AnalysisSubject subject, CAdoRecordset& row, const Subcategories& subcategories,
                    const CAnalysisRecords& records, const StatusLines& names,
                    std::vector<AnalysisRow>& rows) {
    const AnalysisBy by = ItemsBy(subject);
    AnalysisRow line;
    line.id = row.GetFieldText(0);
    line.name = DisplayName(row.GetFieldText(1));
    line.type = QStringLiteral("0");
    const QString idText = line.id;
    const int64_t id = TextToInt64(idText);
    const uint32_t count = records.CountEntries(by, id, -1);
    line.figure = CountFigure(count);
    rows.push_back(std::move(line));
    if (count == 0)
        return;
    if (subject != AnalysisSubject::Category) {
        AddStatusRows(rows, records, by, idText, -1, names);
        return;
    }
    for (const SubcategoryRow& sub : subcategories.value(id)) {
        AnalysisRow subLine;
        subLine.id = sub.id;
        subLine.name = SubcategoryLineName(sub.name);
        subLine.type = QStringLiteral("1");
        const QString subIdText = subLine.id;
        const uint32_t subCount =
            records.CountEntries(AnalysisBy::Subcategory, TextToInt64(subIdText), -1, id);
        subLine.figure = CountFigure(subCount);
        rows.push_back(std::move(subLine));
        if (subCount > 0)
            AddStatusRows(rows, records, AnalysisBy::Subcategory, subIdText, id, names);
    }
}

}  // namespace

AnalysisResult RunAdvancedAnalysis(int kind, const CPeriod& period, const QDateTime& now) {
    const AnalysisKindRow& analysis = AnalysisKindOf(kind);
    const bool priorities = analysis.figure == AnalysisFigure::Priority;
    AnalysisResult result;
    result.columnSet = analysis.columnSet;
    CAnalysisRecords records(ItemsBy(analysis.subject));
    LoadRecords(CountedItemsOf(analysis.subject), FiguresOf(analysis), period, now, records);
    const Subcategories subcategories =
        analysis.subject == AnalysisSubject::Category ? ReadSubcategories() : Subcategories();
    const StatusLines statusNames;
    CAdoRecordset rs(AppDatabase);
    ForEachRow(rs, MainQuery(analysis), [&](CAdoRecordset& row) {
        if (priorities)
            AddPriorityLines(analysis.subject, row, subcategories, records, result.rows);
        else
            AddStatusLines(analysis.subject, row, subcategories, records, statusNames, result.rows);
    });
    result.countLabel = CountLabelText(int(result.rows.size()));
    return result;
}
