/*
 * Drives the outline table, a tree view with one delegate per column. The delegates are built from
 * the character, label and status models, which the view holds through QPointers. Setting a model
 * installs the delegates, hides the columns the settings leave out, stretches the title column and
 * fits the other listed columns to their contents. Each model setter rebuilds every delegate once
 * a model exists, while a new root index rebuilds only the goal-percentage delegate, which is
 * built from that root. Mouse releases, drags, drops and in-place edits first go through
 * outlineBasics helpers that wrap the QTreeView behaviour.
 */
#include "ui/views/outlineview.h"

#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/settings/settings.h"
#include "ui/views/dndview.h"
#include "ui/views/outlinecharacterdelegate.h"
#include "ui/views/outlinecompiledelegate.h"
#include "ui/views/outlinegoalpercentagedelegate.h"
#include "ui/views/outlinelabeldelegate.h"
#include "ui/views/outlinestatusdelegate.h"
#include "ui/views/outlinetitledelegate.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace Outline = Enums::Outline;

outlineView::outlineView(QWidget *parent, characterModel *characters, QStandardItemModel *labels,
                         QStandardItemModel *status)
    : QTreeView(parent), outlineBasics(this), m_characters(characters), m_labels(labels), m_status(status)
{
    dndView::setup(this);
    header()->setStretchLastSection(false);
    // Every row is one line; a uniform height spares the view measuring thousands of rows.
    setUniformRowHeights(true);
    // The title delegate is made once and reused by every installDelegates call, which never
    // deletes it.
    m_titleDelegate = new outlineTitleDelegate(QStringLiteral("Outline"), this);
}

void outlineView::setModelCharacters(characterModel *characters)
{
    m_characters = characters;
    installDelegates();
}

void outlineView::setModelLabels(QStandardItemModel *labels)
{
    m_labels = labels;
    installDelegates();
}

void outlineView::setModelStatus(QStandardItemModel *status)
{
    m_status = status;
    installDelegates();
}

void outlineView::installDelegates()
{
    // Without a model there are no columns to bind to, so a setter called early only stores its
    // model, and setModel installs the delegates later.
    if (!model())
        return;
    // Replaced delegates go with the view; the old ones are dropped once unused.
    auto replace = [this](int column, QAbstractItemDelegate *delegate) {
        QAbstractItemDelegate *old = itemDelegateForColumn(column);
        setItemDelegateForColumn(column, delegate);
        // deleteLater defers the deletion to the event loop, so a delegate still on the call stack
        // (painting or holding an editor) isn't freed under itself. The shared title delegate is
        // exempt because it is installed again each time.
        if (old && old != m_titleDelegate)
            old->deleteLater();
    };
    replace(Outline::title, m_titleDelegate);
    replace(Outline::POV, new outlineCharacterDelegate(m_characters, this));
    replace(Outline::compile, new outlineCompileDelegate(this));
    replace(Outline::status, new outlineStatusDelegate(m_status, this));
    // Built from the current root index, so it is rebuilt here along with the others. Because
    // m_goalDelegate is a QPointer, it turns null once a replaced instance is deleted.
    m_goalDelegate = new outlineGoalPercentageDelegate(rootIndex(), this);
    replace(Outline::goalPercentage, m_goalDelegate);
    replace(Outline::label, new outlineLabelDelegate(m_labels, this));
}

