/*
 * Undo step for structural edits that swaps two sets of whole subtrees. The constructor records
 * every folder's child list and the chosen items as Places (parent, row, XML); finish compares the
 * child lists to find the items the edit added or moved and records them as m_after. Undo and redo
 * each capture what stands under the IDs about to be replaced, rebuild the recorded subtrees from
 * XML beside their neighbours, remove the current ones, and keep the fresh capture for the
 * opposite step.
 */
#include "core/models/outlinesnapshotcommand.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"

#include <QLoggingCategory>
#include <QMap>
#include <QSet>

#include <algorithm>

Q_LOGGING_CATEGORY(lcOutlineSnapshot, "pellucidan.models.outlinesnapshotcommand")

namespace {

// True when item or any of its ancestors is in the list; a null item gives false.
bool isInside(const abstractItem *item, const QList<outlineItem *> &ancestors)
{
    for (const abstractItem *walk = item; walk; walk = walk->parent()) {
        for (const outlineItem *ancestor : ancestors) {
            if (static_cast<const abstractItem *>(ancestor) == walk)
                return true;
        }
    }
    return false;
}

} // namespace

outlineSnapshotCommand::outlineSnapshotCommand(outlineModel *model, const QStringList &ids,
                                               const QString &text)
    : QUndoCommand(text), m_model(model)
{
    if (!model)
        return;
    m_structureBefore = structure();
    m_before = capture(ids);
}

outlineSnapshotCommand::Structure outlineSnapshotCommand::structure() const
{
    Structure result;
    // Depth first over the whole tree; leaves get no entry, so a folder emptied or filled shows up
    // as a missing or new key.
    std::vector<const abstractItem *> stack{m_model->rootItem()};
    while (!stack.empty()) {
        const abstractItem *item = stack.back();
        stack.pop_back();
        if (item->childCount() == 0)
            continue;
        QStringList children;
        children.reserve(item->childCount());
        for (int i = 0; i < item->childCount(); ++i) {
            children.append(item->child(i)->ID());
            stack.push_back(item->child(i));
        }
        result.insert(item->ID(), children);
    }
    return result;
}

QList<outlineSnapshotCommand::Place> outlineSnapshotCommand::capture(const QStringList &ids) const
{
    QList<outlineItem *> items;
    for (const QString &id : ids) {
        outlineItem *item = m_model ? m_model->getItemByID(id) : nullptr;
        // The root and parentless items have no place to be restored into, and a repeated ID would
        // be recorded twice.
        if (item && item != m_model->rootItem() && item->parent() && !items.contains(item))
            items.append(item);
    }
    QList<Place> places;
    for (outlineItem *item : std::as_const(items)) {
        // An item inside another of the set travels in that one's subtree.
        QList<outlineItem *> others = items;
        others.removeOne(item);
        if (isInside(item->parent(), others))
            continue;
        places.append({item->ID(), item->parent()->ID(), item->row(), item->toXML()});
    }
    // Sorting by parent ID, then row, lets two captures of the same state compare equal in finish.
    std::sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        return a.parentID != b.parentID ? a.parentID < b.parentID : a.row < b.row;
    });
    return places;
}

QStringList outlineSnapshotCommand::idsOf(const QList<Place> &places)
{
    QStringList ids;
    for (const Place &place : places)
        ids.append(place.id);
    return ids;
}

bool outlineSnapshotCommand::finish()
{
    if (!m_model)
        return false;
    const Structure after = structure();
    const QStringList beforeIDs = idsOf(m_before);
    QSet<QString> parents;
    // Folders without children have no entry: one that existed and got children changed too.
    QSet<QString> existed{m_model->rootItem()->ID()};
    for (const QStringList &children : std::as_const(m_structureBefore))
        existed.unite(QSet<QString>(children.cbegin(), children.cend()));
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto before = m_structureBefore.constFind(it.key());
        // A new key counts only if its folder existed before; a folder the edit created travels
        // whole inside its own subtree XML.
        if (before == m_structureBefore.cend() ? existed.contains(it.key()) : *before != it.value())
            parents.insert(it.key());
    }
    // A parent that lost its last child no longer has an entry.
    for (auto it = m_structureBefore.cbegin(); it != m_structureBefore.cend(); ++it) {
        if (!after.contains(it.key()))
            parents.insert(it.key());
    }
    for (const Place &place : std::as_const(m_before))
        parents.insert(place.parentID);

    QStringList afterIDs;
    for (const QString &parent : std::as_const(parents)) {
        const QStringList children = after.value(parent);
        const QStringList oldChildren = m_structureBefore.value(parent);
        const QSet<QString> known(oldChildren.cbegin(), oldChildren.cend());
        for (const QString &child : children) {
            // The recorded items and children new to the folder are kept. Deleting B from P
            // [A,B,C] leaves [A,C]: A and C are known and not recorded, so m_after is empty and
            // undo only reinserts B; pasting N into P [A] gives [A,N] and m_after holds N alone.
            if (beforeIDs.contains(child) || !known.contains(child))
                afterIDs.append(child);
        }
    }
    m_after = capture(afterIDs);
    // The structure is needed only to work out m_after; undo and redo work from the Places alone.
    m_structureBefore.clear();
    m_done = true;
    return m_after != m_before;
}

