#include "ui/mainwindow/layouttaborder.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyleHints>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using Place = std::tuple<int, int, int>; // part of the window, then top and left of a dock

Place placeOf(QMainWindow *window, QWidget *widget)
{
    QWidget *part = widget;
    while (part->parentWidget() && part->parentWidget() != window)
        part = part->parentWidget();
    if (part == window->centralWidget())
        return {3, 0, 0};
    if (auto *dock = qobject_cast<QDockWidget *>(part)) {
        const int rank = [&] {
            switch (window->dockWidgetArea(dock)) {
            case Qt::LeftDockWidgetArea: return 1;
            case Qt::TopDockWidgetArea: return 2;
            case Qt::BottomDockWidgetArea: return 4;
            default: return 5;
            }
        }();
        return {rank, dock->y(), dock->x()};
    }
    if (qobject_cast<QStatusBar *>(part))
        return {6, 0, 0};
    return {0, 0, 0}; // menu bar and tool bars
}

bool takesTab(QMainWindow *window, QWidget *widget)
{
    // Qt's rule: every control, or only text fields and lists where the platform says so.
    const Qt::FocusPolicy wanted = QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls
        ? Qt::TabFocus
        : Qt::StrongFocus;
    // A widget handing its focus to another is reached through that one, which is in the chain.
    return (widget->focusPolicy() & wanted) == wanted && !widget->focusProxy() && widget->window() == window
        && widget->isEnabled() && widget->isVisibleTo(window);
}

} // namespace

QWidget *nextInLayoutOrder(QMainWindow *window, bool next)
{
    QWidget *focus = window->focusWidget();
    if (!focus || focus->window() != window)
        return nullptr;
    std::vector<std::pair<Place, QWidget *>> order;
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window; widget = widget->nextInFocusChain())
        if (widget == focus || takesTab(window, widget))
            order.emplace_back(placeOf(window, widget), widget);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    const auto at = std::find_if(order.begin(), order.end(), [focus](const auto &entry) { return entry.second == focus; });
    if (at == order.end() || order.size() < 2)
        return nullptr;
    const auto size = std::ptrdiff_t(order.size());
    const std::ptrdiff_t index = ((at - order.begin()) + (next ? 1 : -1) + size) % size;
    return order[std::size_t(index)].second;
}
