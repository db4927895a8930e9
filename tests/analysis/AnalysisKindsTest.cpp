// The kinds' table against their numbering: what each kind is by, what its figure tells, the
// columns of its table, the dialog's list that offers it and whether it has a chart.
#include "analysis/AnalysisKinds.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

using By = AnalysisSubject;
using Figure = AnalysisFigure;

}  // namespace

TEST(AnalysisKinds, EachNumberIsItsKind) {
    // The position in this table is the kind's number: position 3, for example, is the average by
    // role. Swapping two rows changes what the test expects of both numbers.
    const struct {
        By subject;
        Figure figure;
        ColumnSet columns;
        // Rows that name no step keep Week as a filler; the loop below compares the step only for
        // kinds that report themselves as trends.
        TrendStep step = TrendStep::Week;
    } kinds[kAnalysisKindCount] = {
        {By::Role, Figure::Total, ColumnSet::Durations},
        {By::People, Figure::Total, ColumnSet::Durations},
        {By::Category, Figure::Total, ColumnSet::DurationsWithType},
        {By::Role, Figure::Average, ColumnSet::Durations},
        {By::People, Figure::Average, ColumnSet::Durations},
        {By::Category, Figure::Average, ColumnSet::DurationsWithType},
        {By::Importance, Figure::Total, ColumnSet::Durations},
        {By::Urgency, Figure::Total, ColumnSet::Durations},
        {By::Importance, Figure::Average, ColumnSet::Durations},
        {By::Urgency, Figure::Average, ColumnSet::Durations},
        {By::Role, Figure::Priority, ColumnSet::Priorities},
        {By::People, Figure::Priority, ColumnSet::Priorities},
        {By::Category, Figure::Priority, ColumnSet::PrioritiesWithType},
        {By::Role, Figure::Status, ColumnSet::DurationsWithType},
        {By::People, Figure::Status, ColumnSet::DurationsWithType},
        {By::Category, Figure::Status, ColumnSet::DurationsWithType},
        {By::Role, Figure::Trend, ColumnSet::Trend, TrendStep::Week},
        {By::Role, Figure::Trend, ColumnSet::Trend, TrendStep::Month},
        {By::People, Figure::Trend, ColumnSet::Trend, TrendStep::Week},
        {By::People, Figure::Trend, ColumnSet::Trend, TrendStep::Month},
        {By::Category, Figure::Trend, ColumnSet::Trend, TrendStep::Week},
        {By::Category, Figure::Trend, ColumnSet::Trend, TrendStep::Month},
        {By::Items, Figure::Target, ColumnSet::Targets},
    };
    // The groups are consecutive runs of numbers: basic kinds, then advanced ones, and whatever is
    // left falls to Trends. The targets kind comes last and so belongs to Trends here, although
    // its figure is not Trend.
    const auto groupOf = [](int kind) {
        return kind < kBasicKindCount                        ? AnalysisGroup::Basic
               : kind < kBasicKindCount + kAdvancedKindCount ? AnalysisGroup::Advanced
                                                             : AnalysisGroup::Trends;
    };
    for (int kind = 0; kind < kAnalysisKindCount; ++kind) {
        SCOPED_TRACE(kind);
        const AnalysisKindRow& row = AnalysisKindOf(kind);
        EXPECT_EQ(row.subject, kinds[kind].subject);
        EXPECT_EQ(row.figure, kinds[kind].figure);
        EXPECT_EQ(row.columnSet, kinds[kind].columns);
        EXPECT_EQ(row.Group(), groupOf(kind));
        EXPECT_EQ(row.IsAdvanced(), row.Group() == AnalysisGroup::Advanced);
        // The advanced group alone goes without a chart, so the targets kind is expected to have
        // one.
        EXPECT_EQ(row.HasChart(), row.Group() != AnalysisGroup::Advanced);
        if (row.IsTrend()) {
            EXPECT_EQ(row.step, kinds[kind].step);
        }
        EXPECT_NE(row.item, nullptr);
    }
}

