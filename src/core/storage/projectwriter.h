#pragma once

#include "core/storage/folderstore.h"

#include <QSet>

class Character;
class Project;
class outlineItem;

// Everything a version 1 save writes: the members in their order and the renames to carry out
// first. Building it changes nothing; applyLastPaths records the new last paths once the save
// has been carried out.
struct ProjectContent
{
    QList<ProjectMember> members;
    QList<MemberRename> renames;
    // Members that could not be produced (their old files must stay), with the reasons.
    QSet<QString> failedMembers;
    QStringList errors;

    QList<QPair<outlineItem *, QString>> itemPaths;
    QList<QPair<Character *, QString>> characterPaths;
};

ProjectContent buildProjectContent(Project &project);
void applyLastPaths(const ProjectContent &content);

// The text of one outline item's file (folder.txt for a folder).
QString outlineToMMD(const outlineItem *item);
