/*
 * Presents a list of frequency rows as a flat two-column table, text then count, and reorders that
 * list in place when a view asks to sort. setRows replaces the whole list under a model reset;
 * sort keeps the rows but moves them and carries persistent indexes along to their new places.
 */
#include "core/search/frequencytablemodel.h"

#include <algorithm>
#include <numeric>

FrequencyTableModel::FrequencyTableModel(const QString &textHeader, QObject *parent)
    : QAbstractTableModel(parent), m_textHeader(textHeader)
{
}

void FrequencyTableModel::setRows(const QList<frequency::Row> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int FrequencyTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FrequencyTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FrequencyTableModel::data(const QModelIndex &index, int role) const
{
    // Column 1 returns the count as an int, not as text, for both display and edit roles.
    if (!index.isValid() || index.row() >= m_rows.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const frequency::Row &row = m_rows.at(index.row());
    return index.column() == 0 ? QVariant(row.text) : QVariant(row.count);
}

QVariant FrequencyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? m_textHeader : tr("Frequency");
}

void FrequencyTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column > 1)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> order_(m_rows.size());
    std::iota(order_.begin(), order_.end(), 0);
    const bool ascending = order == Qt::AscendingOrder;
    // Descending order swaps the comparator's arguments instead of reversing the result, so rows
    // that compare equal keep their current order either way; text compares with QString's
    // case-sensitive operator<.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const frequency::Row &x = m_rows.at(ascending ? a : b);
        const frequency::Row &y = m_rows.at(ascending ? b : a);
        return column == 0 ? x.text < y.text : x.count < y.count;
    });
    QList<frequency::Row> sorted;
    sorted.reserve(m_rows.size());
    QList<int> newRowOf(m_rows.size());
    // newRowOf inverts the permutation: counts 3, 1, 2 sorted ascending give order_ 1, 2, 0 and
    // newRowOf 2, 0, 1.
    for (int i = 0; i < order_.size(); ++i) {
        sorted.append(m_rows.at(order_.at(i)));
        newRowOf[order_.at(i)] = i;
    }
    m_rows = std::move(sorted);
    // A selection in the view follows its rows to their new places.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &index : before)
        after.append(index.row() < newRowOf.size() ? this->index(newRowOf.at(index.row()), index.column()) : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
