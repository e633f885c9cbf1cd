/*
 * Paints the change column of the replace preview as four runs laid left to right: the text before
 * the match, the match struck through in red, the replacement in bold green after one space, and
 * the text after. Cells in any other column get the default painting. Breaks, tabs and line or
 * paragraph separators become spaces first, so each row stays one line. The leading text gets only
 * the room left once the match and replacement fit, but never less than a third of the cell, and
 * the trailing text takes whatever width remains.
 */
#include "ui/search/replacepreviewdelegate.h"

#include "core/search/replacepreviewmodel.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

// A line's breaks and tabs would be drawn as boxes or jumps; one space stands for each.
QString oneLine(QString text)
{
    // Characters are swapped in place one for one, so the length never changes and the widths
    // measured later match what is drawn.
    for (QChar &c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u' ';
    }
    return text;
}

} // namespace

void ReplacePreviewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (index.column() != ReplacePreviewModel::ChangeColumn) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text is cleared so the style draws only the background, selection and focus, and the
    // runs below are painted over it.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QString before = oneLine(index.data(ReplacePreviewModel::BeforeRole).toString());
    const QString match = oneLine(index.data(ReplacePreviewModel::MatchRole).toString());
    const QString replacement = oneLine(index.data(ReplacePreviewModel::ReplacementRole).toString());
    const QString after = oneLine(index.data(ReplacePreviewModel::AfterRole).toString());

    // Fonts and pens change run by run; the saved state is restored at the end so the view's later
    // painting is unaffected.
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    // Selected rows draw every run in the highlighted text colour; the fixed red and green are
    // used only on unselected rows.
    const QColor text = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QFont struck = opt.font;
    struck.setStrikeOut(true);
    QFont bold = opt.font;
    bold.setBold(true);
    const QFontMetrics normal(opt.font);
    const QFontMetrics boldMetrics(bold);
    const QFontMetrics struckMetrics(struck);

    // A 4 px inset on each side keeps the runs off the cell edges.
    QRect area = opt.rect.adjusted(4, 0, -4, 0);
    const int matchWidth = struckMetrics.horizontalAdvance(match);
    // The replacement is drawn with a leading space, so its width includes one.
    const int replacementWidth = boldMetrics.horizontalAdvance(replacement) + normal.horizontalAdvance(u' ');
    // The text before gets at most a third of the room, so the change itself shows.
    const int beforeRoom = std::max(0, std::min(normal.horizontalAdvance(before),
                                                std::max(area.width() / 3, area.width() - matchWidth - replacementWidth)));
    // For example, in a 300 px area with a 60 px match and an 80 px replacement, the before text
    // gets min(its width, max(100, 160)) = 160 px; in a 150 px area it still gets a third, 50 px.
    int x = area.left();
    const auto draw = [&](const QString &piece, const QFont &font, const QColor &color, int width) {
        // A run with no width, or starting at or past the right edge, draws nothing and leaves x
        // where it is.
        if (width <= 0 || x >= area.right())
            return;
        painter->setFont(font);
        painter->setPen(color);
        // The box is clipped to the right edge so a run never paints past the cell, yet x still
        // advances by the full width.
        const QRect box(x, area.top(), std::min(width, area.right() - x), area.height());
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
        x += width;
    };
    // Eliding on the left keeps the end of the before text, the part next to the match.
    draw(normal.elidedText(before, Qt::ElideLeft, beforeRoom), opt.font, text, beforeRoom);
    draw(match, struck, selected ? text : QColor(180, 40, 40), matchWidth);
    draw(QStringLiteral(" ") + replacement, bold, selected ? text : QColor(20, 120, 40), replacementWidth);
    // When the earlier runs reached or passed the right edge this is zero or less, and the after
    // text is skipped.
    const int afterRoom = area.right() - x;
    if (afterRoom > 0)
        draw(normal.elidedText(after, Qt::ElideRight, afterRoom), opt.font, text, afterRoom);
    painter->restore();
}
