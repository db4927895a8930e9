/*
 * Answers look-ups in the sums that Add has gathered: Find locates an item's totals, and the
 * public queries read one figure from them, with zero or nothing for an item that has none.
 */
#include "analysis/CAnalysisRecords.h"

CAnalysisRecords::CAnalysisRecords(AnalysisBy by) : m_by(by) {}

const CAnalysisRecords::Totals* CAnalysisRecords::Find(AnalysisBy by, int64_t id, int64_t parent) const {
    if (by == AnalysisBy::Subcategory) {
        if (m_subcategories.isEmpty())
            return nullptr;
        const auto found = m_subcategories.constFind({parent, id});
        return found == m_subcategories.constEnd() ? nullptr : &*found;
    }
    // Grouping by subcategory also files each record under its category, so category totals can be
    // read from it.
    if (by != m_by && !(by == AnalysisBy::Category && m_by == AnalysisBy::Subcategory))
        return nullptr;  // the records were grouped by something else
    // The vector reaches only to the highest identifier added; one beyond its end has no records.
    if (id >= 0 && id < kDenseIds)
        return size_t(id) < m_dense.size() ? &m_dense[size_t(id)] : nullptr;
    const auto found = m_items.constFind(id);
    return found == m_items.constEnd() ? nullptr : &*found;
}

int64_t CAnalysisRecords::SumDuration(AnalysisBy by, int64_t id, int64_t parent) const {
    const Totals* totals = Find(by, id, parent);
    return totals ? totals->minutes : 0;
}

std::optional<WeightedMeans> CAnalysisRecords::WeightedLevels(AnalysisBy by, int64_t id,
                                                              int64_t parent) const {
    const Totals* totals = Find(by, id, parent);
    // Entries may exist without minutes, and the means would then divide by zero.
    if (!totals || totals->minutes == 0)
        return std::nullopt;
    // Each sum becomes single precision first; the quotient is single precision too.
    const float weight = float(totals->minutes);
    return WeightedMeans{float(totals->importanceMinutes) / weight, float(totals->urgencyMinutes) / weight};
}

uint32_t CAnalysisRecords::CountEntries(AnalysisBy by, int64_t id, int status, int64_t parent) const {
    const Totals* totals = Find(by, id, parent);
    if (!totals)
        return 0;
    if (status == -1)
        return totals->entries;
    // An unknown status counts as 0 instead of reading outside the array.
    return status >= 0 && status < 4 ? totals->byStatus[status] : 0;
}
