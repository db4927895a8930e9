#pragma once

#include "analysis/AnalysisRecord.h"
#include "analysis/AnalysisText.h"

#include <QHash>

#include <optional>
#include <utility>
#include <vector>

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

    // Inline, below: it runs once for every row an analysis reads.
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
    Totals& ItemTotals(int64_t id);
    const Totals* Find(AnalysisBy by, int64_t id, int64_t parent) const;

    // Identifiers are issued from 1 up, so the items' totals are kept in a vector by identifier;
    // an identifier past this (a file edited elsewhere) is kept in the hash.
    static constexpr int64_t kDenseIds = 1 << 14;

    AnalysisBy m_by;
    std::vector<Totals> m_dense;     // by identifier; an item without records reads as nothing
    QHash<int64_t, Totals> m_items;  // the items outside the vector's range
    QHash<std::pair<int64_t, int64_t>, Totals> m_subcategories;  // by category and subcategory
};

inline void CAnalysisRecords::Accumulate(Totals& totals, const AnalysisRecord& record) {
    totals.minutes = AddMinutes(totals.minutes, record.minutes);
    totals.importanceMinutes += record.importanceMinutes;
    totals.urgencyMinutes += record.urgencyMinutes;
    totals.entries += record.entries;
    for (int status = 0; status < 4; ++status) totals.byStatus[status] += record.byStatus[status];
}

inline CAnalysisRecords::Totals& CAnalysisRecords::ItemTotals(int64_t id) {
    if (id < 0 || id >= kDenseIds)
        return m_items[id];
    if (size_t(id) >= m_dense.size())
        m_dense.resize(size_t(id) + 1);
    return m_dense[size_t(id)];
}

inline void CAnalysisRecords::Add(const AnalysisRecord& record) {
    Accumulate(ItemTotals(record.item), record);
    // Subcategories are taken under their category.
    if (m_by == AnalysisBy::Category || m_by == AnalysisBy::Subcategory)
        Accumulate(m_subcategories[{record.item, record.sub}], record);
}
