#pragma once

#include "ui/metadata/boundindexes.h"

#include <QLineEdit>

// A one-line field bound to a column of one item or of several ("Various" when they differ);
// every edit by the user is written at once.
class lineEditView : public QLineEdit
{
    Q_OBJECT
public:
    explicit lineEditView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    void setColumn(int column) { m_bound.setColumn(column); }
    // An invalid index leaves the field as it was, bound to nothing.
    void setCurrentModelIndex(const QModelIndex &index);
    void setCurrentModelIndexes(const QList<QModelIndex> &indexes);
    // Bound to nothing and empty.
    void unbind();
    QList<QModelIndex> boundIndexes() const { return m_bound.indexes(); }

private:
    void refresh();
    void edited(const QString &text);
    void restorePlaceholder();

    BoundIndexes m_bound;
    QString m_placeholder;
    bool m_showsVarious = false;
};
