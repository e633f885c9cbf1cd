/*
 * Button and history helpers shared by the outline views. Adding and removing delegate to the
 * view's own outlineBasics operations; the ID helpers read or set the view's current item,
 * counting it only while it is selected.
 */
#include "ui/mainwindow/tabs/outlineactions.h"

#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/common/dialogprovider.h"
#include "ui/views/outlinebasics.h"

#include <QAbstractItemView>
#include <QCoreApplication>

namespace outlineactions {

void addItem(QAbstractItemView *view, outlineModel *model, bool folder)
{
    // The buttons do what the view's menu does: the same item, the same undoable step.
    auto *items = dynamic_cast<outlineBasics *>(view);
    // Nothing happens without a model or on a view that isn't an outlineBasics.
    if (!model || !items)
        return;
    if (folder)
        items->addFolder();
    else
        items->addText();
}

void removeSelected(QAbstractItemView *view, outlineModel *model)
{
    // The same question as Del, "Don't show this warning in the future" included.
    auto *items = dynamic_cast<outlineBasics *>(view);
    if (model && items)
        items->deleteItems();
}

QString currentID(const QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    // A current item that isn't selected counts as none: after a selection is cleared the current
    // index stays, but the ID is empty.
    if (!current.isValid() || !view->selectionModel()
        || !view->selectionModel()->isSelected(current.siblingAtColumn(0)))
        return QString();
    return current.siblingAtColumn(Enums::Outline::ID).data().toString();
}

bool selectID(QAbstractItemView *view, outlineModel *model, const QString &id)
{
    if (!model || !view->selectionModel())
        return false;
    // An empty ID clears both the selection and the current index, and counts as success.
    if (id.isEmpty()) {
        view->selectionModel()->clear();
        return true;
    }
    // When the item is already current and selected, nothing changes and no selection signal is
    // emitted.
    if (currentID(view) == id)
        return true;
    const QModelIndex index = model->getIndexByID(id);
    if (!index.isValid())
        return false;
    // Clearing first keeps the previous selection from staying alongside the new current item.
    view->selectionModel()->clearSelection();
    view->setCurrentIndex(index);
    return true;
}

} // namespace outlineactions
