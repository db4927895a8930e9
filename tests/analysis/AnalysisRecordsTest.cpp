#include "analysis/CAnalysisRecords.h"

#include <cstdint>
#include <gtest/gtest.h>

// The totals are kept by identifier in a vector for the identifiers a file issues and in a hash
// for any other: an item reads its own records on either side of the border, and an item without
// records reads as nothing.
TEST(AnalysisRecords, EveryIdentifierKeepsItsOwnTotals) {
    const int64_t ids[] = {0, 1, 16383, 16384, -1, -16384, int64_t(1) << 40, INT64_MAX, INT64_MIN};
    CAnalysisRecords records(AnalysisBy::People);
    int64_t minutes = 10;
    for (const int64_t id : ids) {
        AnalysisRecord record;
        record.item = id;
        record.minutes = minutes;
        record.importanceMinutes = double(minutes * 2);
        record.entries = uint32_t(minutes);
        record.byStatus[2] = 1;
        records.Add(record);
        records.Add(record);
        minutes += 10;
    }
    minutes = 10;
    for (const int64_t id : ids) {
        EXPECT_EQ(records.SumDuration(AnalysisBy::People, id), 2 * minutes) << id;
        EXPECT_EQ(records.CountEntries(AnalysisBy::People, id, -1), uint32_t(2 * minutes)) << id;
        EXPECT_EQ(records.CountEntries(AnalysisBy::People, id, 2), 2u) << id;
        ASSERT_TRUE(records.WeightedLevels(AnalysisBy::People, id)) << id;
        EXPECT_FLOAT_EQ(records.WeightedLevels(AnalysisBy::People, id)->importance, 2.0f) << id;
        minutes += 10;
    }
    for (const int64_t none : {int64_t(2), int64_t(16382), int64_t(20000), int64_t(-2)}) {
        EXPECT_EQ(records.SumDuration(AnalysisBy::People, none), 0) << none;
        EXPECT_FALSE(records.WeightedLevels(AnalysisBy::People, none)) << none;
    }
    EXPECT_EQ(records.SumDuration(AnalysisBy::Role, 1), 0);  // grouped by people, not by role
}
