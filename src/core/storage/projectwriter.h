#pragma once

#include "core/storage/folderstore.h"

class Project;
class outlineItem;

// Everything a version 1 save writes: the members in their order and the renames to carry out
// first. Building it records every character's and outline item's new last path.
struct ProjectContent
{
    QList<ProjectMember> members;
    QList<MemberRename> renames;
};

ProjectContent buildProjectContent(Project &project);

// The text of one outline item's file (folder.txt for a folder).
QString outlineToMMD(const outlineItem *item);
