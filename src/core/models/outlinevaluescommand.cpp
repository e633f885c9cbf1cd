/*
 * Records chosen columns of outline items before an edit and again after it, and lets undo and
 * redo write one snapshot or the other back through the model's setData. Both snapshots are keyed
 * by item ID and then by column, so an item is found again by its ID even if its index moved;
 * items no longer found are skipped on write. finish must run after the edit and before the
 * command is pushed: it takes the after snapshot, keeps only the cells that changed, and leaves
 * m_done set so that the push's first redo writes nothing.
 */
#include "core/models/outlinevaluescommand.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

outlineValuesCommand::outlineValuesCommand(outlineModel *model, const QStringList &ids,
                                           const QList<int> &columns, const QString &text)
    : QUndoCommand(text), m_model(model), m_ids(ids), m_columns(columns)
{
    // The before snapshot is taken here, so the command must be built before the edit runs.
    m_before = read();
}

outlineValuesCommand::Values outlineValuesCommand::read() const
{
    Values values;
    if (!m_model)
        return values;
    for (const QString &id : m_ids) {
        const outlineItem *item = m_model->getItemByID(id);
        if (!item)
            continue;
        QHash<int, QVariant> &cells = values[id];
        for (int column : m_columns)
            cells.insert(column, item->data(column));
    }
    return values;
}

void outlineValuesCommand::write(const Values &values) const
{
    if (!m_model)
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QModelIndex index = m_model->getIndexByID(it.key());
        if (!index.isValid())
            continue;
        for (auto cell = it.value().cbegin(); cell != it.value().cend(); ++cell)
            m_model->setData(index.siblingAtColumn(cell.key()), cell.value());
    }
}

bool outlineValuesCommand::finish()
{
    m_after = read();
    m_done = true;
    // Only what changed is written back.
    for (auto it = m_after.begin(); it != m_after.end();) {
        QHash<int, QVariant> &after = it.value();
        // operator[] inserts an empty entry for an ID that was not read at construction, so such
        // an item has nothing to restore on undo.
        QHash<int, QVariant> &before = m_before[it.key()];
        for (auto cell = after.begin(); cell != after.end();) {
            // Example: a name read as "A" both times is dropped from both snapshots; one that went
            // from "A" to "B" stays, with "A" kept for undo.
            if (before.value(cell.key()) == cell.value()) {
                before.remove(cell.key());
                cell = after.erase(cell);
            } else {
                ++cell;
            }
        }
        if (after.isEmpty()) {
            m_before.remove(it.key());
            it = m_after.erase(it);
        } else {
            ++it;
        }
    }
    return !m_after.isEmpty();
}

void outlineValuesCommand::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    write(m_after);
}

void outlineValuesCommand::undo()
{
    write(m_before);
}
