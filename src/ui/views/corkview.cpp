/*
 * Shows the children of the root index as wrapping index cards, painted and edited by a
 * corkDelegate that the view owns, with drag and drop set up by dndView and the outline commands
 * taken from outlineBasics. Drags, drops and in-place commits run inside outlineBasics' recorders,
 * so the base class's handling of each becomes one undo step. The board's style sheet is built
 * from the project's corkBackground, at the latest on the first show. Shift selections become runs
 * of rows under one parent instead of screen rectangles.
 */
#include "ui/views/corkview.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/views/corkdelegate.h"
#include "ui/views/dndview.h"

#include <QDir>
#include <QDragMoveEvent>
#include <QJsonObject>
#include <QMouseEvent>

#include <algorithm>

corkView::corkView(QWidget *parent) : QListView(parent), outlineBasics(this)
{
    dndView::setup(this);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setFlow(QListView::LeftToRight);
    setSpacing(5);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // SelectRows makes a selected card report every column of its row; getSelection keeps only
    // column 0.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every card of a board has the same size: the layout never asks each one.
    setUniformItemSizes(true);
    // Parented to the view, so the delegate goes with it; setCorkSizeFactor and delegate() reach
    // it through m_delegate.
    m_delegate = new corkDelegate(this);
    setItemDelegate(m_delegate);
}

void corkView::showEvent(QShowEvent *event)
{
    // Only a pending background is built here: updateBackground clears the flag, so later shows
    // skip it, and so does a first show after a direct call.
    if (m_backgroundPending)
        updateBackground();
    QListView::showEvent(event);
}

void corkView::setCorkSizeFactor(int value)
{
    m_delegate->setCorkSizeFactor(value);
    // The factor changes the cell size the delegate reports; doItemsLayout asks for it again and
    // rewraps the cards at once.
    doItemsLayout();
}

void corkView::updateBackground()
{
    m_backgroundPending = false;
    const QJsonObject background = settings().value(QStringLiteral("corkBackground")).toObject();
    const QString color = background.value(QStringLiteral("color")).toString();
    const QString image = background.value(QStringLiteral("image")).toString();
    QString sheet = QStringLiteral("QListView { background: %1;").arg(color);
    // A stored image name goes through findBackground; no name, or no path found, leaves the board
    // with its colour only.
    const QString path = image.isEmpty() ? QString() : findBackground(image);
    if (!path.isEmpty())
        sheet += QStringLiteral(" background-image: url(\"%1\"); background-attachment: fixed;")
                     .arg(QDir::fromNativeSeparators(path));
    sheet += QStringLiteral(" }");
    setStyleSheet(sheet);
}

void corkView::updateFromSettings()
{
    // Relayout before the repaint, since cellSize depends on the card style as well as the factor.
    doItemsLayout();
    viewport()->update();
}

void corkView::requestOpen(const QModelIndexList &indexes, bool newTabs)
{
    Q_EMIT openRequested(indexes, newTabs);
}

void corkView::mouseReleaseEvent(QMouseEvent *event)
{
    // A right-button release has opened the context menu and is consumed; other buttons go to the
    // list view.
    if (handleMouseRelease(event))
        return;
    QListView::mouseReleaseEvent(event);
}

void corkView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // On the bare board the double click goes up one level.
    if (selectionModel() && selectionModel()->selectedIndexes().isEmpty() && !indexAt(event->position().toPoint()).isValid()) {
        // At the top level (an invalid root) the double click is swallowed; otherwise the parent
        // opens in the same tab.
        if (rootIndex().isValid())
            requestOpen({rootIndex().parent()}, false);
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void corkView::dragMoveEvent(QDragMoveEvent *event)
{
    dndView::chooseDropAction(event);
    // The action chosen beforehand is what the base class checks against the model.
    QListView::dragMoveEvent(event);
    // The base class accepts with the proposed action; the keyboard has the last word.
    if (event->isAccepted())
        dndView::chooseDropAction(event);
}

void corkView::dropEvent(QDropEvent *event)
{
    dndView::chooseDropAction(event);
    // The model's handling of the drop becomes one undo step named Drop.
    recordDrop([&] { QListView::dropEvent(event); });
}

void corkView::startDrag(Qt::DropActions supportedActions)
{
    // The base class's startDrag returns only when the drag is over, so a move's removal of the
    // source rows falls inside the recorded step.
    recordDrag([&] { QListView::startDrag(supportedActions); });
}

void corkView::commitData(QWidget *editor)
{
    // The edited item is taken to be the current index; its fields are snapshotted around the
    // write.
    recordInPlaceEdit(currentIndex(), [&] { QListView::commitData(editor); });
}

void corkView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // A Shift-click or Shift+arrow passes the anchor card and the reached card as the two
    // corners of the rectangle: the cards between them in the outline's order are meant.
    if (command.testFlag(QItemSelectionModel::Current) && model() && selectionModel()) {
        const QModelIndex anchor = indexAt(rect.topLeft());
        const QModelIndex end = indexAt(rect.bottomRight());
        // Example: anchor on row 7, Shift-click on row 3 selects rows 3 to 7 of that parent,
        // whatever their places in the grid. Only column 0 goes into the range.
        if (anchor.isValid() && end.isValid() && anchor.parent() == end.parent()) {
            const QModelIndex first = model()->index(std::min(anchor.row(), end.row()), 0, anchor.parent());
            const QModelIndex last = model()->index(std::max(anchor.row(), end.row()), 0, anchor.parent());
            selectionModel()->select(QItemSelection(first, last), command);
            return;
        }
    }
    // A corner off any card, or corners under different parents, keep the base class's rectangle
    // selection.
    QListView::setSelection(rect, command);
}
