/*
 * Paints goal progress as a bar, only for items with a positive goal, after drawing the normal
 * cell background. depthOf measures how far below the shown root an item sits. barRect turns that
 * depth into a thinner bar with a later start, so deeper items look subordinate.
 */
#include "ui/views/outlinegoalpercentagedelegate.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/common/uifunctions.h"

#include <QApplication>
#include <QPainter>

outlineGoalPercentageDelegate::outlineGoalPercentageDelegate(const QModelIndex &rootIndex, QObject *parent)
    : QStyledItemDelegate(parent), m_rootIndex(rootIndex)
{
}

int outlineGoalPercentageDelegate::depthOf(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const outlineModel *>(index.model());
    if (!model)
        return 0;
    // With a valid root, the root's own level plus one is subtracted, so the root's children get
    // depth 0: with the root at level 1, a child at level 3 gives 3 - 2 = 1.
    int depth = model->itemFromIndex(index)->level();
    if (m_rootIndex.isValid())
        depth -= model->itemFromIndex(m_rootIndex)->level() + 1;
    return depth;
}

QRect outlineGoalPercentageDelegate::barRect(const QRect &cell, int depth)
{
    const int margin = 5;
    // The height is the cell height less both margins, capped at 12, less 2 per depth level, and
    // never below 6: a 30-pixel cell at depth 2 gives min(20, 12) - 4 = 8.
    const int height = std::max(std::min(cell.height() - 2 * margin, 12) - 2 * depth, 6);
    QRect bar = cell.adjusted(margin, margin, -margin, -margin);
    // Each depth level moves the left edge by a tenth of the inner width: an inner width of 200 at
    // depth 2 moves it 40 pixels.
    const int shift = depth * bar.width() / 10;
    bar.setLeft(bar.left() + shift);
    bar.setTop(cell.top() + (cell.height() - height) / 2);
    bar.setHeight(height);
    return bar;
}

void outlineGoalPercentageDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);

    const auto *model = qobject_cast<const outlineModel *>(index.model());
    if (!model)
        return;
    const outlineItem *item = model->itemFromIndex(index);
    // Items whose goal is 0 or less get only the background.
    if (item->data(Enums::Outline::goal).toInt() <= 0)
        return;
    drawProgress(painter, barRect(option.rect, depthOf(index)), item->data(Enums::Outline::goalPercentage));
}

QSize outlineGoalPercentageDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(100);
    return size;
}
