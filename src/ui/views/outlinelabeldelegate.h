#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class QStandardItemModel;

// A label cell: the label's colour and text, edited with a combo box of all labels.
class outlineLabelDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit outlineLabelDelegate(QStandardItemModel *list, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    // Fills the option from the list row the cell names; false when the cell names none.
    bool rowOption(QStyleOptionViewItem &option, const QModelIndex &index) const;

    QPointer<QStandardItemModel> m_list;
};
