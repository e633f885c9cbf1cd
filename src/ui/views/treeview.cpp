#include "ui/views/treeview.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/views/dndview.h"
#include "ui/views/outlinetitledelegate.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

treeView::treeView(QWidget *parent) : QTreeView(parent), outlineBasics(this)
{
    dndView::setup(this);
    // Every row is one line of title beside an icon: the tree need not measure each of the
    // thousands of rows it lays out, nor a row again each time a word is written back.
    setUniformRowHeights(true);
    m_delegate = new outlineTitleDelegate(QStringLiteral("Tree"), this);
}

void treeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    if (!model)
        return;
    // Through the header: the view's hideColumn() lays out every row at once, measuring the
    // columns still shown, the whole text of a long chapter among them.
    for (int column = 1; column < model->columnCount(); ++column)
        header()->hideSection(column);
    scheduleDelayedItemsLayout();
    setItemDelegateForColumn(Enums::Outline::title, m_delegate);
}

void treeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A text written back at each finished word changes its text, its revisions and its counts
    // (and its folders' counts). Only the title column is shown, one line high: a change beside
    // it repaints at most the titles of its rows (which may show a count or the progress),
    // without measuring the rows again as the tree does for the top row.
    using namespace Enums;
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.column() <= Outline::title
        || topLeft.parent() != bottomRight.parent()) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const auto onlyIn = [&](std::initializer_list<int> columns) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            if (std::find(columns.begin(), columns.end(), column) == columns.end())
                return false;
        }
        return true;
    };
    if (onlyIn({Outline::text, Outline::revisions, Outline::notes, Outline::summaryFull, Outline::ID}))
        return;
    if (bottomRight.row() - topLeft.row() > 64) {
        viewport()->update();
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QRect rect = visualRect(topLeft.sibling(row, Outline::title));
        if (rect.isValid())
            viewport()->update(rect);
    }
}

void treeView::updateFromSettings()
{
    viewport()->update();
}

void treeView::requestOpen(const QModelIndexList &indexes, bool newTabs)
{
    Q_EMIT openRequested(indexes, newTabs);
}

void treeView::setExpandedRecursively(const QModelIndex &index, bool expanded)
{
    if (!model())
        return;
    setExpanded(index, expanded);
    for (int row = 0; row < model()->rowCount(index); ++row)
        setExpandedRecursively(model()->index(row, 0, index), expanded);
}

QMenu *treeView::makePopupMenu(const QPoint &pos)
{
    QMenu *menu = outlineBasics::makePopupMenu(pos);
    // The tree's entries go after the two open entries and their separator.
    QAction *before = menu->actions().value(3);
    const QModelIndex under = indexAt(pos).siblingAtColumn(0);
    QList<QAction *> added;
    const outlineItem *item = under.isValid() && outlineModelOf() ? outlineModelOf()->itemFromIndex(under) : nullptr;
    if (item && item->isFolder()) {
        const QString title = under.data().toString();
        auto *expand = new QAction(tr("Expand {}").replace(QStringLiteral("{}"), title), menu);
        connect(expand, &QAction::triggered, this, [this] {
            if (!menuIndexes().isEmpty())
                setExpandedRecursively(menuIndexes().first(), true);
        });
        auto *collapse = new QAction(tr("Collapse {}").replace(QStringLiteral("{}"), title), menu);
        connect(collapse, &QAction::triggered, this, [this] {
            if (!menuIndexes().isEmpty())
                setExpandedRecursively(menuIndexes().first(), false);
        });
        added << expand << collapse;
        auto *separator = new QAction(menu);
        separator->setSeparator(true);
        added << separator;
    }
    auto *expandAll = new QAction(tr("Expand All"), menu);
    connect(expandAll, &QAction::triggered, this, &QTreeView::expandAll);
    auto *collapseAll = new QAction(tr("Collapse All"), menu);
    connect(collapseAll, &QAction::triggered, this, &QTreeView::collapseAll);
    auto *separator = new QAction(menu);
    separator->setSeparator(true);
    added << expandAll << collapseAll << separator;
    menu->insertActions(before, added);
    return menu;
}

void treeView::mousePressEvent(QMouseEvent *event)
{
    // The right button only opens the menu (on release); it leaves selection and current alone.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void treeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (handleMouseRelease(event))
        return;
    QTreeView::mouseReleaseEvent(event);
}

void treeView::dragMoveEvent(QDragMoveEvent *event)
{
    dndView::chooseDropAction(event);
    QTreeView::dragMoveEvent(event);
    // The base class accepts with the proposed action; the keyboard has the last word.
    if (event->isAccepted())
        dndView::chooseDropAction(event);
}

void treeView::dropEvent(QDropEvent *event)
{
    dndView::chooseDropAction(event);
    recordDrop([&] { QTreeView::dropEvent(event); });
}

void treeView::startDrag(Qt::DropActions supportedActions)
{
    recordDrag([&] { QTreeView::startDrag(supportedActions); });
}

void treeView::commitData(QWidget *editor)
{
    recordInPlaceEdit(currentIndex(), [&] { QTreeView::commitData(editor); });
}
