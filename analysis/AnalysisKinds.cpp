/*
 * Holds the fixed table that describes every analysis kind and the lookups over it. A kind is
 * simply an index into the table, so lookups check the range first and fall back to a neutral row
 * for other numbers. Display texts are translated each time they are asked for, while the short
 * names are built from untranslated words, so that a name can be turned back into its kind
 * whatever the language.
 */
#include "analysis/AnalysisKinds.h"

#include <QCoreApplication>

namespace {

using By = AnalysisSubject;
using Figure = AnalysisFigure;

// The position of a row is its kind number, so a row put in the middle renumbers all that follow.
// The order must also keep to the ranges in the header: 0 to 9 basic, 10 to 15 advanced, 16 to 21
// trends, 22 the targets. The array's size comes from the counts there, so a new row needs its
// group's count raised as well. The macro only marks the texts for translation; the table keeps
// the untranslated ones.
const AnalysisKindRow kKinds[kAnalysisKindCount] = {
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by Role"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for roles"), By::Role, Figure::Total,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by Key Person"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for people"), By::People, Figure::Total,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by Category"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for categories"), By::Category, Figure::Total,
     ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending by Role/day"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for roles"), By::Role, Figure::Average,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending by Key Person/day"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for people"), By::People, Figure::Average,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending by Category/day"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for categories"), By::Category, Figure::Average,
     ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by important level"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for important levels"), By::Importance, Figure::Total,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by urgent level"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for urgent levels"), By::Urgency, Figure::Total,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending/day by importance"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for important levels"), By::Importance,
     Figure::Average, ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending/day by urgency"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for urgent levels"), By::Urgency, Figure::Average,
     ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Role's priority vs Important, Urgent"), nullptr, By::Role,
     Figure::Priority, ColumnSet::Priorities},
    {QT_TRANSLATE_NOOP("Kairova", "Key person's priority vs Important, Urgent"), nullptr, By::People,
     Figure::Priority, ColumnSet::Priorities},
    {QT_TRANSLATE_NOOP("Kairova", "Category's priority vs Important, Urgent"), nullptr, By::Category,
     Figure::Priority, ColumnSet::PrioritiesWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Statistic of status on Role"), nullptr, By::Role, Figure::Status,
     ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Statistic of status on Key person"), nullptr, By::People, Figure::Status,
     ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Statistic of status on Category"), nullptr, By::Category, Figure::Status,
     ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Weekly time-spending by Role"),
     QT_TRANSLATE_NOOP("Kairova", "Time spending for roles by week"), By::Role, Figure::Trend,
     ColumnSet::Trend, TrendStep::Week},
    {QT_TRANSLATE_NOOP("Kairova", "Monthly time-spending by Role"),
     QT_TRANSLATE_NOOP("Kairova", "Time spending for roles by month"), By::Role, Figure::Trend,
     ColumnSet::Trend, TrendStep::Month},
    {QT_TRANSLATE_NOOP("Kairova", "Weekly time-spending by Key Person"),
     QT_TRANSLATE_NOOP("Kairova", "Time spending for people by week"), By::People, Figure::Trend,
     ColumnSet::Trend, TrendStep::Week},
    {QT_TRANSLATE_NOOP("Kairova", "Monthly time-spending by Key Person"),
     QT_TRANSLATE_NOOP("Kairova", "Time spending for people by month"), By::People, Figure::Trend,
     ColumnSet::Trend, TrendStep::Month},
    {QT_TRANSLATE_NOOP("Kairova", "Weekly time-spending by Category"),
     QT_TRANSLATE_NOOP("Kairova", "Time spending for categories by week"), By::Category, Figure::Trend,
     ColumnSet::Trend, TrendStep::Week},
    {QT_TRANSLATE_NOOP("Kairova", "Monthly time-spending by Category"),
     QT_TRANSLATE_NOOP("Kairova", "Time spending for categories by month"), By::Category, Figure::Trend,
     ColumnSet::Trend, TrendStep::Month},
    {QT_TRANSLATE_NOOP("Kairova", "Targets"), QT_TRANSLATE_NOOP("Kairova", "Time spent against targets"),
     By::Items, Figure::Target, ColumnSet::Targets},
};

