#pragma once

#include "core/storage/folderstore.h"

#include <QHash>
#include <QSet>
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
    QStringList warnings;        // what was read differently from the file (naming the file)
    QStringList memberFiles;     // the member paths read: the files this project owns
    QStringList unreadableFiles; // full paths, for the "Files not loaded" list
    int version = 1;
    bool zip = false;
};

// Detects the format version of the project file at `path` and fills the (empty) models of
// `project`; the caller has reset the project settings first. Nothing on disk is changed.
ProjectLoadResult loadProject(Project &project, const QString &path);

// Starts reading and decoding the folder of the project at `path` on other threads, for a
// loadProject() of it that follows soon (a project named on the command line, while the window
// is built). Does nothing for an archive.
void prefetchProject(const QString &path);

struct ProjectSaveResult
{
    bool ok = false;
    QString error;            // the reason when ok is false
    QStringList unsavedFiles; // full paths, for the "Files not saved" list
    QStringList clashes;      // files not ours where members must go (nothing was written)
    QStringList movedAside;   // "old -> new" for the clashes moved aside
    QStringList changedOnDisk; // full paths of files another program changed (see OutsideChangeAnswer)
    QStringList copies;        // full paths of the copies of our version written beside them
    QStringList keptOnDisk;    // member paths whose version on disk was kept...
    bool reloadNeeded = false; // ...some of which only a new load of the project brings in
};

// Writes the project to project.path() in the current format, as an archive when the project
// setting saveToZip is on, as a folder beside the marker otherwise. A save writes, renames and
// removes only files the project owns (read as members or written by it) inside its folder.
// Files that are not ours standing where a member must go are clashes: with Refuse the save
// asks the project's clash question (if any) and otherwise writes nothing.
ProjectSaveResult saveProject(Project &project);
// Files of ours changed by another program since the load or the last save are never replaced
// silently: with Refuse the save asks the project's outside-change question (if any) and
// otherwise writes nothing.
ProjectSaveResult saveProject(Project &project, bool zip, ClashPolicy policy = ClashPolicy::Refuse,
                              OutsideChangePolicy outside = OutsideChangePolicy::Refuse);

// A save cut in three, so that the files can be written off the models' thread: the snapshot
// is taken from the models (on their thread), written from on any thread without reading a
// model, and its outcome applied to the project on the models' thread again. saveProject() does
// the three in a row and asks the project's questions; a caller writing elsewhere runs
// saveProject() again when the outcome needs an answer (changedMembers or clashes).
struct SaveSnapshot
{
    QString path;
    bool zip = false;
    ClashPolicy policy = ClashPolicy::Refuse;
    OutsideChangePolicy outside = OutsideChangePolicy::Refuse;
    QList<ProjectMember> members;
    QList<MemberRename> renames;
    QSet<QString> keep;     // members whose files stay as they are
    QStringList keptOnDisk; // of those, the ones another program changed and the writer kept
    QStringList errors;
    QList<QPair<QString, QString>> itemPaths;      // outline item ID -> its new last path
    QList<QPair<QString, QString>> characterPaths; // character ID -> its new last path
    QHash<QString, QByteArray> cache;
    QHash<QString, FileStamp> stamps;
    QList<QPair<QString, QByteArray>> archiveExtras;
};

struct SaveOutcome
{
    ProjectSaveResult result;
    bool written = false; // the disk changed: the project's cache and last paths must follow
    bool extrasKeptAside = false;
    QStringList changedMembers; // member paths changed by another program (nothing was written)
    QHash<QString, QByteArray> cache;
    QHash<QString, FileStamp> stamps;
};

SaveSnapshot takeSaveSnapshot(Project &project, bool zip, ClashPolicy policy = ClashPolicy::Refuse,
                              OutsideChangePolicy outside = OutsideChangePolicy::Refuse);
SaveOutcome writeSaveSnapshot(const SaveSnapshot &snapshot);
// Items and characters are found again by ID, so those removed or added meanwhile are safe; an
// outcome for a path the project no longer has is ignored.
void applySaveOutcome(Project &project, const SaveSnapshot &snapshot, const SaveOutcome &outcome);

// Forgets what the last folder save or load wrote, so that the next save writes every member
// (used when a project is closed and before saving under a new name).
void clearSaveCache(Project &project);
