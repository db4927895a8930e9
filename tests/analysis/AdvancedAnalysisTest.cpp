/*
 * Runs the analysis kinds 10 to 15 on small hand-made databases and compares the rows as text.
 * Kinds 10 to 12 give mean importance and urgency beside the priority, 13 to 15 count entries by
 * status. A FullLines() line reads id, name, type, figure, priority, urgency; the figure is the
 * mean importance or the count. The row with id 1 and no name appears in the lists although no
 * test here adds it.
 */
#include "analysis/Analysis.h"
#include "tests/analysis/AnalysisFixture.h"

#include <gtest/gtest.h>

using namespace AnalysisFixture;

namespace {

const QDateTime kNow(QDate(2024, 3, 13), QTime(15, 20));
const QDate kToday = kNow.date();

using AdvancedAnalysisTest = AnalysisTest;

}  // namespace

// Importance is (60 * 5 + 30 * 2) / 90 = 4.00 and urgency (60 * 1 + 30 * 4) / 90 = 2.00. The rows
// are expected in ascending priority.
TEST_F(AdvancedAnalysisTest, PriorityBesideMinuteWeightedImportanceAndUrgency) {
    AddNamedItem("Role", 2, "Lead", 3);
    AddNamedItem("Role", 3, "Spare", 2);
    AddTimeEntry({.date = kToday, .duration = 60, .roles = {2}, .importance = 5, .urgency = 1});
    AddTimeEntry({.date = kToday, .duration = 30, .roles = {2}, .importance = 2, .urgency = 4});
    const AnalysisResult result = RunAnalysis(10, AllPeriod(), kNow);
    EXPECT_EQ(result.columnSet, ColumnSet::Priorities);
    // A role without time keeps its priority and leaves both means empty.
    EXPECT_EQ(FullLines(result), QStringList({"1||||1|", "3|Spare|||2|", "2|Lead||4.00|3|2.00"}));
    EXPECT_EQ(result.countLabel, "Total: 3 Items");
    EXPECT_EQ(result.durationLabel, "");
}

TEST_F(AdvancedAnalysisTest, MeansAreComputedInSinglePrecision) {
    // 119 / 40 = 2.975 and 81 / 40 = 2.025 print as 2.97 and 2.03 in single precision; double
    // precision would print 2.98 and 2.02.
    AddNamedItem("People", 2, "Ann");
    // The weighted sums are 1 * 2 + 39 * 3 = 119 for importance and 1 * 3 + 39 * 2 = 81 for
    // urgency.
    AddTimeEntry({.date = kToday, .duration = 1, .people = 2, .importance = 2, .urgency = 3});
    AddTimeEntry({.date = kToday, .duration = 39, .people = 2, .importance = 3, .urgency = 2});
    const AnalysisResult result = RunAnalysis(11, AllPeriod(), kNow);
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[0].figure, "2.97");
    EXPECT_EQ(result.rows[0].urgent, "2.03");
}

TEST_F(AdvancedAnalysisTest, CategoryPrioritiesListEverySubcategory) {
    AddNamedItem("Category", 2, "Work", 4);
    AddNamedItem("Subcategory", 2, "Mail", 5, 2);
    AddNamedItem("Subcategory", 3, "Calls", 2, 2);
    AddTimeEntry(
        {.date = kToday, .duration = 20, .category = 2, .subcategory = 2, .importance = 4, .urgency = 2});
    // Without a subcategory this entry counts for Work alone: (20 * 4 + 20 * 1) / 40 = 2.50, while
    // Mail keeps its own 4.00.
    AddTimeEntry({.date = kToday, .duration = 20, .category = 2, .importance = 1, .urgency = 1});
    const AnalysisResult result = RunAnalysis(12, AllPeriod(), kNow);
    EXPECT_EQ(result.columnSet, ColumnSet::PrioritiesWithType);
    // Type 0 marks a category and 1 a subcategory; within Work the lower priority comes first,
    // Calls (2) before Mail (5).
    EXPECT_EQ(FullLines(result), QStringList({"1||0||1|", "1|  - |1||1|", "2|Work|0|2.50|4|1.50",
                                              "3|  - Calls|1||2|", "2|  - Mail|1|4.00|5|2.00"}));
    EXPECT_EQ(result.countLabel, "Total: 5 Items");
}

