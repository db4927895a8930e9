#pragma once

#include "analysis/AnalysisRecord.h"

#include <QHash>

#include <optional>
#include <utility>

// The mean importance and urgency of some time, weighted by its minutes.
struct WeightedMeans {
    float importance = 0;
    float urgency = 0;
};

// The records of one analysis run, summed as they are added: by the role, the person or the
// category they belong to and, for categories, by subcategory under its category. Every query
// below is a look-up, so listing n items costs n look-ups instead of n scans of the records.
class CAnalysisRecords {
public:
    explicit CAnalysisRecords(AnalysisBy by);

    void Add(const AnalysisRecord& record);

    // The minutes of item `id` (of subcategory `id` under category `parent`).
    int64_t SumDuration(AnalysisBy by, int64_t id, int64_t parent = -1) const;
    // Importance and urgency weighted by the minutes; nothing when the item has no minutes.
    std::optional<WeightedMeans> WeightedLevels(AnalysisBy by, int64_t id, int64_t parent = -1) const;
    // The number of the item's entries of `status`, or of any status when it is -1.
    uint32_t CountEntries(AnalysisBy by, int64_t id, int status, int64_t parent = -1) const;

private:
    // Minutes in 64 bits (AddMinutes); the weighted sums only feed single-precision means, so
    // they are kept as doubles, exact for any real amount of time and never wrapping.
    struct Totals {
        int64_t minutes = 0;
        double importanceMinutes = 0;
        double urgencyMinutes = 0;
        uint32_t entries = 0;
        uint32_t byStatus[4] = {};
    };
    static void Accumulate(Totals& totals, const AnalysisRecord& record);
    const Totals* Find(AnalysisBy by, int64_t id, int64_t parent) const;

    AnalysisBy m_by;
    QHash<int64_t, Totals> m_items;
    QHash<std::pair<int64_t, int64_t>, Totals> m_subcategories;  // by category and subcategory
};
