/*
 * Draws a compile cell with only its check box by clearing the text before painting.
 */
#include "ui/views/outlinecompiledelegate.h"

void outlineCompileDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text.clear();
    option->features &= ~QStyleOptionViewItem::HasDisplay;
}
