#pragma once

#include "ui/common/outlinecommands.h"

#include <QModelIndexList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAbstractItemView;
#include <QMenu>
class QMimeData;
class QMouseEvent;
class QPoint;
class outlineModel;
class outlineItem;

// What every outline view (tree, table, cork board) shares: the selection the commands act on,
// the context menu and the editing commands of the Edit and Organize menus.
class outlineBasics : public OutlineCommands
{
public:
    explicit outlineBasics(QAbstractItemView *view);
    ~outlineBasics() override;

    // The selected items: column 0 indexes, each row once, in selection order.
    QModelIndexList getSelection() const;
    outlineModel *outlineModelOf() const;

    void addFolder();
    void addText();
    void copy() override;
    void cut() override;
    void paste() override;
    // Drops the data as a copy on the current index (the root index when nothing is selected).
    void paste(const QMimeData *data);
    void duplicate();
    void deleteItems() override;
    void rename() override;
    void moveUp() override;
    void moveDown() override;
    void splitDialog() override;
    void merge() override;
    void setPOV(const QString &id);
    void setStatus(int row);
    void setLabel(int row);
    void setCustomIcon(const QString &name);

    // Ask whoever shows items (the window, the main editor) to open the menu's target.
    void openItem();
    void openItemsInNewTabs();

    // Builds the context menu for a click at pos (viewport coordinates); the view owns it.
    virtual QMenu *makePopupMenu(const QPoint &pos);
    QMenu *lastMenu() const { return m_menu; }
    // The indexes the menu's open entries open.
    QModelIndexList menuIndexes() const;

protected:
    // The view tells its owner to open items; newTabs opens each in a tab of its own.
    virtual void requestOpen(const QModelIndexList &indexes, bool newTabs) = 0;
    // A right-button release pops the menu up; true when it was handled.
    bool handleMouseRelease(QMouseEvent *event);
    // Items under the pointer, or the target over empty space (invalid for the outline root).
    QModelIndex menuTarget(const QPoint &pos) const;
    QAbstractItemView *view() const { return m_view; }
    QStringList idsOf(const QModelIndexList &indexes) const;
    // Edits made in place (a title, a summary on a card, a cell) become one undoable step.
    void recordInPlaceEdit(const QModelIndex &index, const std::function<void()> &commit);
    // A drag started here, with its drop wherever it lands, becomes one undoable step.
    void recordDrag(const std::function<void()> &drag);
    void recordDrop(const std::function<void()> &drop);

private:
    void addItem(bool folder);
    void moveBy(int direction);
    bool askDelete(const QModelIndexList &selection) const;
    QMenu *customIconMenu();
    void setColumn(int column, const QString &value);

    QAbstractItemView *m_view = nullptr;
    QPointer<QMenu> m_menu;
    QPointer<QMenu> m_customIconMenu;
    QList<QPersistentModelIndex> m_menuIndexes;
};
