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