TEST(AnalysisKinds, EachListOffersItsKindsInOrderAndATrendHasAKindForEachStep) {
    // The lists are joined in group order, so the result depends on both the order of the groups
    // and the order inside each list.
    std::vector<int> all;
    for (const AnalysisGroup group : {AnalysisGroup::Basic, AnalysisGroup::Advanced, AnalysisGroup::Trends}) {
        const std::vector<int> kinds = KindsOfGroup(group);
        all.insert(all.end(), kinds.begin(), kinds.end());
    }
    std::vector<int> numbers(kAnalysisKindCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Equality with 0, 1, 2 and so on shows that each kind is offered exactly once: a gap, a
    // duplicate or a kind in the wrong list would shift the sequence.
    EXPECT_EQ(all, numbers);
    EXPECT_EQ(KindsOfGroup(AnalysisGroup::Trends).front(), kBasicKindCount + kAdvancedKindCount);
    // Role, person and category: the weekly kind and the monthly one beside it.
    for (const int weekly : {16, 18, 20}) {
        // The two steps of a subject are neighbours: from 16, Month leads to 17, and from 17, Week
        // leads back to 16. Asking for the step a kind already has returns the same number.
        EXPECT_EQ(TrendKindOf(weekly, TrendStep::Month), weekly + 1);
        EXPECT_EQ(TrendKindOf(weekly + 1, TrendStep::Week), weekly);
        EXPECT_EQ(TrendKindOf(weekly, TrendStep::Week), weekly);
    }
    // Kind 2 is the total by category and has no steps, so it comes back unchanged.
    EXPECT_EQ(TrendKindOf(2, TrendStep::Month), 2);
}

TEST(AnalysisKinds, ANumberOutsideTheKindsHasNoTextsAndNoChart) {
    // These are the nearest numbers on either side of the valid range. AnalysisKindOf still has to
    // return a usable row for them, with the plain Durations columns.
    for (const int number : {-1, kAnalysisKindCount}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(IsAnalysisKind(number));
        EXPECT_TRUE(AnalysisKindText(number).isNull());
        EXPECT_TRUE(AnalysisChartTitle(number).isNull());
        EXPECT_FALSE(AnalysisKindOf(number).HasChart());
        EXPECT_FALSE(AnalysisKindOf(number).IsAverage());
        EXPECT_EQ(AnalysisKindOf(number).columnSet, ColumnSet::Durations);
    }
}

// The command line names the kinds by these words: they may never change.
TEST(AnalysisKinds, ShortNamesInKindOrderAndBack) {
    const char* const names[kAnalysisKindCount] = {
        "role-total",         "person-total",     "category-total",   "role-average",
        "person-average",     "category-average", "importance-total", "urgency-total",
        "importance-average", "urgency-average",  "role-priority",    "person-priority",
        "category-priority",  "role-status",      "person-status",    "category-status",
        "role-weekly",        "role-monthly",     "person-weekly",    "person-monthly",
        "category-weekly",    "category-monthly", "targets"};
    for (int kind = 0; kind < kAnalysisKindCount; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(AnalysisKindName(kind), names[kind]);
        EXPECT_EQ(AnalysisKindNamed(names[kind]), kind);
        // The number written as text is accepted as well, so "10" and "role-priority" both lead to
        // kind 10.
        EXPECT_EQ(AnalysisKindNamed(QString::number(kind)), kind);
    }
    // Rejected are the first number past the end, a negative one, empty text, different letter
    // case, parts of a name, and a figure or subject that exists only under another wording.
    for (const char* other : {"23", "-1", "", "Role-Total", "role", "total", "role-trend", "items-targets"})
        EXPECT_EQ(AnalysisKindNamed(other), -1) << other;
    EXPECT_TRUE(AnalysisKindName(kAnalysisKindCount).isEmpty());
}
