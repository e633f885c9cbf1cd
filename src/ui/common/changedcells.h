#pragma once

#include <QModelIndex>

// Whether a model's dataChanged(topLeft, bottomRight) reaches a given row, column or cell.
// Views and fields bound to one cell hear every change of the model (a text's words are
// written back at every space): they act only on their own.

inline bool changeReachesRow(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             const QModelIndex &index)
{
    return index.isValid() && index.parent() == topLeft.parent() && topLeft.row() <= index.row()
           && index.row() <= bottomRight.row();
}

inline bool changeReachesColumn(const QModelIndex &topLeft, const QModelIndex &bottomRight, int column)
{
    return topLeft.column() <= column && column <= bottomRight.column();
}

inline bool changeReachesCell(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                              const QModelIndex &cell)
{
    return changeReachesRow(topLeft, bottomRight, cell)
           && changeReachesColumn(topLeft, bottomRight, cell.column());
}
