#pragma once

#include "data/model/WorkingMode.h"
#include "ui/main/ListCells.h"
#include "ui/main/NamedItemRow.h"

#include <QString>

#include <vector>

class CAdoRecordset;

// The rows of the Categories, Roles and People lists, in list order: each category is followed by
// its subcategories.
class CNamedItemRows final : public ListCells {
public:
    // Lists the items of `mode` (Categories, Roles or People) in place of the rows; false when the
    // query of the items did not open. A category whose subcategories cannot be read is listed alone.
    bool Fill(CAdoRecordset& rs, WorkingMode mode);
    void Clear();

    // Deletes the item of `row` with every entry that refers to it (a category with its
    // subcategories too); false when nothing was deleted.
    bool DeleteItem(int row) const;

    int Count() const { return int(m_rows.size()); }
    const NamedItemRow& At(int row) const { return m_rows[size_t(row)]; }
    // The item's name, without the indent a subcategory's row shows it with.
    QString ItemName(int row) const;
    // The count label's text: the Categories list counts its categories alone.
    QString CountText() const;

    QString CellText(int row, int column) const override;
    int RowStatus(int) const override { return 0; }

private:
    bool FillCategories(CAdoRecordset& rs);

    std::vector<NamedItemRow> m_rows;
    WorkingMode m_mode = WorkingMode::Categories;
    int m_categories = 0;
};
