#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QStandardItemModel;

// A cell naming a row of a project list (labels, statuses) by its number: the row's text (and
// icon), edited with a combo box of the whole list.
class outlineListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Style
    {
        bool icons = false;       // show the rows' icons (the labels' colours)
        bool emptyIsNone = false; // an empty cell shows the "none" row
    };

    outlineListDelegate(QStandardItemModel *list, Style style, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    // Fills the option from the list row the cell names; false when the cell names none.
    bool rowOption(QStyleOptionViewItem &option, const QModelIndex &index) const;

    QPointer<QStandardItemModel> m_list;
    Style m_style;
};
