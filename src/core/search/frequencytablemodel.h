#pragma once

#include "core/search/frequencycount.h"

#include <QAbstractTableModel>

// The rows of a word or phrase count as a two-column table (text, frequency) that sorts by
// either column; the frequency sorts as a number.
class FrequencyTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    FrequencyTableModel(const QString &textHeader, QObject *parent = nullptr);

    void setRows(const QList<frequency::Row> &rows);
    const QList<frequency::Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QString m_textHeader;
    QList<frequency::Row> m_rows;
};
