#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QMenu;

// The editor of a plot step's role in a story structure: a line edit with a menu of classic
// structures at its leading end.
class plotDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The structures, each a title and its entries (an empty entry is a separator).
    static QList<QPair<QString, QStringList>> structures();
    // The menu of structures; choosing an entry calls chosen with its text.
    static QMenu *structuresMenu(QWidget *parent, const std::function<void(const QString &)> &chosen);
};
