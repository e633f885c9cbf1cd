/*
 * Acts as an event filter parented to one view and reacts only to its focus-in events. On Tab or
 * Backtab into a view with no selection, it selects the current index or, failing that, the first
 * row under the root, following the view's row or column behaviour.
 */
#include "ui/views/keyboardfocusselection.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>

KeyboardFocusSelection::KeyboardFocusSelection(QAbstractItemView *view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
}

bool KeyboardFocusSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::FocusIn)
        return QObject::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    QItemSelectionModel *selection = m_view->selectionModel();
    QAbstractItemModel *model = m_view->model();
    // Mouse or program focus, a view with no model or selection model, and a view that already has
    // a selection are left alone.
    if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || !selection || !model
        || selection->hasSelection())
        return QObject::eventFilter(watched, event);
    QModelIndex current = selection->currentIndex();
    if (!current.isValid())
        current = model->index(0, 0, m_view->rootIndex());
    if (current.isValid()) {
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (m_view->selectionBehavior() == QAbstractItemView::SelectRows)
            flags |= QItemSelectionModel::Rows;
        else if (m_view->selectionBehavior() == QAbstractItemView::SelectColumns)
            flags |= QItemSelectionModel::Columns;
        // One call moves the cursor and replaces the selection, so the panels that follow the
        // selection hear a single change.
        selection->setCurrentIndex(current, flags);
    }
    return QObject::eventFilter(watched, event);
}
