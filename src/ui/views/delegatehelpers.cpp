/*
 * Two helpers for outline delegates: one draws the style's down-arrow primitive over the last 18
 * pixels of a cell, the other defers a combo editor's popup to the event loop.
 */
#include "ui/views/delegatehelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTimer>

namespace delegateHelpers {

void drawDownArrow(QPainter *painter, const QStyleOptionViewItem &option)
{
    QStyleOption arrow;
    arrow.rect = QRect(option.rect.right() - 18, option.rect.top(), 18, option.rect.height());
    arrow.state = option.state;
    arrow.palette = option.palette;
    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

void popUpWhenShown(QComboBox *combo)
{
    // A zero-delay timer runs after the view has shown the editor; it is dropped with the combo,
    // and a hidden combo stays closed.
    QTimer::singleShot(0, combo, [combo] {
        if (combo->isVisible())
            combo->showPopup();
    });
}

} // namespace delegateHelpers
