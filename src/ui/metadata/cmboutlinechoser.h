#pragma once

#include "ui/metadata/boundindexes.h"

#include <QComboBox>

// A combo box bound to a column of one item or several: it lists choices, shows the bound
// value, and puts a "Various" entry first when several items differ. Choosing an entry writes
// it into every bound item; choosing "Various" writes nothing.
class cmbOutlineChoser : public QComboBox
{
    Q_OBJECT
public:
    explicit cmbOutlineChoser(int column, QWidget *parent = nullptr);

    void setColumn(int column) { m_bound.setColumn(column); }
    void setCurrentModelIndex(const QModelIndex &index);
    void setCurrentModelIndexes(const QList<QModelIndex> &indexes);
    bool showsVarious() const { return m_various; }

protected:
    void setOutlineModel(QAbstractItemModel *outline);
    // Adds the choices (no "Various").
    virtual void fillEntries() = 0;
    // The entry (without "Various") showing a bound value.
    virtual int entryFor(const QString &value) const = 0;
    // What choosing an entry (without "Various") writes.
    virtual QString valueFor(int entry) const = 0;
    void rebuild();
    // Makes an entry a header that cannot be chosen.
    void makeHeader(int entry);

private:
    void chosen(int index);

    BoundIndexes m_bound;
    bool m_various = false;
};
