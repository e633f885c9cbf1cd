/*
 * Declares the outline table view: a QTreeView that also mixes in outlineBasics, holds the models
 * its column delegates read, and emits openRequested when items are to be opened.
 */
#pragma once

#include "ui/views/outlinebasics.h"

#include <QPointer>
#include <QTreeView>

class QStandardItemModel;
class characterModel;
class outlineGoalPercentageDelegate;
class outlineTitleDelegate;

// The outline table: one row per item, the columns the project chose, a delegate per column.
class outlineView : public QTreeView, public outlineBasics
{
    Q_OBJECT
public:
    // Every model is optional here, and the setters can supply or replace one later.
    explicit outlineView(QWidget *parent = nullptr, characterModel *characters = nullptr,
                         QStandardItemModel *labels = nullptr, QStandardItemModel *status = nullptr);

    void setModelCharacters(characterModel *characters);
    void setModelLabels(QStandardItemModel *labels);
    void setModelStatus(QStandardItemModel *status);

    void setModel(QAbstractItemModel *model) override;
    // Overridden so that the goal-percentage delegate follows the new root.
    void setRootIndex(const QModelIndex &index) override;
    // Shows exactly the columns of the project's outlineViewColumns.
    void hideColumns();
    // Repaints after a change of the view settings.
    void updateFromSettings();

Q_SIGNALS:
    void openRequested(const QModelIndexList &indexes, bool newTabs);

protected:
    // Forwards to openRequested, with newTabs passed on unchanged.
    void requestOpen(const QModelIndexList &indexes, bool newTabs) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void commitData(QWidget *editor) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void installDelegates();

    // These are QPointers, so a deleted model reads as null rather than dangling when the
    // delegates are rebuilt.
    QPointer<characterModel> m_characters;
    QPointer<QStandardItemModel> m_labels;
    QPointer<QStandardItemModel> m_status;
    // A plain pointer that the view owns through its parent; installDelegates never deletes it.
    outlineTitleDelegate *m_titleDelegate = nullptr;
    // A QPointer, because replaced goal delegates are deleted later and this must not dangle.
    QPointer<outlineGoalPercentageDelegate> m_goalDelegate;
};
