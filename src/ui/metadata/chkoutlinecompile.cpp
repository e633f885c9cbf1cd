/*
 * Binds a check box to the compile column of one or several outline items through BoundIndexes.
 * refresh recomputes the box from the model after every rebinding, model change and write; a click
 * writes the new state into every bound cell and refreshes again. The box is tristate only while
 * the bound items disagree.
 */
#include "ui/metadata/chkoutlinecompile.h"

#include "core/models/enums.h"

#include <QSignalBlocker>

chkOutlineCompile::chkOutlineCompile(QWidget *parent) : QCheckBox(parent)
{
    m_bound.setColumn(Enums::Outline::compile);
    connect(this, &QCheckBox::clicked, this, &chkOutlineCompile::write);
    refresh();
}

void chkOutlineCompile::setModel(QAbstractItemModel *model)
{
    m_bound.setModel(model, this, [this] { refresh(); });
}

void chkOutlineCompile::setCurrentModelIndex(const QModelIndex &index)
{
    m_bound.setSingle(index);
    refresh();
}

void chkOutlineCompile::setCurrentModelIndexes(const QList<QModelIndex> &indexes)
{
    m_bound.setMultiple(indexes);
    refresh();
}

// From partially checked or unchecked the next state is Checked; from Checked it is Unchecked, and
// the box returns to two states.
void chkOutlineCompile::nextCheckState()
{
    const Qt::CheckState next = checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    setTristate(false);
    setCheckState(next);
}

void chkOutlineCompile::refresh()
{
    // Blocking signals keeps the state changes made here from looking like the user's.
    const QSignalBlocker blocker(this);
    const QList<QVariant> states = m_bound.values(Qt::CheckStateRole);
    // No bound cells leave the box disabled and unchecked.
    if (states.isEmpty()) {
        setTristate(false);
        setCheckState(Qt::Unchecked);
        setEnabled(false);
        return;
    }
    setEnabled(true);
    if (!m_bound.allSame(Qt::CheckStateRole)) {
        setTristate(true);
        setCheckState(Qt::PartiallyChecked);
        return;
    }
    setTristate(false);
    // Only a stored value equal to Qt::Checked shows as checked.
    setCheckState(states.first().toInt() == Qt::Checked ? Qt::Checked : Qt::Unchecked);
}

void chkOutlineCompile::write()
{
    if (checkState() == Qt::PartiallyChecked)
        return;
    // Writes the state as an int under the check state role into every differing cell.
    m_bound.write(int(checkState()), Qt::CheckStateRole, Qt::CheckStateRole);
    refresh();
}
