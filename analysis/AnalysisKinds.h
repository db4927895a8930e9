#pragma once

#include "data/model/ColumnSet.h"

#include <QString>

#include <vector>

// The analyses, numbered from 0 wherever a kind is kept or passed on: 0 to 9 are the basic ones
// (totals and per-day averages, with a chart), 10 to 15 the advanced ones (priority against
// importance and urgency, counts by status), 16 on the trends (time by week or month) and the
// targets.
constexpr int kBasicKindCount = 10;
constexpr int kAdvancedKindCount = 6;
constexpr int kTrendKindCount = 7;
constexpr int kAnalysisKindCount = kBasicKindCount + kAdvancedKindCount + kTrendKindCount;

// What a kind's lines stand for; Items are roles, people and categories together.
enum class AnalysisSubject { Role, People, Category, Importance, Urgency, Items };

// What a kind's figure tells: the minutes, the minutes per day of the period, the item's priority
// beside the weighted importance and urgency, the number of entries by status, the minutes of
// each week or month, or the minutes of the current week or month against a target.
enum class AnalysisFigure { Total, Average, Priority, Status, Trend, Target };

// The list of the analysis dialog that offers a kind.
enum class AnalysisGroup { Basic, Advanced, Trends };

// What a trend's columns are: weeks (Sunday to Saturday) or calendar months.
enum class TrendStep { Week, Month };

// One analysis kind.
struct AnalysisKindRow {
    const char* item;        // the text under which the analysis dialog offers it
    const char* chartTitle;  // nullptr for the kinds without a chart
    AnalysisSubject subject;
    AnalysisFigure figure;
    ColumnSet columnSet;               // of the main list's table
    TrendStep step = TrendStep::Week;  // the trends only

    bool IsAverage() const { return figure == AnalysisFigure::Average; }
    bool IsAdvanced() const { return figure == AnalysisFigure::Priority || figure == AnalysisFigure::Status; }
    bool IsTrend() const { return figure == AnalysisFigure::Trend; }
    bool IsTarget() const { return figure == AnalysisFigure::Target; }
    AnalysisGroup Group() const {
        return IsTrend() || IsTarget() ? AnalysisGroup::Trends
               : IsAdvanced()          ? AnalysisGroup::Advanced
                                       : AnalysisGroup::Basic;
    }
    bool ByCategory() const { return subject == AnalysisSubject::Category; }
    bool ByLevel() const {
        return subject == AnalysisSubject::Importance || subject == AnalysisSubject::Urgency;
    }
    bool HasChart() const { return chartTitle != nullptr; }
};

bool IsAnalysisKind(int kind);

// The row of `kind`; for a number that is no kind, a row without texts or chart.
const AnalysisKindRow& AnalysisKindOf(int kind);

// The text under which the analysis dialog offers the kind.
QString AnalysisKindText(int kind);

// The title of the kind's chart; empty for the kinds without a chart.
QString AnalysisChartTitle(int kind);

// The kind's short name, which never changes: its subject and its figure ("role-total",
// "person-average", "category-status"). Empty for a number that is no kind.
QString AnalysisKindName(int kind);

// The kind a short name or a kind's number names; -1 for any other text.
int AnalysisKindNamed(const QString& text);
// The kinds the analysis dialog offers in `group`, in their order.
std::vector<int> KindsOfGroup(AnalysisGroup group);

// The trend kind of the same items as `kind` in steps of `step` (a trend of weeks over a long
// period is shown in months).
int TrendKindOf(int kind, TrendStep step);