void outlineSnapshotCommand::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    // What stands now is what the next undo gives back, edits made since included.
    const QList<Place> now = capture(idsOf(m_before));
    // Undo left the m_before items in the tree, so their IDs name what restore takes away.
    restore(idsOf(m_before), m_after);
    m_before = now;
}

void outlineSnapshotCommand::undo()
{
    // The m_after items are in the tree now; they are captured before leaving so a later redo
    // rebuilds them as they stand.
    const QList<Place> now = capture(idsOf(m_after));
    restore(idsOf(m_after), m_before);
    m_after = now;
}

void outlineSnapshotCommand::restore(const QStringList &currentIDs, const QList<Place> &places)
{
    outlineModel *model = m_model;
    if (!model)
        return;
    QList<outlineItem *> old;
    for (const QString &id : currentIDs) {
        outlineItem *item = model->getItemByID(id);
        if (item && item != model->rootItem() && !old.contains(item))
            old.append(item);
    }

    QMap<QString, QList<const Place *>> byParent;
    for (const Place &place : places)
        byParent[place.parentID].append(&place);

    // The recorded items go in first, right after their neighbours, and the current ones
    // leave after: a view or editor showing an item finds it again by its ID.
    for (auto it = byParent.begin(); it != byParent.end(); ++it) {
        outlineItem *parent = model->getItemByID(it.key());
        // A folder that is missing, or about to leave with the old items, cannot take the recorded
        // ones.
        if (!parent || isInside(parent, old)) {
            qCWarning(lcOutlineSnapshot).noquote()
                << QStringLiteral("Cannot restore %1 item(s): their folder %2 is gone.")
                       .arg(it.value().size())
                       .arg(it.key());
            continue;
        }
        QList<const Place *> group = it.value();
        std::sort(group.begin(), group.end(), [](const Place *a, const Place *b) { return a->row < b->row; });
        struct Entry {
            outlineItem *item = nullptr;
            const Place *place = nullptr;
        };
        std::vector<Entry> order;
        // order starts as the children that stay; recorded items are then inserted at their rows
        // in ascending order, so staying [A,C] with B recorded at row 1 becomes [A,B,C]. Rows past
        // the end clamp to the end, negative ones to 0.
        for (outlineItem *child : parent->children()) {
            if (!old.contains(child))
                order.push_back({child, nullptr});
        }
        for (const Place *place : std::as_const(group)) {
            const auto at = std::min<size_t>(size_t(std::max(place->row, 0)), order.size());
            order.insert(order.begin() + qsizetype(at), Entry{nullptr, place});
        }
        const QModelIndex parentIndex = model->indexFromItem(parent);
        outlineItem *previous = nullptr;
        for (const Entry &entry : order) {
            if (entry.item) {
                previous = entry.item;
                continue;
            }
            XmlReadResult result;
            std::unique_ptr<outlineItem> item = outlineItem::fromXML(entry.place->xml, &result);
            if (!item) {
                qCWarning(lcOutlineSnapshot).noquote()
                    << QStringLiteral("Cannot restore item %1: %2").arg(entry.place->id, result.error);
                continue;
            }
            // The row comes from the previous entry's current row, because old items still sit
            // among the children until the end of restore.
            const int row = previous ? previous->row() + 1 : 0;
            // On a failed insert previous stays, so the next item goes where this one would have.
            if (outlineItem *inserted = model->insertItem(std::move(item), row, parentIndex))
                previous = inserted;
        }
    }

    QModelIndexList indexes;
    for (const outlineItem *item : std::as_const(old))
        indexes.append(model->indexFromItem(item));
    model->removeIndexes(indexes);
}
