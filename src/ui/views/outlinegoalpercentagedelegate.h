#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

// A goal percentage cell: a progress bar, thinner and indented for deeper items.
class outlineGoalPercentageDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Depths are measured from rootIndex when it is valid (the folder a table shows).
    explicit outlineGoalPercentageDelegate(const QModelIndex &rootIndex = QModelIndex(), QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The rectangle of the bar in a cell, for an item at that depth below the shown root.
    static QRect barRect(const QRect &cell, int depth);
    int depthOf(const QModelIndex &index) const;

private:
    QPersistentModelIndex m_rootIndex;
};
