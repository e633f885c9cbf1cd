#pragma once

#include <QStyledItemDelegate>

// Paints a search result as its title followed by " - " and its path in grey.
class searchResultDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The joined path of an entry.
    static constexpr int PathRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
