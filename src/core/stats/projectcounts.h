#pragma once

#include <QHash>
#include <QList>
#include <QString>

class outlineItem;

// Words, characters, texts and folders of a part of the outline.
struct OutlineCounts
{
    QString title; // of the top-level item these counts belong to (empty for the whole project)
    int words = 0;
    int characters = 0;
    int texts = 0;
    int folders = 0;
};

struct ProjectCounts
{
    OutlineCounts whole;
    QList<OutlineCounts> topLevel; // one per item at the top of the outline, in outline order
};

namespace projectCounts {

// Counts below `root` (the root itself is not counted as a folder).
ProjectCounts count(const outlineItem *root);

// The words of every item that is not a folder, by ID.
QHash<QString, int> wordsPerText(const outlineItem *root);

} // namespace projectCounts
