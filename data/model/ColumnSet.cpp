/*
 * Builds the column layout for each kind of table. The hidden ID is column 0 throughout, so the
 * main column's index, the second member of each result, counts from there. Columns shared by
 * several sets are made once at the top, and the optional type column is appended last so that the
 * others keep their positions.
 */
#include "data/model/ColumnSet.h"

#include <QCoreApplication>

namespace {

// Looks the text up at each call. QT_TRANSLATE_NOOP only marks it for extraction, so its context
// must be the one used here.
QString Heading(const char* text) {
    return QCoreApplication::translate("CMainView", text);
}

}  // namespace

ListColumns ListColumnsOf(ColumnSet set, int dateWidth, const QStringList& steps) {
    const ListColumn id{Heading(QT_TRANSLATE_NOOP("CMainView", "ID")), 0};
    const QString name = Heading(QT_TRANSLATE_NOOP("CMainView", "Name"));
    const ListColumn type{Heading(QT_TRANSLATE_NOOP("CMainView", "Type")), 0};
    switch (set) {
        case ColumnSet::Names:
            return {{id, {name, 230}}, 1};
        case ColumnSet::TimeEntries:
            // The widths add up to 230 whatever the date takes: with a dateWidth of 60 they are
            // 64, 126 and 40. From 186 on, the description's width is no longer positive and it
            // counts as hidden.
            return {{id,
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Date")), dateWidth + 4},
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Desc")), 186 - dateWidth},
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Amount")), 40, true}},
                    2};
        case ColumnSet::Categories:
            return {{id, type, {name, 230}}, 2};
        case ColumnSet::Durations:
        case ColumnSet::DurationsWithType: {
            ListColumns durations{
                {id, {name, 180}, {Heading(QT_TRANSLATE_NOOP("CMainView", "Duration")), 50, true}}, 1};
            if (set == ColumnSet::DurationsWithType)
                durations.columns.push_back(type);
            return durations;
        }
        case ColumnSet::Trend: {
            ListColumns trend{{id, {name, 90}}, 1};
            // The steps arrive as finished headings and are not translated here. Two steps give
            // five columns: ID, Name, the two steps and Total.
            for (const QString& step : steps) trend.columns.push_back({step, 40, true});
            trend.columns.push_back({Heading(QT_TRANSLATE_NOOP("CMainView", "Total")), 40, true});
            return trend;
        }
        case ColumnSet::Targets:
            return {{id,
                     {name, 80},
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Target")), 40, true},
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Done")), 30, true},
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Balance")), 30, true},
                     {Heading(QT_TRANSLATE_NOOP("CMainView", "Share")), 30, true},
                     type},
                    1};
        // Both priority sets are built after the switch. Without a default, a compiler can warn
        // about a set that has no case.
        case ColumnSet::Priorities:
        case ColumnSet::PrioritiesWithType:
            break;
    }
    ListColumns priorities{{id,
                            {name, 140},
                            {Heading(QT_TRANSLATE_NOOP("CMainView", "Priority")), 20, true},
                            {Heading(QT_TRANSLATE_NOOP("CMainView", "Important")), 35, true},
                            {Heading(QT_TRANSLATE_NOOP("CMainView", "Urgent")), 35, true}},
                           1};
    // Width 0 keeps this column hidden, like the ID.
    if (set == ColumnSet::PrioritiesWithType)
        priorities.columns.push_back({type.heading, 0, true});
    return priorities;
}
