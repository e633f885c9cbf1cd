/*
 * Holds the commands shared by outline views and wraps each change to the outlineModel in an
 * outlineUndo call: shape for structural changes, order for moves and values for field writes,
 * each given the IDs involved and a lambda that makes the change. Commands work on getSelection,
 * one index per selected row, and return early when the view's model is not an outlineModel. The
 * constructor attaches a context-menu key handler and KeyboardFocusSelection to the view. openItem
 * and openItemsInNewTabs act on the stored menu indexes and hand them to requestOpen, which each
 * view defines.
 */
#include "ui/views/outlinebasics.h"
#include "ui/views/contextmenukey.h"
#include "ui/views/keyboardfocusselection.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/outlineundo.h"
#include "core/settings/settings.h"
#include "ui/common/splitdialog.h"
#include "ui/common/uifunctions.h"
#include "ui/common/dialogprovider.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>

#include <algorithm>
#include <map>

namespace {

QString undoText(const char *text)
{
    // Translates at run time the texts marked with QT_TRANSLATE_NOOP under the same context, so
    // that the translation tools collect them.
    return QCoreApplication::translate("outlineBasics", text);
}

} // namespace

outlineBasics::outlineBasics(QAbstractItemView *view) : m_view(view)
{
    // Neither helper is stored here; KeyboardFocusSelection is parented to the view.
    new ContextMenuKey(view, [this](const QPoint &pos) { return makePopupMenu(pos); });
    new KeyboardFocusSelection(view);
}

outlineBasics::~outlineBasics() = default;

outlineModel *outlineBasics::outlineModelOf() const
{
    // Null for any model that is not an outlineModel; each command checks for that.
    return qobject_cast<outlineModel *>(m_view->model());
}

QModelIndexList outlineBasics::getSelection() const
{
    QModelIndexList selection;
    if (!m_view->selectionModel())
        return selection;
    // With row selection each row yields one index per column. Keeping column 0 and using row plus
    // internal pointer as the key gives one index per item, in selection order: two selected rows
    // of a five-column table give ten indexes and two are kept.
    QSet<QPair<int, quintptr>> seen;
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes()) {
        if (index.column() != 0)
            continue;
        const QPair<int, quintptr> key(index.row(), quintptr(index.internalPointer()));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        selection.append(index);
    }
    return selection;
}

void outlineBasics::addItem(bool folder)
{
    outlineModel *model = outlineModelOf();
    if (!model)
        return;
    const QModelIndex current = m_view->currentIndex();
    const bool hasSelection = m_view->selectionModel() && m_view->selectionModel()->hasSelection();
    // With a selection the new item goes inside the current item; with none, even if a card is
    // current, it goes under the view's root.
    const QModelIndex parent = hasSelection && current.isValid() ? current.siblingAtColumn(0) : m_view->rootIndex();
    auto item = std::make_unique<outlineItem>(nullptr, QCoreApplication::translate("outlineBasics", "New"),
                                              folder ? QStringLiteral("folder") : settings().defaultTextType());
    // The lambda moves the item into the model; no existing IDs are passed.
    outlineUndo::shape(model, folder ? undoText(QT_TRANSLATE_NOOP("outlineBasics", "New Folder"))
                                     : undoText(QT_TRANSLATE_NOOP("outlineBasics", "New Text")),
                       {}, [&] { model->appendItem(std::move(item), parent); });
}

void outlineBasics::addFolder()
{
    addItem(true);
}

void outlineBasics::addText()
{
    addItem(false);
}

void outlineBasics::copy()
{
    outlineModel *model = outlineModelOf();
    const QModelIndexList selection = getSelection();
    if (!model || selection.isEmpty())
        return;
    // The clipboard takes ownership of the MIME data.
    QApplication::clipboard()->setMimeData(model->mimeData(selection));
}

void outlineBasics::cut()
{
    if (getSelection().isEmpty())
        return;
    // The selection check comes first; deleteItems can still be cancelled at the warning, which
    // leaves the copy on the clipboard.
    copy();
    deleteItems();
}

void outlineBasics::paste()
{
    paste(QApplication::clipboard()->mimeData());
}