void outlineView::setModel(QAbstractItemModel *model)
{
    // The base call comes first so that model() already returns the new model when
    // installDelegates and hideColumns check it.
    QTreeView::setModel(model);
    if (!model)
        return;
    installDelegates();
    hideColumns();
    header()->setSectionResizeMode(Outline::title, QHeaderView::Stretch);
    for (int column : {Outline::POV, Outline::status, Outline::label, Outline::compile, Outline::wordCount,
                       Outline::goal, Outline::goalPercentage})
        header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

void outlineView::setRootIndex(const QModelIndex &index)
{
    QTreeView::setRootIndex(index);
    if (!model())
        return;
    // Only the goal-percentage delegate depends on the root, so it alone is swapped here, with the
    // old one deleted later as in installDelegates.
    QAbstractItemDelegate *old = itemDelegateForColumn(Outline::goalPercentage);
    m_goalDelegate = new outlineGoalPercentageDelegate(index, this);
    setItemDelegateForColumn(Outline::goalPercentage, m_goalDelegate);
    if (old)
        old->deleteLater();
}

void outlineView::hideColumns()
{
    if (!model())
        return;
    // Every column missing from this list is hidden. For example, with shown {0, 2} and five
    // columns, columns 1, 3 and 4 are hidden.
    const QList<int> shown = settings().outlineViewColumns();
    // Through the header, so the rows are laid out once afterwards rather than for each column.
    for (int column = 0; column < model()->columnCount(); ++column)
        header()->setSectionHidden(column, !shown.contains(column));
    // One delayed layout replaces a relayout after each section change.
    scheduleDelayedItemsLayout();
}

void outlineView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A text written back at each finished word changes its text and revisions (columns this
    // table hides) and its counts: a hidden column is left alone, and a count is repainted
    // without Qt measuring the top row again (a number never changes a row's height).
    if (topLeft.isValid() && bottomRight.isValid() && topLeft.parent() == bottomRight.parent()) {
        // shown records whether any visible column is in the range. countsOnly records whether
        // every visible one is a count column.
        bool shown = false;
        bool countsOnly = true;
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            if (isColumnHidden(column))
                continue;
            shown = true;
            countsOnly = countsOnly
                && (column == Outline::wordCount || column == Outline::charCount || column == Outline::goal
                    || column == Outline::goalPercentage);
        }
        if (!shown)
            return;
        // Skips painting while the viewport is not visible, since nothing on screen needs it.
        if (countsOnly && !viewport()->isVisible())
            return; // painted from the model when shown
        // The limit covers up to 65 rows. For example, rows 3 to 10 in the word-count column
        // update 8 rectangles and skip the base relayout, while larger ranges fall through to
        // QTreeView.
        if (countsOnly && bottomRight.row() - topLeft.row() <= 64) {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
                    const QRect rect = visualRect(topLeft.sibling(row, column));
                    // Cells without a valid visual rectangle have nothing on screen to repaint.
                    if (rect.isValid())
                        viewport()->update(rect);
                }
            }
            return;
        }
    }
    // This is reached for ranges spanning different parents, visible non-count columns, or more
    // than 65 rows.
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void outlineView::updateFromSettings()
{
    // Repaints only, with no relayout, so the delegates draw again under the new settings.
    viewport()->update();
}

void outlineView::requestOpen(const QModelIndexList &indexes, bool newTabs)
{
    Q_EMIT openRequested(indexes, newTabs);
}

void outlineView::mousePressEvent(QMouseEvent *event)
{
    // A right press is accepted and not passed on, so it leaves the current index and the
    // selection unchanged.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void outlineView::mouseReleaseEvent(QMouseEvent *event)
{
    // When outlineBasics reports the release as handled, the base class does not see it.
    if (handleMouseRelease(event))
        return;
    QTreeView::mouseReleaseEvent(event);
}

void outlineView::dragMoveEvent(QDragMoveEvent *event)
{
    // The action is chosen before the base call so that the base class judges the drop with it,
    // and again afterwards because acceptance resets it to the proposed action.
    dndView::chooseDropAction(event);
    QTreeView::dragMoveEvent(event);
    // The base class accepts with the proposed action; the keyboard has the last word.
    if (event->isAccepted())
        dndView::chooseDropAction(event);
}

void outlineView::dropEvent(QDropEvent *event)
{
    dndView::chooseDropAction(event);
    // The drop action is settled before the base drop runs inside recordDrop.
    recordDrop([&] { QTreeView::dropEvent(event); });
}

void outlineView::startDrag(Qt::DropActions supportedActions)
{
    recordDrag([&] { QTreeView::startDrag(supportedActions); });
}

void outlineView::commitData(QWidget *editor)
{
    // The current index is taken as the cell being edited when the editor's data is committed.
    recordInPlaceEdit(currentIndex(), [&] { QTreeView::commitData(editor); });
}
