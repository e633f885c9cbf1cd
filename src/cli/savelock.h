#pragma once

#include <QString>

class ProjectLock;

// Before a command writes into a project: refuses (one line on stderr, status 1) when a live
// program holds the project's lock, unless `force`; otherwise holds the lock in `lock` for the
// command's duration (a stale lock is taken over). Returns 0 when the save may go ahead.
int lockProjectForSave(ProjectLock &lock, const QString &markerPath, bool force);
