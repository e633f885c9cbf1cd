#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The disk side of the folder form: reading the members beside a marker, and saving a member
// list against the save cache (renames first, changed files only, stale members removed).

struct ProjectMember
{
    QString path;       // relative, "/" separated
    QByteArray content; // exactly the bytes to store
};

struct MemberRename
{
    QString from;
    QString to;
};

// The folder that holds the members of the marker "Novel.plq": "Novel" beside it.
QString projectFolderForMarker(const QString &markerPath);

// True for the names the format owns at the top of a project folder.
bool isKnownTopLevelMember(const QString &name);

struct FolderReadResult
{
    QHash<QString, QByteArray> files; // member path -> bytes as stored
    QStringList errors;               // member paths that could not be read
    QStringList unreadableFiles;      // their full paths
};

// Reads the format's members (the known top-level files and the outline/ and characters/
// trees); dot-named files and folders and anything foreign are neither read nor listed.
FolderReadResult readProjectFolder(const QString &folder);

struct FolderSaveResult
{
    QStringList unsavedFiles; // full paths that could not be written
    QStringList problems;     // other failures (a stale member that could not be removed...)
};

// Writes `members` into `folder`, carrying out `renames` first and updating `cache` (member
// path -> content on disk). With an empty cache, the members already on disk are read first,
// so that unchanged ones are not rewritten and stale ones are removed without touching
// foreign files or dot-entries.
FolderSaveResult saveProjectFolder(const QString &folder, const QList<ProjectMember> &members,
                                   const QList<MemberRename> &renames,
                                   QHash<QString, QByteArray> &cache);

// Flushes a folder's entry list to disk, so that renames and removals in it survive a crash.
void syncDirectory(const QString &path);
