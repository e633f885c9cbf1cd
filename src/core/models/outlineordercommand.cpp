/*
 * Undo step for reordering siblings: the constructor stores each listed folder's child IDs, finish
 * stores them again after the edit, and undo or redo moves the current children into one of those
 * orders with moveRows.
 */
#include "core/models/outlineordercommand.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

outlineOrderCommand::outlineOrderCommand(outlineModel *model, const QStringList &parentIDs,
                                         const QString &text)
    : QUndoCommand(text), m_model(model), m_parentIDs(parentIDs)
{
    // Each folder is then read only once.
    m_parentIDs.removeDuplicates();
    m_before = read();
}

outlineOrderCommand::Orders outlineOrderCommand::read() const
{
    Orders orders;
    if (!m_model)
        return orders;
    for (const QString &id : m_parentIDs) {
        const outlineItem *parent = m_model->getItemByID(id);
        if (!parent)
            continue;
        QStringList children;
        for (const outlineItem *child : parent->children())
            children.append(child->ID());
        orders.insert(id, children);
    }
    return orders;
}

void outlineOrderCommand::apply(const Orders &orders) const
{
    if (!m_model)
        return;
    for (auto it = orders.cbegin(); it != orders.cend(); ++it) {
        const outlineItem *parent = m_model->getItemByID(it.key());
        if (!parent)
            continue;
        const QModelIndex parentIndex = m_model->indexFromItem(parent);
        // Children unknown to the record (added since) stay behind the known ones in order.
        int target = 0;
        for (const QString &id : it.value()) {
            int found = -1;
            // The search starts at target so placed rows stay fixed: with record [A,B,C] and
            // children [C,X,A,B], A moves from 2 to 0, B from 3 to 1, and C already sits at 2,
            // giving [A,B,C,X].
            for (int row = target; row < parent->childCount(); ++row) {
                if (parent->child(row)->ID() == id) {
                    found = row;
                    break;
                }
            }
            // An ID no longer under this folder is skipped without advancing target.
            if (found < 0)
                continue;
            if (found != target)
                m_model->moveRows(parentIndex, found, 1, parentIndex, target);
            ++target;
        }
    }
}

bool outlineOrderCommand::finish()
{
    m_after = read();
    m_done = true;
    return m_after != m_before;
}

void outlineOrderCommand::redo()
{
    // The first redo follows the edit itself, so the tree already holds m_after.
    if (m_done) {
        m_done = false;
        return;
    }
    apply(m_after);
}

void outlineOrderCommand::undo()
{
    apply(m_before);
}