TEST_F(AdvancedAnalysisTest, PersonStatusLinesLeaveOutStatusesWithoutEntries) {
    AddNamedItem("People", 2, "Ann");
    AddTimeEntry({.date = kToday, .people = 2, .status = 1});
    AddTimeEntry({.date = kToday, .people = 2, .status = 3});
    AddTimeEntry({.date = kToday, .people = 2, .status = 1});
    const AnalysisResult result = RunAnalysis(14, AllPeriod(), kNow);
    EXPECT_EQ(result.columnSet, ColumnSet::DurationsWithType);
    // Status lines have type 2 and repeat the id of the person they belong to; they count as items
    // in the total.
    EXPECT_EQ(FullLines(result),
              QStringList({"2|Ann|0|3||", "2|  - Completed|2|2||", "2|  - Failed|2|1||", "1||0|0||"}));
    EXPECT_EQ(result.countLabel, "Total: 4 Items");
    EXPECT_EQ(result.durationLabel, "");
}

// The first entry counts under both A and B, so the role figures add up to 3 for two entries.
TEST_F(AdvancedAnalysisTest, RoleStatusCountsAnEntryOnceUnderEachRole) {
    AddNamedItem("Role", 2, "A");
    AddNamedItem("Role", 3, "B");
    AddTimeEntry({.date = kToday, .roles = {2, 3}, .status = 0});
    AddTimeEntry({.date = kToday, .roles = {3}, .status = 2});
    const AnalysisResult result = RunAnalysis(13, AllPeriod(), kNow);
    EXPECT_EQ(NameFigures(result),
              QStringList({"A=1", "  - N/A=1", "B=2", "  - N/A=1", "  - In process=1", "=0"}));
}

// Work has 3 entries, split into 2 for S and 1 for T. V belongs to Idle, which has none, and so is
// left out, while U shows 0 because its category has entries.
TEST_F(AdvancedAnalysisTest, CategoryStatusBreaksDownBySubcategory) {
    AddNamedItem("Category", 2, "Work");
    AddNamedItem("Category", 3, "Idle", 2);
    AddNamedItem("Subcategory", 2, "S", 1, 2);
    AddNamedItem("Subcategory", 3, "T", 2, 2);
    AddNamedItem("Subcategory", 4, "U", 3, 2);
    AddNamedItem("Subcategory", 5, "V", 1, 3);
    AddTimeEntry({.date = kToday, .category = 2, .subcategory = 2, .status = 2});
    AddTimeEntry({.date = kToday, .category = 2, .subcategory = 2, .status = 2});
    AddTimeEntry({.date = kToday, .category = 2, .subcategory = 3, .status = 1});
    const AnalysisResult result = RunAnalysis(15, AllPeriod(), kNow);
    // A category without entries gets no subcategory lines; a subcategory without entries no
    // status lines; the category line itself never has status lines.
    EXPECT_EQ(FullLines(result),
              QStringList({"2|Work|0|3||", "2|  - S|1|2||", "2|      + In process|2|2||", "3|  - T|1|1||",
                           "3|      + Completed|2|1||", "4|  - U|1|0||", "1||0|0||", "3|Idle|0|0||"}));
    EXPECT_EQ(result.countLabel, "Total: 8 Items");
    EXPECT_EQ(result.durationLabel, "");
}

TEST_F(AdvancedAnalysisTest, FailedDataQueryStillListsEveryItem) {
    AddNamedItem("Role", 2, "A");
    AddTimeEntry({.date = kToday, .roles = {2}, .status = 1});
    // Without the links to entries the roles still come from their own table, with empty means or
    // zero counts.
    ExecSql("DROP TABLE RoleTime");
    EXPECT_EQ(FullLines(RunAnalysis(10, AllPeriod(), kNow)), QStringList({"2|A|||1|", "1||||1|"}));
    EXPECT_EQ(NameFigures(RunAnalysis(13, AllPeriod(), kNow)), QStringList({"A=0", "=0"}));
    // Now the items themselves cannot be read, and the list is empty.
    ExecSql("DROP TABLE Role");
    const AnalysisResult none = RunAnalysis(13, AllPeriod(), kNow);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.countLabel, "Total: 0 Item");
}
