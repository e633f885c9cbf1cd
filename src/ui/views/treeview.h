#pragma once

#include "ui/views/outlinebasics.h"

#include <QTreeView>

class outlineTitleDelegate;

// The project tree: titles only, painted after the project's "Tree" view settings.
class treeView : public QTreeView, public outlineBasics
{
    Q_OBJECT
public:
    explicit treeView(QWidget *parent = nullptr);

    // Hides every column but the title.
    void setModel(QAbstractItemModel *model) override;
    QMenu *makePopupMenu(const QPoint &pos) override;
    // Repaints after a change of the view settings.
    void updateFromSettings();

Q_SIGNALS:
    // The items to open in the main editor; newTabs opens each in a tab of its own.
    void openRequested(const QModelIndexList &indexes, bool newTabs);

protected:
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
    void setExpandedRecursively(const QModelIndex &index, bool expanded);

    outlineTitleDelegate *m_delegate = nullptr;
};
