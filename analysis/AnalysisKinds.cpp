#include "analysis/AnalysisKinds.h"

#include <QCoreApplication>

namespace {

struct KindTexts {
    const char* item;
    const char* chartTitle;
    ColumnSet columnSet;
};

const KindTexts kKinds[kAnalysisKindCount] = {
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by Role"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for roles"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by Key Person"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for people"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by Category"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for categories"), ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending by Role/day"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for roles"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending by Key Person/day"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for people"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending by Category/day"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for categories"), ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by important level"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for important levels"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Total time-spending by urgent level"),
     QT_TRANSLATE_NOOP("Kairova", "Total time spending for urgent levels"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending/day by importance"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for important levels"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Average time-spending/day by urgency"),
     QT_TRANSLATE_NOOP("Kairova", "Average time spending for urgent levels"), ColumnSet::Durations},
    {QT_TRANSLATE_NOOP("Kairova", "Role's priority vs Important, Urgent"), nullptr, ColumnSet::Priorities},
    {QT_TRANSLATE_NOOP("Kairova", "Key person's priority vs Important, Urgent"), nullptr,
     ColumnSet::Priorities},
    {QT_TRANSLATE_NOOP("Kairova", "Category's priority vs Important, Urgent"), nullptr,
     ColumnSet::PrioritiesWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Statistic of status on Role"), nullptr, ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Statistic of status on Key person"), nullptr,
     ColumnSet::DurationsWithType},
    {QT_TRANSLATE_NOOP("Kairova", "Statistic of status on Category"), nullptr, ColumnSet::DurationsWithType},
};

bool IsKind(int kind) {
    return kind >= 0 && kind < kAnalysisKindCount;
}

}  // namespace

QString AnalysisKindText(int kind) {
    return IsKind(kind) ? QCoreApplication::translate("Kairova", kKinds[kind].item) : QString();
}

QString AnalysisChartTitle(int kind) {
    if (!IsKind(kind) || !kKinds[kind].chartTitle)
        return QString();
    return QCoreApplication::translate("Kairova", kKinds[kind].chartTitle);
}

ColumnSet AnalysisColumnSet(int kind) {
    return IsKind(kind) ? kKinds[kind].columnSet : ColumnSet::Durations;
}

bool IsAverageKind(int kind) {
    return kind == 3 || kind == 4 || kind == 5 || kind == 8 || kind == 9;
}
