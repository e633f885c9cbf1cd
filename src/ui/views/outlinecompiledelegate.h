#pragma once

#include <QStyledItemDelegate>

// A compile cell: only the check box, no text.
class outlineCompileDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
