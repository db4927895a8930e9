/*
 * Answers a view's requests for cells by passing the row and column on to the cell source, with
 * alignment and headings taken from the columns. The row count is set apart from the cells, so the
 * two must agree whenever a view may read: CMainView sets it to 0 before clearing its rows and
 * raises it after filling them.
 */
#include "ui/main/CMainListModel.h"

#include "ui/main/list/CRecordListCtrl.h"

CMainListModel::CMainListModel(const ListCells& cells, QObject* parent)
    : QAbstractTableModel(parent), m_cells(cells) {}

// The reset makes attached views drop their selection and current row; the row count stays.
void CMainListModel::SetColumns(std::vector<ListColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    endResetModel();
}

// Going from 3 rows to 5 announces rows 3 to 4, as Qt's last index is inclusive. An equal count
// signals nothing, so replaced cells would not be redrawn.
void CMainListModel::SetRowCount(int count) {
    count = std::max(count, 0);
    if (count > m_rowCount) {
        beginInsertRows(QModelIndex(), m_rowCount, count - 1);
        m_rowCount = count;
        endInsertRows();
    } else if (count < m_rowCount) {
        beginRemoveRows(QModelIndex(), count, m_rowCount - 1);
        m_rowCount = count;
        endRemoveRows();
    }
}

void CMainListModel::RemoveRow(int row, const std::function<void()>& takeFromCells) {
    if (row < 0 || row >= m_rowCount)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Must take out exactly one row, between begin and end, so that cells and count change
    // together.
    takeFromCells();
    --m_rowCount;
    endRemoveRows();
}

void CMainListModel::RowChanged(int row) {
    if (row >= 0 && row < m_rowCount && !m_columns.empty())
        emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

int CMainListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

int CMainListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// An index left from a longer list gets an empty value and never reaches the cells.
QVariant CMainListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rowCount || index.column() >= int(m_columns.size()))
        return QVariant();
    switch (role) {
        case Qt::DisplayRole:
            return m_cells.CellText(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return int((m_columns[size_t(index.column())].rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
        case kRowStatusRole:
            return m_cells.RowStatus(index.row());
        default:
            return QVariant();
    }
}

QVariant CMainListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(m_columns.size()))
        return m_columns[size_t(section)].heading;
    return QVariant();
}
