/*
 * Walks an outline tree in depth-first reading order to find neighbouring texts, entering folders
 * and passing over any folder that holds no text. previousText and nextText step from item to item
 * at the sibling level and climb to an ancestor when a branch runs out. Each candidate goes to
 * lastText or firstText, which search it depth first from its end or its start.
 */
#include "ui/fullscreen/textnavigation.h"

#include "core/models/outlineitem.h"

namespace textnavigation {
namespace {

outlineItem *childOf(const outlineItem *item, int row)
{
    // Assumes every child in the tree is an outlineItem.
    return static_cast<outlineItem *>(item->child(row));
}

// The previous sibling, or that of the nearest ancestor that has one.
outlineItem *previousItem(const outlineItem *item)
{
    for (const outlineItem *walk = item; walk; walk = walk->parent()) {
        const outlineItem *parent = walk->parent();
        if (!parent)
            return nullptr;
        // A row above zero means there is a sibling before this one. Otherwise the loop climbs,
        // and it returns null once it reaches the item with no parent.
        if (walk->row() > 0)
            return childOf(parent, walk->row() - 1);
    }
    return nullptr;
}

// The next sibling, or that of the nearest ancestor that has one.
outlineItem *nextItem(const outlineItem *item)
{
    for (const outlineItem *walk = item; walk; walk = walk->parent()) {
        const outlineItem *parent = walk->parent();
        if (!parent)
            return nullptr;
        // The sibling test is done against the parent's child count; a last child makes the walk
        // climb a level.
        if (walk->row() + 1 < parent->childCount())
            return childOf(parent, walk->row() + 1);
    }
    return nullptr;
}

outlineItem *lastText(outlineItem *item)
{
    if (item->isText())
        return item;
    // Scans children from last to first, so the deepest last text of the subtree wins.
    for (int row = item->childCount() - 1; row >= 0; --row) {
        if (outlineItem *found = lastText(childOf(item, row)))
            return found;
    }
    return nullptr;
}

} // namespace

outlineItem *firstText(outlineItem *item)
{
    if (item->isText())
        return item;
    for (int row = 0; row < item->childCount(); ++row) {
        if (outlineItem *found = firstText(childOf(item, row)))
            return found;
    }
    return nullptr;
}

outlineItem *previousText(const outlineItem *item)
{
    for (outlineItem *candidate = previousItem(item); candidate; candidate = previousItem(candidate)) {
        if (outlineItem *found = lastText(candidate))
            return found;
    }
    return nullptr;
}

outlineItem *nextText(const outlineItem *item)
{
    // A folder with children is entered through its first child, while a text or an empty folder
    // moves on to the next item along the tree. Every candidate is then searched for its first
    // text.
    outlineItem *candidate = item->isFolder() && item->childCount() > 0 ? childOf(item, 0)
                                                                        : nextItem(item);
    for (; candidate; candidate = nextItem(candidate)) {
        if (outlineItem *found = firstText(candidate))
            return found;
    }
    return nullptr;
}

} // namespace textnavigation
