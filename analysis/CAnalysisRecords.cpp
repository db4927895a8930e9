#include "analysis/CAnalysisRecords.h"

#include "analysis/AnalysisText.h"

CAnalysisRecords::CAnalysisRecords(AnalysisBy by) : m_by(by) {}

void CAnalysisRecords::Accumulate(Totals& totals, const AnalysisRecord& record) {
    totals.minutes = AddMinutes(totals.minutes, record.minutes);
    totals.importanceMinutes += record.importanceMinutes;
    totals.urgencyMinutes += record.urgencyMinutes;
    totals.entries += record.entries;
    for (int status = 0; status < 4; ++status) totals.byStatus[status] += record.byStatus[status];
}

void CAnalysisRecords::Add(const AnalysisRecord& record) {
    Accumulate(m_items[record.item], record);
    // Subcategories are taken under their category.
    if (m_by == AnalysisBy::Category || m_by == AnalysisBy::Subcategory)
        Accumulate(m_subcategories[{record.item, record.sub}], record);
}

const CAnalysisRecords::Totals* CAnalysisRecords::Find(AnalysisBy by, int64_t id, int64_t parent) const {
    if (by == AnalysisBy::Subcategory) {
        if (m_subcategories.isEmpty())
            return nullptr;
        const auto found = m_subcategories.constFind({parent, id});
        return found == m_subcategories.constEnd() ? nullptr : &*found;
    }
    if (by != m_by && !(by == AnalysisBy::Category && m_by == AnalysisBy::Subcategory))
        return nullptr;  // the records were grouped by something else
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
    return status >= 0 && status < 4 ? totals->byStatus[status] : 0;
}
