#pragma once

#include "ui/metadata/boundindexes.h"

#include <QCheckBox>

// The compile flag of one item or several: the effective state (unchecked under an excluded
// folder), partially checked when several items differ.
class chkOutlineCompile : public QCheckBox
{
    Q_OBJECT
public:
    explicit chkOutlineCompile(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    void setColumn(int column) { m_bound.setColumn(column); }
    void setCurrentModelIndex(const QModelIndex &index);
    void setCurrentModelIndexes(const QList<QModelIndex> &indexes);

protected:
    // A click on the partial state includes everything; then the box is two-state again.
    void nextCheckState() override;

private:
    void refresh();
    void write();

    BoundIndexes m_bound;
};
