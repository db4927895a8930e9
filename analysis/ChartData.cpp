#include "analysis/ChartData.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "analysis/CChart.h"
#include "app/settings/AppSettings.h"

#include <QCoreApplication>

namespace {

QString OthersLabel() {
    return QCoreApplication::translate("Kairova", "Others");
}

void FillEntries(const AnalysisKindRow& kind, const std::vector<AnalysisRow>& rows, CChart& chart) {
    const bool categories = kind.ByCategory();
    const int max = AppSettings.maxGraphItems;
    int counted = 0;
    qint64 others = 0;
    for (const AnalysisRow& row : rows) {
        if (categories && row.type != QLatin1String("0"))
            continue;  // subcategory lines are part of their category's time
        const qint64 minutes = DurationTextMinutes(row.figure);
        if (minutes <= 0)
            continue;  // no time to draw (a negative total comes only from a file edited elsewhere)
        ++counted;
        if (counted < max)
            chart.AddEntry(float(counted), float(minutes), row.name);
        else
            others = AddMinutes(others, minutes);
    }
    if (counted >= max)
        chart.AddEntry(float(max), float(others), OthersLabel());
}

// A trend's lines with time each become an entry with its minutes of each step; "Others" adds up
// the folded lines step by step.
void FillSeries(const std::vector<AnalysisRow>& rows, const QStringList& steps, CChart& chart) {
    chart.SetSteps(std::vector<QString>(steps.begin(), steps.end()));
    const int max = AppSettings.maxGraphItems;
    int counted = 0;
    std::vector<float> others(size_t(steps.size()), 0.0f);
    for (const AnalysisRow& row : rows) {
        if (DurationTextMinutes(row.figure) <= 0)
            continue;
        std::vector<float> values;
        for (const QString& step : row.steps) values.push_back(float(DurationTextMinutes(step)));
        values.resize(others.size());
        ++counted;
        if (counted < max) {
            chart.AddSeries(float(counted), values, row.name);
            continue;
        }
        for (size_t i = 0; i < others.size(); ++i) others[i] += values[i];
    }
    if (counted >= max)
        chart.AddSeries(float(max), others, OthersLabel());
}

// Each item line of the targets with its minutes done and its target; "Others" adds up both of the
// folded lines.
void FillTargets(const std::vector<AnalysisRow>& rows, CChart& chart) {
    const int max = AppSettings.maxGraphItems;
    int counted = 0;
    qint64 othersDone = 0, othersTarget = 0;
    for (const AnalysisRow& row : rows) {
        if (row.type != QLatin1String("1"))
            continue;  // the lines that name the kind of item
        // An item line's name is "  - " and the item's.
        const qint64 done = DurationTextMinutes(row.figure);
        ++counted;
        if (counted < max) {
            chart.AddTarget(float(counted), float(done), float(row.targetMinutes), row.name.mid(4));
            continue;
        }
        othersDone = AddMinutes(othersDone, done);
        othersTarget = AddMinutes(othersTarget, row.targetMinutes);
    }
    if (counted >= max)
        chart.AddTarget(float(max), float(othersDone), float(othersTarget), OthersLabel());
}

}  // namespace

bool FillChartSeries(int kind, const std::vector<AnalysisRow>& rows, CChart& chart,
                     const QStringList& steps) {
    const AnalysisKindRow& kindRow = AnalysisKindOf(kind);
    if (!kindRow.HasChart())
        return false;
    if (kindRow.IsTrend())
        FillSeries(rows, steps, chart);
    else if (kindRow.IsTarget())
        FillTargets(rows, chart);
    else
        FillEntries(kindRow, rows, chart);
    return true;
}
