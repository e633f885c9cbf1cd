#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class characterModel;

// A POV cell: the character's name and colour, edited with a combo box of the characters
// grouped by importance. Also shows the characters of a plot.
class outlineCharacterDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit outlineCharacterDelegate(characterModel *characters, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    // The option showing the character's name cell (text and icon), false without a character.
    bool characterOption(QStyleOptionViewItem &option, const QModelIndex &index) const;

    QPointer<characterModel> m_characters;
};
