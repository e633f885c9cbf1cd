#include "ui/views/outlinebasics.h"
#include "ui/views/contextmenukey.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/common/splitdialog.h"
#include "ui/common/uifunctions.h"
#include "ui/common/dialogprovider.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>

#include <algorithm>
#include <map>

outlineBasics::outlineBasics(QAbstractItemView *view) : m_view(view)
{
    new ContextMenuKey(view, [this](const QPoint &pos) { return makePopupMenu(pos); });
}

outlineBasics::~outlineBasics() = default;

outlineModel *outlineBasics::outlineModelOf() const
{
    return qobject_cast<outlineModel *>(m_view->model());
}

QModelIndexList outlineBasics::getSelection() const
{
    QModelIndexList selection;
    if (!m_view->selectionModel())
        return selection;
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
    const QModelIndex parent = hasSelection && current.isValid() ? current.siblingAtColumn(0) : m_view->rootIndex();
    auto item = std::make_unique<outlineItem>(nullptr, QCoreApplication::translate("outlineBasics", "New"),
                                              folder ? QStringLiteral("folder") : settings().defaultTextType());
    model->appendItem(std::move(item), parent);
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
    QApplication::clipboard()->setMimeData(model->mimeData(selection));
}

void outlineBasics::cut()
{
    if (getSelection().isEmpty())
        return;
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
    const QModelIndex parent = hasSelection && current.isValid() ? current.siblingAtColumn(0) : m_view->rootIndex();
    model->dropMimeData(data, Qt::CopyAction, -1, 0, parent);
}

void outlineBasics::duplicate()
{
    outlineModel *model = outlineModelOf();
    const QModelIndexList selection = getSelection();
    if (!model || selection.isEmpty())
        return;
    std::unique_ptr<QMimeData> data(model->mimeData(selection));
    paste(data.get());
}

bool outlineBasics::askDelete(const QModelIndexList &selection) const
{
    if (settings().value(QStringLiteral("dontShowDeleteWarning")).toBool())
        return true;
    QString text = QStringLiteral("<p><b>")
                   + QCoreApplication::translate("outlineBasics", "You're about to delete {} item(s).").replace(QStringLiteral("{}"), QString::number(selection.size()))
                   + QStringLiteral("</b></p><ul>");
    for (const QModelIndex &index : selection)
        text += QStringLiteral("<li>") + index.data().toString().toHtmlEscaped() + QStringLiteral("</li>");
    text += QStringLiteral("</ul><p>") + QCoreApplication::translate("outlineBasics", "Are you sure?") + QStringLiteral("</p>");
    bool dontAskAgain = false;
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
    model->removeIndexes(selection);
}

void outlineBasics::rename()
{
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
    const QString currentID = model->ID(m_view->currentIndex());
    QStringList selectedIDs;
    // Siblings move together: group by parent, then walk each group from the moving end.
    std::map<outlineItem *, std::vector<int>> rowsByParent;
    for (const QModelIndex &index : selection) {
        outlineItem *item = model->itemFromIndex(index);
        selectedIDs << item->ID();
        rowsByParent[item->parent()].push_back(item->row());
    }

    QSignalBlocker viewBlocker(m_view);
    QSignalBlocker selectionBlocker(m_view->selectionModel());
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
            model->moveRows(parentIndex, row, 1, parentIndex, direction < 0 ? row - 1 : row + 2);
        }
    }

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
    std::sort(items.begin(), items.end(), [](const outlineItem *a, const outlineItem *b) { return a->row() < b->row(); });
    outlineItem *first = items.takeFirst();
    first->mergeWith(items);
}

void outlineBasics::setColumn(int column, const QString &value)
{
    outlineModel *model = outlineModelOf();
    if (!model)
        return;
    for (const QModelIndex &index : getSelection())
        model->setData(index.siblingAtColumn(column), value);
}

void outlineBasics::setPOV(const QString &id)
{
    setColumn(Enums::Outline::POV, id);
}

void outlineBasics::setStatus(int row)
{
    setColumn(Enums::Outline::status, QString::number(row));
}

void outlineBasics::setLabel(int row)
{
    setColumn(Enums::Outline::label, QString::number(row));
}

void outlineBasics::setCustomIcon(const QString &name)
{
    outlineModel *model = outlineModelOf();
    if (!model)
        return;
    // Through the model, so the change is announced and the project marked modified.
    for (const QModelIndex &index : getSelection())
        model->setData(index.siblingAtColumn(Enums::Outline::customIcon), name);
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
    QMenu *menu = makePopupMenu(event->position().toPoint());
    menu->popup(m_view->viewport()->mapToGlobal(event->position().toPoint()));
    return true;
}
