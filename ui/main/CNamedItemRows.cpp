/*
 * Keeps named items from the database as one flat vector of text rows and answers the list's cell,
 * name, count and delete requests from it. A fill records the mode along with the rows, and the
 * later calls read that mode to know what a row's fields mean. Deleting an item leaves the vector
 * as it was, so the row stays until the next fill or clear.
 */
#include "ui/main/CNamedItemRows.h"

#include "analysis/AnalysisText.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/DeleteCascade.h"
#include "data/NamedItems.h"

namespace {

// Stored as part of a subcategory's row name, so ItemName must cut exactly this length: "  - Mail"
// gives back "Mail".
const QString kSubcategoryIndent = QStringLiteral("  - ");

}  // namespace

bool CNamedItemRows::Fill(CAdoRecordset& rs, WorkingMode mode) {
    Clear();
    m_mode = mode;
    if (mode == WorkingMode::Categories)
        return FillCategories(rs);
    const QString table = mode == WorkingMode::Roles ? QStringLiteral("Role") : QStringLiteral("People");
    return ListNamedItems(rs, table, [&](const NamedItem& item) {
        m_rows.push_back(NamedItemRow{QString::number(item.id), QString(), item.name});
    });
}

bool CNamedItemRows::FillCategories(CAdoRecordset& rs) {
    // The subcategories are queried from inside the category callback, so they get a recordset of
    // their own instead of the `rs` that the outer listing works with.
    CAdoRecordset subcategories(AppDatabase);
    return ListNamedItems(rs, QStringLiteral("Category"), [&](const NamedItem& category) {
        m_rows.push_back(NamedItemRow{QString::number(category.id), QStringLiteral("0"), category.name});
        // Counted apart from the rows: two categories with three subcategories each make eight
        // rows, but the label counts two.
        ++m_categories;
        ListSubcategories(
            subcategories, category.id, ItemOrder::ByPriority, [&](const NamedItem& subcategory) {
                m_rows.push_back(NamedItemRow{QString::number(subcategory.id), QStringLiteral("1"),
                                              kSubcategoryIndent + subcategory.name});
            });
    });
}

void CNamedItemRows::Clear() {
    // Swapping with an empty vector gives the storage back, which clear() would keep.
    std::vector<NamedItemRow>().swap(m_rows);
    m_categories = 0;
}

// `row` must lie within the list, as At does not check it.
bool CNamedItemRows::DeleteItem(int row) const {
    const NamedItemRow& item = At(row);
    DeleteKind kind = DeleteKind::Person;
    // The type tells the two kinds apart in Categories mode alone; Roles and People rows leave it
    // empty, so there the mode decides.
    if (m_mode == WorkingMode::Categories)
        kind = item.type.trimmed() == QStringLiteral("0") ? DeleteKind::Category : DeleteKind::Subcategory;
    else if (m_mode == WorkingMode::Roles)
        kind = DeleteKind::Role;
    return DeleteWithDependants(kind, item.id);
}

QString CNamedItemRows::ItemName(int row) const {
    const NamedItemRow& item = At(row);
    return item.type == QStringLiteral("1") ? item.name.mid(kSubcategoryIndent.size()) : item.name;
}

QString CNamedItemRows::CountText() const {
    return m_mode == WorkingMode::Categories ? CountLabelText(m_categories, true) : CountLabelText(Count());
}

QString CNamedItemRows::CellText(int row, int column) const {
    if (row < 0 || row >= Count())
        return QString();
    const NamedItemRow& item = At(row);
    if (column == 0)
        return item.id;
    // Column 1 is the type in Categories mode and the name in the others, which have no column 2.
    if (m_mode == WorkingMode::Categories)
        return column == 1 ? item.type : column == 2 ? item.name : QString();
    return column == 1 ? item.name : QString();
}
