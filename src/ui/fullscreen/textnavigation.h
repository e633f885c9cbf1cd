#pragma once

class outlineItem;

// Moving between the texts of an outline in reading order, across folders, skipping folders.
namespace textnavigation {

// The text before the item, or null at the first text.
outlineItem *previousText(const outlineItem *item);
// The text after the item (inside it first, for a folder), or null after the last text.
outlineItem *nextText(const outlineItem *item);
// The item itself when it is a text, else its first text in depth-first order, or null.
outlineItem *firstText(outlineItem *item);

} // namespace textnavigation
