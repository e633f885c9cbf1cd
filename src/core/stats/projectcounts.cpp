/*
 * Counts the outline for the statistics. count takes words and characters from the root and from
 * each top-level item, then walks their subtrees to count texts and folders. wordsPerText maps
 * each non-folder item below the root to its word count by ID, and both give empty results for a
 * null root.
 */
#include "core/stats/projectcounts.h"

#include "core/models/outlineitem.h"

namespace projectCounts {

namespace {

// Walks with an explicit stack: a deep outline read from a file must not exhaust the stack.
void addBelow(const outlineItem *top, OutlineCounts &counts, bool countTop)
{
    QList<const outlineItem *> pending{top};
    while (!pending.isEmpty()) {
        const outlineItem *item = pending.takeLast();
        // The starting item is counted only when asked; count leaves out the root but includes
        // each top-level item.
        if (item != top || countTop) {
            if (item->isFolder())
                ++counts.folders;
            else
                ++counts.texts;
        }
        for (const outlineItem *child : item->children())
            pending.append(child);
    }
}

} // namespace

ProjectCounts count(const outlineItem *root)
{
    ProjectCounts result;
    if (!root)
        return result;
    result.whole.words = root->wordCount();
    result.whole.characters = root->charCount();
    addBelow(root, result.whole, false);
    for (const outlineItem *child : root->children()) {
        OutlineCounts counts;
        counts.title = child->title();
        counts.words = child->wordCount();
        counts.characters = child->charCount();
        addBelow(child, counts, true);
        result.topLevel.append(counts);
    }
    return result;
}

QHash<QString, int> wordsPerText(const outlineItem *root)
{
    QHash<QString, int> words;
    if (!root)
        return words;
    QList<const outlineItem *> pending{root};
    while (!pending.isEmpty()) {
        const outlineItem *item = pending.takeLast();
        // An ID seen twice keeps the count of the item taken later.
        if (item != root && !item->isFolder())
            words.insert(item->ID(), item->wordCount());
        for (const outlineItem *child : item->children())
            pending.append(child);
    }
    return words;
}

} // namespace projectCounts
