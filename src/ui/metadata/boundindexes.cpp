/*
 * Keeps the cells a metadata editor is bound to and tells it when one of them changes. setModel
 * connects to the model's dataChanged and calls the editor's callback once per change that reaches
 * a bound cell; setSingle and setMultiple choose the rows, each moved to the configured column,
 * and are kept as persistent indexes so they follow row moves. write skips cells that already hold
 * the value and sets m_writing meanwhile, so the editor's own writes do not call it back.
 */
#include "ui/metadata/boundindexes.h"
#include "ui/common/changedcells.h"

#include <QAbstractItemModel>

// Disconnects any previous model and forgets its cells; a null model leaves the object
// unconnected. The connection ends with context.
void BoundIndexes::setModel(QAbstractItemModel *model, QObject *context, std::function<void()> changed)
{
    QObject::disconnect(m_connection);
    m_model = model;
    m_items.clear();
    if (!model)
        return;
    m_connection = QObject::connect(
        model, &QAbstractItemModel::dataChanged, context,
        [this, changed](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            if (m_writing)
                return;
            // Only a change of a bound cell itself: a text's words are written back at every
            // space, and its other columns (and rows of other folders) say nothing new here.
            for (const QPersistentModelIndex &item : std::as_const(m_items)) {
                if (changeReachesCell(topLeft, bottomRight, item)) {
                    // Called at most once per dataChanged, however many bound cells it covers.
                    changed();
                    return;
                }
            }
        });
}

// Indexes of another model are ignored. Example: row 3, column 0 with column 5 set is kept as row
// 3, column 5.
void BoundIndexes::setSingle(const QModelIndex &index)
{
    m_multiple = false;
    m_items.clear();
    if (index.isValid() && index.model() == m_model)
        m_items.append(index.siblingAtColumn(m_column));
}

void BoundIndexes::setMultiple(const QList<QModelIndex> &indexes)
{
    m_multiple = true;
    m_items.clear();
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && index.model() == m_model)
            m_items.append(index.siblingAtColumn(m_column));
    }
}

void BoundIndexes::clear()
{
    m_multiple = false;
    m_items.clear();
}

QList<QModelIndex> BoundIndexes::indexes() const
{
    QList<QModelIndex> result;
    for (const QPersistentModelIndex &item : m_items) {
        // A persistent index becomes invalid when its row is removed, so removed rows drop out
        // here.
        if (item.isValid())
            result.append(item);
    }
    return result;
}

QList<QVariant> BoundIndexes::values(int role) const
{
    QList<QVariant> result;
    for (const QModelIndex &index : indexes())
        result.append(index.data(role));
    return result;
}

// Compares string forms, so values of different types that print the same count as equal; no cells
// or one cell give true.
bool BoundIndexes::allSame(int role) const
{
    const QList<QVariant> all = values(role);
    for (const QVariant &value : all) {
        if (value.toString() != all.first().toString())
            return false;
    }
    return true;
}

// Cells already holding value under compareRole are skipped, so an unchanged cell emits no
// dataChanged.
void BoundIndexes::write(const QVariant &value, int role, int compareRole)
{
    if (!m_model)
        return;
    m_writing = true;
    // Indexes are collected first: a write may move rows (a sorted view) but not our cells.
    for (const QModelIndex &index : indexes()) {
        if (index.data(compareRole).toString() != value.toString())
            m_model->setData(index, value, role);
    }
    m_writing = false;
}
