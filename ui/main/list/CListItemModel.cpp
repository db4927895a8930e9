/*
 * Serves a list of strings to views as display text, one per row. Changes to the rows run between
 * the matching begin and end calls, which keep attached views and their selection in step.
 */
#include "ui/main/list/CListItemModel.h"

CListItemModel::CListItemModel(QObject* parent) : QAbstractListModel(parent) {}

void CListItemModel::SetHeading(const QString& heading) {
    m_heading = heading;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void CListItemModel::InsertTop(const QString& text) {
    beginInsertRows(QModelIndex(), 0, 0);
    m_texts.prepend(text);
    endInsertRows();
}

bool CListItemModel::RemoveAt(int row) {
    // Checked before beginRemoveRows, so that views never hear of a removal that does not happen.
    if (row < 0 || row >= Count())
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_texts.removeAt(row);
    endRemoveRows();
    return true;
}

void CListItemModel::Clear() {
    beginResetModel();
    m_texts.clear();
    endResetModel();
}

int CListItemModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : Count();
}

QVariant CListItemModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_texts[index.row()];
    // Other roles, kRowStatusRole among them, get an invalid QVariant, whose toInt() is 0.
    return QVariant();
}

QVariant CListItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_heading;
    return QVariant();
}