// Its figure is Total, so Group() counts it as basic; callers that must tell a real kind apart
// have to ask IsAnalysisKind.
const AnalysisKindRow kNoKind = {nullptr, nullptr, By::Role, Figure::Total, ColumnSet::Durations};

// These words are the first half of the short names, which AnalysisKindNamed compares exactly;
// changing one stops the old name from being recognised.
const char* SubjectWord(By subject) {
    switch (subject) {
        case By::Role:
            return "role";
        case By::People:
            return "person";
        case By::Category:
            return "category";
        case By::Importance:
            return "importance";
        case By::Urgency:
            return "urgency";
        // There is no default case, so a compiler can warn when a new subject is left out; the
        // value after the switch also ends the function on every path.
        case By::Items:
            break;
    }
    return "items";
}

// Takes the whole row rather than the figure, since a trend is told apart as weekly or monthly
// only by its step.
const char* FigureWord(const AnalysisKindRow& row) {
    switch (row.figure) {
        case Figure::Total:
            return "total";
        case Figure::Average:
            return "average";
        case Figure::Priority:
            return "priority";
        case Figure::Trend:
            return row.step == TrendStep::Week ? "weekly" : "monthly";
        case Figure::Target:
            return "targets";
        case Figure::Status:
            break;
    }
    return "status";
}

// The context must be the one the table's texts are marked with, or the translation is not found.
// A null text, as for a kind without a chart, gives an empty string.
QString Translated(const char* text) {
    return text ? QCoreApplication::translate("Kairova", text) : QString();
}

}  // namespace

bool IsAnalysisKind(int kind) {
    return kind >= 0 && kind < kAnalysisKindCount;
}

// Both possible results are constants that live as long as the program, so callers may keep the
// reference.
const AnalysisKindRow& AnalysisKindOf(int kind) {
    return IsAnalysisKind(kind) ? kKinds[kind] : kNoKind;
}

QString AnalysisKindText(int kind) {
    return Translated(AnalysisKindOf(kind).item);
}

QString AnalysisChartTitle(int kind) {
    return Translated(AnalysisKindOf(kind).chartTitle);
}

// For example 16 gives "role-weekly", 17 "role-monthly" and 22 "targets".
QString AnalysisKindName(int kind) {
    if (!IsAnalysisKind(kind))
        return QString();
    const AnalysisKindRow& row = kKinds[kind];
    // The targets are of every kind of item: their name is the figure's alone.
    if (row.IsTarget())
        return QLatin1String(FigureWord(row));
    return QLatin1String(SubjectWord(row.subject)) + u'-' + QLatin1String(FigureWord(row));
}

// A number is tried first, so "16" and "role-weekly" both give 16, while "23" is a number outside
// the table and gives -1 without a search of the names. Names must match in full and in case.
int AnalysisKindNamed(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return IsAnalysisKind(number) ? number : -1;
    for (int kind = 0; kind < kAnalysisKindCount; ++kind) {
        if (AnalysisKindName(kind) == text)
            return kind;
    }
    return -1;
}

// Goes through the table from the start, so the kinds come out in ascending order.
std::vector<int> KindsOfGroup(AnalysisGroup group) {
    std::vector<int> kinds;
    for (int kind = 0; kind < kAnalysisKindCount; ++kind) {
        if (kKinds[kind].Group() == group)
            kinds.push_back(kind);
    }
    return kinds;
}

// From 16 in steps of Month this gives 17, and from 17 in steps of Week 16. A kind that is no
// trend, or a number that is no kind, comes back unchanged.
int TrendKindOf(int kind, TrendStep step) {
    const AnalysisKindRow& row = AnalysisKindOf(kind);
    for (const int other : KindsOfGroup(AnalysisGroup::Trends)) {
        // The targets are in this group too and carry the default Week step, but no trend has
        // their subject, so they are never picked.
        if (row.IsTrend() && kKinds[other].subject == row.subject && kKinds[other].step == step)
            return other;
    }
    return kind;
}
