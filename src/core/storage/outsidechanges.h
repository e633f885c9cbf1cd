#pragma once

#include <QString>
#include <QStringList>

class Project;

// Helpers for the answers to "a file of the project was changed by another program".

// Puts the disk version of each changed outline item file (member paths) into its item, found by
// the ID the file holds. Returns the paths that could not be taken in item by item (files of
// other kinds, unreadable or damaged files, items no longer in the outline).
QStringList reloadOutlineItemsFromDisk(Project &project, const QString &folder, const QStringList &memberPaths);

// A free name beside `fullPath` for a copy of our version, that no reader takes for a member:
// "0-Scene.md.ours.txt", "…ours-2.txt", or ".md" where ".txt" would be a member.
QString copyBesideName(const QString &fullPath);

// Member paths (as the project's save cache knows them) whose files another program changed
// since they were read or written.
QStringList changedMembersOnDisk(Project &project, const QString &folder);

// Of `paths`, the outline item files whose items hold what was last read or written: nothing
// of the writer's would be lost by taking in the version on disk.
QStringList membersWithoutUnsavedEdits(Project &project, const QStringList &paths);

// Takes in the version on disk of the outline item files and records it as read; returns the
// paths taken in.
QStringList takeInOutlineItems(Project &project, const QString &folder, const QStringList &paths);