void outlineBasics::paste(const QMimeData *data)
{
    outlineModel *model = outlineModelOf();
    if (!model || !data)
        return;
    const QModelIndex current = m_view->currentIndex();
    const bool hasSelection = m_view->selectionModel() && m_view->selectionModel()->hasSelection();
    // Same rule for the target as in addItem: inside the current item with a selection, otherwise
    // under the root.
    const QModelIndex parent = hasSelection && current.isValid() ? current.siblingAtColumn(0) : m_view->rootIndex();
    outlineUndo::shape(model, undoText(QT_TRANSLATE_NOOP("outlineBasics", "Paste")), {},
                       [&] { model->dropMimeData(data, Qt::CopyAction, -1, 0, parent); });
}

void outlineBasics::duplicate()
{
    outlineModel *model = outlineModelOf();
    const QModelIndexList selection = getSelection();
    if (!model || selection.isEmpty())
        return;
    // Owned here, since this data never goes to the clipboard; it is freed when duplicate returns.
    std::unique_ptr<QMimeData> data(model->mimeData(selection));
    outlineUndo::shape(model, undoText(QT_TRANSLATE_NOOP("outlineBasics", "Duplicate")), {},
                       [&] { paste(data.get()); });
}

bool outlineBasics::askDelete(const QModelIndexList &selection) const
{
    // Once the user has ticked the box, deletions are no longer confirmed.
    if (settings().value(QStringLiteral("dontShowDeleteWarning")).toBool())
        return true;
    QString text = QStringLiteral("<p><b>")
                   + QCoreApplication::translate("outlineBasics", "You're about to delete {} item(s).").replace(QStringLiteral("{}"), QString::number(selection.size()))
                   + QStringLiteral("</b></p><ul>");
    for (const QModelIndex &index : selection)
        text += QStringLiteral("<li>") + index.data().toString().toHtmlEscaped() + QStringLiteral("</li>");
    text += QStringLiteral("</ul><p>") + QCoreApplication::translate("outlineBasics", "Are you sure?") + QStringLiteral("</p>");
    bool dontAskAgain = false;
    // Cancel is the default button; the tick is saved only when the answer is Yes.
    const QMessageBox::StandardButton answer = dialogProvider().warningWithCheckBox(
        m_view, QCoreApplication::translate("outlineBasics", "About to remove"), text, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
        QCoreApplication::translate("outlineBasics", "&Don't show this warning in the future."), &dontAskAgain);
    if (answer != QMessageBox::Yes)
        return false;
    if (dontAskAgain)
        settings().setValue(QStringLiteral("dontShowDeleteWarning"), true);
    return true;
}

void outlineBasics::deleteItems()
{
    outlineModel *model = outlineModelOf();
    const QModelIndexList selection = getSelection();
    if (!model || selection.isEmpty() || !askDelete(selection))
        return;
    // The IDs of the deleted items are handed to the undo step.
    outlineUndo::shape(model, undoText(QT_TRANSLATE_NOOP("outlineBasics", "Delete")), idsOf(selection),
                       [&] { model->removeIndexes(selection); });
}

QStringList outlineBasics::idsOf(const QModelIndexList &indexes) const
{
    // One ID per index, in the indexes' order; empty without an outlineModel.
    QStringList ids;
    if (outlineModel *model = outlineModelOf()) {
        for (const QModelIndex &index : indexes)
            ids.append(model->ID(index));
    }
    return ids;
}

void outlineBasics::rename()
{
    // Only with exactly one selected item; the view edits its current index.
    if (getSelection().size() != 1)
        return;
    m_view->edit(m_view->currentIndex());
}

void outlineBasics::moveUp()
{
    moveBy(-1);
}

void outlineBasics::moveDown()
{
    moveBy(1);
}

