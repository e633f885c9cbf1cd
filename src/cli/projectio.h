#pragma once

#include <QString>

class Project;
struct ProjectLoadResult;
struct ProjectSaveResult;

// Opening and saving a project the way every command of pellucidan-cli does it
// (projectcommands.cpp).

// The commands report problems themselves, one line each; the storage's log lines stay quiet.
void quietLogging();
// Settings reset, then the storage reads the project; false (with the reason printed) when it
// cannot be opened.
bool openProject(Project &project, const QString &path, ProjectLoadResult &result);
void reportLoadErrors(const ProjectLoadResult &result);
// 0 when the save succeeded; otherwise prints why and returns 1.
int reportSave(const ProjectSaveResult &saved, const QString &path);
