#pragma once

#include "core/app/filestamp.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class MemberDecoding;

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

struct FolderReadResult
{
    QHash<QString, QByteArray> files; // member path -> bytes as stored
    QStringList errors;               // member paths that could not be read
    QStringList unreadableFiles;      // their full paths
    QHash<QString, FileStamp> stamps; // member path -> the file as it stood before it was read
    QStringList notRead;              // one line for each file that looks like a member but is left out
    QString tooLarge;                 // set when the members hold more than can be read: nothing is usable
    std::shared_ptr<MemberDecoding> decoding; // their decoding, when a prefetch started one
};

// Reads the files that are members by their names (see projectFormat::isMemberPath); dot-named
// files and folders, symbolic links and anything foreign are never read; the links, pipes and
// undecodable names among what looks like a member are named in notRead.
FolderReadResult readProjectFolder(const QString &folder);

// Starts reading the folder on another thread (a project named on the command line, while the
// window is built). takeProjectFolder() takes the result when it asks for the same folder soon
// enough; otherwise it reads the folder itself. `then` is called on that thread with what was
// read before it is handed over; the work it returns goes on there afterwards (work shared with
// whoever takes the result).
void prefetchProjectFolder(const QString &folder,
                           std::function<std::function<void()>(FolderReadResult &)> then = {});
FolderReadResult takeProjectFolder(const QString &folder);

// What a save does with a file it does not own standing where a member must be written.
enum class ClashPolicy {
    Refuse,    // write nothing at all and report the clashes
    MoveAside, // rename each such file to a free "<name>.old" name first, then save
};

// What a save does with a file of ours that another program changed since we read or wrote it,
// when the save would overwrite or remove it.
enum class OutsideChangePolicy {
    Refuse,    // write nothing at all and report the changed files
    Overwrite, // the writer chose to replace them
};

struct FolderSaveResult
{
    bool refused = false;     // nothing was touched (clashes under Refuse, or an unsafe path)
    QStringList unsavedFiles; // full paths not written, renamed or removed as they should be
    QStringList problems;     // one line per failure, for the log and the caller
    QStringList clashes;      // full paths of files not ours at the places of members
    QStringList movedAside;   // "old -> new" for each clash moved aside
    QStringList changedOnDisk; // member paths (as the cache knew them) changed by someone else
};

// Writes `members` into `folder`. `cache` (member path -> content on disk) is the set of files
// this project owns: only they are renamed (`renames` whose source is owned) or removed (owned
// paths no longer among the members, except those in `keep`). Every path is checked to lie
// inside the folder before anything is touched. A file the project does not own is never
// overwritten, renamed or removed; at a member's place it is a clash, handled by `policy`.
// A file we own that changed on disk since `cache` (and `stamps`, kept up to date when given)
// recorded it, and that the save would replace or remove, is handled by `outside`.
// Changed members are written together with one flush (see DurableBatch).
FolderSaveResult saveProjectFolder(const QString &folder, const QList<ProjectMember> &members,
                                   const QList<MemberRename> &renames,
                                   QHash<QString, QByteArray> &cache,
                                   ClashPolicy policy = ClashPolicy::Refuse,
                                   const QSet<QString> &keep = {},
                                   QHash<QString, FileStamp> *stamps = nullptr,
                                   OutsideChangePolicy outside = OutsideChangePolicy::Refuse);

// Flushes a folder's entry list to disk, so that renames and removals in it survive a crash.
void syncDirectory(const QString &path);