void outlineBasics::moveBy(int direction)
{
    outlineModel *model = outlineModelOf();
    const QModelIndexList selection = getSelection();
    if (!model || selection.isEmpty())
        return;
    // Moves invalidate the indexes, so the current item and the selection are kept as IDs and
    // found again afterwards.
    const QString currentID = model->ID(m_view->currentIndex());
    QStringList selectedIDs;
    // Siblings move together: group by parent, then walk each group from the moving end.
    std::map<outlineItem *, std::vector<int>> rowsByParent;
    for (const QModelIndex &index : selection) {
        outlineItem *item = model->itemFromIndex(index);
        selectedIDs << item->ID();
        rowsByParent[item->parent()].push_back(item->row());
    }

    QStringList parentIDs;
    for (const auto &entry : rowsByParent)
        parentIDs.append(entry.first->ID());
    const auto move = [&] {
        for (auto &[parent, rows] : rowsByParent) {
            std::sort(rows.begin(), rows.end());
            if (direction > 0)
                std::reverse(rows.begin(), rows.end());
            const QModelIndex parentIndex = model->indexFromItem(parent);
            // An item stopped at the edge stops the selected neighbours packed against it too.
            int edge = direction < 0 ? 0 : parent->childCount() - 1;
            for (int row : rows) {
                if (row == edge) {
                    edge -= direction;
                    continue;
                }
                // moveRows takes the destination in the old numbering as the row to insert before,
                // so one row down needs row + 2: row 2 goes before old row 4 and ends at row 3.
                model->moveRows(parentIndex, row, 1, parentIndex, direction < 0 ? row - 1 : row + 2);
            }
        }
    };

    // Both blockers last to the end of the function, so the moves and the reselection below stay
    // silent and the viewport is repainted by hand.
    QSignalBlocker viewBlocker(m_view);
    QSignalBlocker selectionBlocker(m_view->selectionModel());
    outlineUndo::order(model,
                       undoText(direction < 0 ? QT_TRANSLATE_NOOP("outlineBasics", "Move Up")
                                              : QT_TRANSLATE_NOOP("outlineBasics", "Move Down")),
                       parentIDs, move);

    m_view->selectionModel()->clearSelection();
    for (const QString &id : std::as_const(selectedIDs)) {
        const QModelIndex index = model->getIndexByID(id);
        if (index.isValid())
            m_view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const QModelIndex current = model->getIndexByID(currentID);
    if (current.isValid())
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    m_view->viewport()->update();
}

void outlineBasics::splitDialog()
{
    outlineModel *model = outlineModelOf();
    if (!model)
        return;
    QModelIndexList selection = getSelection();
    // With nothing selected, the view's root is split.
    if (selection.isEmpty())
        selection.append(m_view->rootIndex());
    splitDialog::ask(m_view, model, selection);
}

void outlineBasics::merge()
{
    outlineModel *model = outlineModelOf();
    if (!model)
        return;
    QList<outlineItem *> items;
    for (const QModelIndex &index : getSelection()) {
        outlineItem *item = model->itemFromIndex(index);
        // Folders and invalid indexes are left out before the count is checked.
        if (index.isValid() && item && !item->isFolder())
            items.append(item);
    }
    if (items.size() < 2) {
        statusMessage(QCoreApplication::translate("outlineBasics", "Select at least two items. Folders are ignored."), 5000, 2);
        return;
    }
    const outlineItem *parent = items.first()->parent();
    for (const outlineItem *item : std::as_const(items)) {
        if (item->parent() != parent) {
            statusMessage(QCoreApplication::translate("outlineBasics", "All items must be on the same level (share the same parent)."), 5000, 2);
            return;
        }
    }
    // Sorted by row, so the topmost item absorbs the others in their outline order; the IDs sent
    // to the undo step include it.
    std::sort(items.begin(), items.end(), [](const outlineItem *a, const outlineItem *b) { return a->row() < b->row(); });
    QStringList ids;
    for (const outlineItem *item : std::as_const(items))
        ids.append(item->ID());
    outlineItem *first = items.takeFirst();
    outlineUndo::shape(model, undoText(QT_TRANSLATE_NOOP("outlineBasics", "Merge")), ids,
                       [&] { first->mergeWith(items); });
}

void outlineBasics::setColumn(int column, const QString &value)
{
    outlineModel *model = outlineModelOf();
    if (!model)
        return;
    const QModelIndexList selection = getSelection();
    // The column picks the undo text; any column other than POV, status and label is named Set
    // Custom Icon.
    const char *text = column == Enums::Outline::POV      ? QT_TRANSLATE_NOOP("outlineBasics", "Set POV")
                       : column == Enums::Outline::status ? QT_TRANSLATE_NOOP("outlineBasics", "Set Status")
                       : column == Enums::Outline::label  ? QT_TRANSLATE_NOOP("outlineBasics", "Set Label")
                                                          : QT_TRANSLATE_NOOP("outlineBasics", "Set Custom Icon");
    outlineUndo::values(model, undoText(text), idsOf(selection), {column}, [&] {
        for (const QModelIndex &index : selection)
            model->setData(index.siblingAtColumn(column), value);
    });
}

void outlineBasics::setPOV(const QString &id)
{
    setColumn(Enums::Outline::POV, id);
}

void outlineBasics::setStatus(int row)
{
    // Status and label are stored as the row number in text form, e.g. row 2 as "2".
    setColumn(Enums::Outline::status, QString::number(row));
}

void outlineBasics::setLabel(int row)
{
    setColumn(Enums::Outline::label, QString::number(row));
}

void outlineBasics::setCustomIcon(const QString &name)
{
    // Through the model, so the change is announced, undoable and the project marked modified.
    setColumn(Enums::Outline::customIcon, name);
}

void outlineBasics::recordInPlaceEdit(const QModelIndex &index, const std::function<void()> &commit)
{
    outlineModel *model = outlineModelOf();
    // Without a model or a valid index the commit runs but is not recorded.
    if (!model || !index.isValid()) {
        commit();
        return;
    }
    using namespace Enums;
    // The fields an editor of a cell or a card can write; setGoal rather than the goal the
    // table shows, which a folder computes.
    const QList<int> columns{Outline::title, Outline::summarySentence, Outline::summaryFull,
                             Outline::POV,   Outline::status,          Outline::label,
                             Outline::setGoal, Outline::notes};
    // Rename only for a title edit outside a list view; a title edited on the cork board is named
    // Edit.
    const char *text = index.column() == Outline::title && !qobject_cast<QListView *>(m_view)
                           ? QT_TRANSLATE_NOOP("outlineBasics", "Rename")
                           : QT_TRANSLATE_NOOP("outlineBasics", "Edit");
    // The listed fields of the one edited item are snapshotted around the commit.
    outlineUndo::values(model, undoText(text), {model->ID(index)}, columns, commit);
}

void outlineBasics::recordDrag(const std::function<void()> &drag)
{
    outlineModel *model = outlineModelOf();
    if (!model) {
        drag();
        return;
    }
    // The dragged items' IDs go with the step, since a move removes them from their old place.
    outlineUndo::shape(model, undoText(QT_TRANSLATE_NOOP("outlineBasics", "Drag and Drop")),
                       idsOf(getSelection()), drag);
}

void outlineBasics::recordDrop(const std::function<void()> &drop)
{
    outlineModel *model = outlineModelOf();
    if (!model) {
        drop();
        return;
    }
    // A drop of a drag started in one of our views is already part of that drag's step.
    outlineUndo::shape(model, undoText(QT_TRANSLATE_NOOP("outlineBasics", "Drop")), {}, drop);
}

QModelIndexList outlineBasics::menuIndexes() const
{
    QModelIndexList indexes;
    for (const QPersistentModelIndex &index : m_menuIndexes)
        indexes.append(index);
    return indexes;
}

void outlineBasics::openItem()
{
    const QModelIndexList indexes = menuIndexes();
    // Only the first index opens, in the current tab.
    if (!indexes.isEmpty())
        requestOpen({indexes.first()}, false);
}

void outlineBasics::openItemsInNewTabs()
{
    requestOpen(menuIndexes(), true);
}

bool outlineBasics::handleMouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::RightButton)
        return false;
    // The menu is built for the release point and popped up there in screen coordinates; popup()
    // does not wait for a choice.
    QMenu *menu = makePopupMenu(event->position().toPoint());
    menu->popup(m_view->viewport()->mapToGlobal(event->position().toPoint()));
    return true;
}
