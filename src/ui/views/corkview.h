#pragma once

#include "ui/views/outlinebasics.h"

#include <QListView>

class corkDelegate;

// The cork board: the children of one folder as index cards on a coloured or pictured board.
class corkView : public QListView, public outlineBasics
{
    Q_OBJECT
public:
    explicit corkView(QWidget *parent = nullptr);

    corkDelegate *delegate() const { return m_delegate; }
    // Card size in percent.
    void setCorkSizeFactor(int value);
    // The board's colour and picture from the project's corkBackground.
    void updateBackground();
    // Repaints after a change of the view settings or the card style.
    void updateFromSettings();

Q_SIGNALS:
    void openRequested(const QModelIndexList &indexes, bool newTabs);

protected:
    void requestOpen(const QModelIndexList &indexes, bool newTabs) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void commitData(QWidget *editor) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // Shift extends the selection along the outline's order, not across a rectangle.
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;

private:
    corkDelegate *m_delegate = nullptr;
    // A board's style sheet is parsed and the window's style redone for it: a board that is
    // built but not shown (every editor tab has one) gets its background when first shown.
    bool m_backgroundPending = true;
};
