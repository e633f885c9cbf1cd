#pragma once

#include <QStyledItemDelegate>

// Paints an outline item's title in the tree ("Tree" view settings) or the outline table
// ("Outline" view settings): background, icon and text coloured by the item, and in the tree
// the extra information after the title.
class outlineTitleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    outlineTitleDelegate(const QString &viewKey, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text drawn after a title in the tree, empty for none (also used by tests).
    static QString extraInfo(const QModelIndex &index, const QString &folderSetting, const QString &textSetting);

private:
    QString m_viewKey;
};
