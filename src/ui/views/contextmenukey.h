#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;
class QMenu;
class QPoint;

// Opens an outline view's context menu from the keyboard (the Menu key or Shift+F10) at the
// current item, so every command of the menu is within reach without a mouse.
class ContextMenuKey : public QObject
{
    Q_OBJECT
public:
    // makeMenu builds the menu for a point of the view's viewport, as a right click there would.
    ContextMenuKey(QAbstractItemView *view, std::function<QMenu *(const QPoint &)> makeMenu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_view;
    std::function<QMenu *(const QPoint &)> m_makeMenu;
};
