/*
 * Paints one search result row in two steps. The style first draws the item's background,
 * selection and icon with the text blanked out. Then the title is drawn in the text colour and " -
 * " plus the path right after it in grey, both in white on a selected row.
 */
#include "ui/search/searchresultdelegate.h"

#include <QApplication>
#include <QPainter>

void searchResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString title = opt.text;
    opt.text.clear();
    // Without a view widget the application style paints the row.
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    const QRect text = opt.rect.adjusted(2, 1, 0, 0);
    painter->setFont(opt.font);
    painter->setPen(selected ? QColor(Qt::white) : opt.palette.color(QPalette::Text));
    QRect used;
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title, &used);
    painter->setPen(selected ? QColor(Qt::white) : QColor(Qt::gray));
    // The path starts one pixel right of where the title actually ended (used is the rectangle
    // drawText filled), so it follows the title whatever its length.
    const QRect rest(used.right() + 1, text.top(), text.right() - used.right(), text.height());
    painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QStringLiteral(" - ") + index.data(PathRole).toString());
    painter->restore();
}
