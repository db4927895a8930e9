#pragma once

#include "data/model/ColumnSet.h"
#include "ui/main/ListCells.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

// The main list's virtual rows: it holds only a row count and the columns and reads every cell
// from its ListCells, so a list of any length costs no memory here.
class CMainListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CMainListModel(const ListCells& cells, QObject* parent = nullptr);

    void SetColumns(std::vector<ListColumn> columns);
    const std::vector<ListColumn>& Columns() const { return m_columns; }

    // Rows are added or taken at the end.
    void SetRowCount(int count);
    // Takes `row` out of the list: `takeFromCells` takes it out of the cells while the list is told,
    // and the rows below it move up one.
    void RemoveRow(int row, const std::function<void()>& takeFromCells);
    // The cells of `row` changed in place.
    void RowChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ListCells& m_cells;
    std::vector<ListColumn> m_columns;
    int m_rowCount = 0;
};
