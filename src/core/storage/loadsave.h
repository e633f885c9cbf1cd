#pragma once

#include <QString>
#include <QStringList>

class Project;

// What opening a project found. `opened` false means nothing usable could be read (the marker
// or its container is damaged); the models may then hold nothing and must not be saved over it.
struct ProjectLoadResult
{
    bool opened = false;         // false: the project could not be read at all (see message)
    QString message;             // why not, naming the file
    QStringList errors;          // load errors: member names missing or unreadable
    QStringList unreadableFiles; // full paths, for the "Files not loaded" list
    int version = 1;
    bool zip = false;
};

// Detects the format version of the project file at `path` and fills the (empty) models of
// `project`; the caller has reset the project settings first. Nothing on disk is changed.
ProjectLoadResult loadProject(Project &project, const QString &path);

struct ProjectSaveResult
{
    bool ok = false;
    QString error;            // the reason when ok is false
    QStringList unsavedFiles; // full paths, for the "Files not saved" list
};

// Writes the project to project.path() in the current format, as an archive when the project
// setting saveToZip is on, as a folder beside the marker otherwise.
ProjectSaveResult saveProject(Project &project);
ProjectSaveResult saveProject(Project &project, bool zip);

// Forgets what the last folder save or load wrote, so that the next save writes every member
// (used when a project is closed and before saving under a new name).
void clearSaveCache(Project &project);
