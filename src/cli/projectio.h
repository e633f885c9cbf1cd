#pragma once

#include <QString>

#include <optional>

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

// An argument no option of the command matched: the one project path. Holds the usage status
// when the argument cannot be taken (an unknown option, a second path).
std::optional<int> takeProjectPath(const QString &argument, QString &path);
// Holds the status when COMMAND was given no path or the path names no file.
std::optional<int> requireProjectFile(const QString &command, const QString &path);
