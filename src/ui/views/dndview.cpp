/*
 * Gives an item view two-way drag and drop with moving as the default, and picks copy or move per
 * event from Control.
 */
#include "ui/views/dndview.h"

#include <QAbstractItemView>
#include <QDragMoveEvent>

namespace dndView {

void setup(QAbstractItemView *view)
{
    view->setDragDropMode(QAbstractItemView::DragDrop);
    view->setDefaultDropAction(Qt::MoveAction);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDropIndicatorShown(true);
}

void chooseDropAction(QDropEvent *event)
{
    const Qt::DropAction action = event->modifiers().testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction;
    // An action that the drag's source does not offer leaves the proposed one in place.
    if (event->possibleActions().testFlag(action))
        event->setDropAction(action);
}

} // namespace dndView
