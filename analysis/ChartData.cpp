#include "analysis/ChartData.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "analysis/CChart.h"
#include "app/AppSettings.h"

#include <QCoreApplication>

bool FillChartSeries(int kind, const std::vector<AnalysisRow>& rows, CChart& chart) {
    const AnalysisKindRow& kindRow = AnalysisKindOf(kind);
    if (!kindRow.HasChart())
        return false;
    const bool categories = kindRow.ByCategory();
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
        chart.AddEntry(float(max), float(others), QCoreApplication::translate("Kairova", "Others"));
    return true;
}
