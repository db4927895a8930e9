#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

class CMainView;

// One column of the main list: its heading names it (the list shows no header), a width of 0
// hides it.
struct ListColumn {
    QString heading;
    int width = 0;
    bool rightAligned = false;
};

// The main list's virtual rows: it holds only a row count and the columns and asks the view for
// every cell, so a list of any length costs no memory here.
class CMainListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CMainListModel(const CMainView& view, QObject* parent = nullptr);

    void SetColumns(std::vector<ListColumn> columns);
    const std::vector<ListColumn>& Columns() const { return m_columns; }

    // Rows are added or taken at the end; the rows that stay are drawn again from the view.
    void SetRowCount(int count);
    // The view changed a row in place.
    void RowChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const CMainView& m_view;
    std::vector<ListColumn> m_columns;
    int m_rowCount = 0;
};
