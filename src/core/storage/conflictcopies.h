#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class Project;

// The copies sync services leave beside a member two machines changed. They are never read as
// members and no save touches them; these helpers find them, and settle one for a text by
// keeping our version, taking theirs, or taking theirs as a new text. A settled copy goes to the
// project's backups folder: it is never deleted.
struct ConflictCopy
{
    QString member; // relative path of the member it is a copy of
    QString copy;   // relative path of the copy
    qint64 size = 0;
    QDateTime modified;
};

namespace conflictCopies {

// The conflict copies in the folder of a folder-form project, sorted by path. Dot-named files
// and folders and symbolic links are passed over, as the reader does.
QList<ConflictCopy> find(const QString &markerPath);

// True for a copy of an outline text (a "*.md" member): those can be merged in the window.
bool isTextCopy(const ConflictCopy &copy);

struct TheirVersion
{
    bool ok = false;
    QString error;
    QString id;    // the ID the copy names, empty when it names none
    QString title; // its title entry
    QString text;  // its body: the text as the other machine had it
};
// Reads an outline text copy (bounded: a copy larger than a text could be is refused).
TheirVersion readTheirs(const QString &markerPath, const ConflictCopy &copy);

// The ID of the item our member holds: the item that last read or wrote that path, else the ID
// the copy names. Empty when neither is in the outline.
QString ourItemID(Project &project, const ConflictCopy &copy, const TheirVersion &theirs);

enum class Resolution {
    KeepOurs,      // our text stays as it is
    TakeTheirs,    // our text becomes theirs (an edit, saved at the next save)
    TheirsAsNew,   // theirs becomes a new text right after ours
};

struct ResolveResult
{
    bool ok = false;
    QString error;
    QString movedTo;  // where the copy went in the backups folder
    QString newID;    // TheirsAsNew: the new text's ID
};

// Settles one text copy. The copy is moved to backupsFolder (empty: the project's backups
// folder) before the outline changes, so a failed move leaves everything as it was.
ResolveResult resolve(Project &project, const QString &markerPath, const ConflictCopy &copy, Resolution resolution,
                      const QString &backupsFolder = QString());

// Moves a copy into backupsFolder/conflicts/ (made durable, then removed from the project
// folder); returns the new path, or empty with *error set.
QString moveToBackups(const QString &markerPath, const ConflictCopy &copy, const QString &backupsFolder,
                      QString *error);

} // namespace conflictCopies
