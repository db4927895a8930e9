#pragma once

#include <QAbstractListModel>
#include <QStringList>

// A one-column list that holds its own texts, for a CRecordListCtrl that is not fed by the main
// view (the roles of an entry). Every row has status 0.
class CListItemModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CListItemModel(QObject* parent = nullptr);

    void SetHeading(const QString& heading);

    // Puts a row at the top; the rows below move down.
    void InsertTop(const QString& text);
    // Removes a row; false when there is no such row.
    bool RemoveAt(int row);
    void Clear();

    int Count() const { return int(m_texts.size()); }
    QString Text(int row) const { return m_texts.value(row); }
    // Top to bottom.
    const QStringList& Texts() const { return m_texts; }
    // Index of the first row with exactly this text, -1 when none.
    int Find(const QString& text) const { return int(m_texts.indexOf(text)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_texts;
    QString m_heading;
};
