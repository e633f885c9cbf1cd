#pragma once

#include <QStyledItemDelegate>

// Paints a planned replacement on one line: the text before, the match struck through, the
// replacement in bold, the text after; the match stays in view however narrow the column.
class ReplacePreviewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
