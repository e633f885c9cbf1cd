/*
 * Opens a view's context menu from the keyboard: an event filter on the view catches Menu or
 * Shift+F10 and asks makeMenu for the menu at the current item.
 */
#include "ui/views/contextmenukey.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMenu>

ContextMenuKey::ContextMenuKey(QAbstractItemView *view, std::function<QMenu *(const QPoint &)> makeMenu)
    : QObject(view), m_view(view), m_makeMenu(std::move(makeMenu))
{
    view->installEventFilter(this);
}

bool ContextMenuKey::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool menuKey = key->key() == Qt::Key_Menu
        || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (!menuKey)
        return QObject::eventFilter(watched, event);
    // Over the current item, or the view's top left when there is none.
    const QModelIndex current = m_view->currentIndex();
    const QRect item = current.isValid() ? m_view->visualRect(current) : QRect();
    // A current item scrolled out of the viewport would place the menu outside the view, so (4, 4)
    // is used instead.
    const QPoint at = item.isValid() && m_view->viewport()->rect().intersects(item) ? item.center() : QPoint(4, 4);
    if (QMenu *menu = m_makeMenu(at)) {
        menu->popup(m_view->viewport()->mapToGlobal(at));
        menu->setActiveAction(menu->actions().value(0));
    }
    // The key is consumed even when makeMenu returns no menu.
    return true;
}
