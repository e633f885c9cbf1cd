#pragma once

#include "core/storage/journalfile.h"

#include <QList>
#include <QString>
#include <QStringList>

class Project;

// What the journals a crash left behind hold for a project, and bringing it back.
namespace journalRecovery {

struct JournalReport
{
    enum Status {
        Offered,  // holds changes newer than the project's files
        Stale,    // older than the project's files: the project moved on since (ignored)
        Foreign,  // names another project (ignored)
        Unreadable,
    };
    QString path;
    Status status = Offered;
    bool held = false; // kept by the writer for later: offered whatever its age
    journalFile::Contents contents;
    QString note; // one line for the log and the command line
};

struct Scan
{
    QList<JournalReport> journals;
    QList<journalFile::Entry> entries; // of the offered journals, the newest state of each field
    QStringList offeredPaths() const;
    QStringList notes() const; // the damaged and ignored journals, one line each
};

// The newest modification time (ms) of the marker and of the member files of its folder.
qint64 newestProjectFileTime(const QString &markerPath);

// Reads the project's journals in `journalFolder` (default: journalFile::folder()), leaving out
// `exclude` (the running session's own journal). Ignored journals are logged.
Scan scan(const QString &markerPath, const QString &journalFolder = QString(), const QString &exclude = QString());

struct Change
{
    QString id;
    QString field;
    QString title;     // of the item, to name it
    QString current;   // the field's text in the project now
    QString recovered; // the text the journal holds
    bool newText = false; // the item is not in the project: it comes back as a new text
    qint64 time = 0;
};

// What applying the scan would change in the project: only fields whose text differs. Items the
// outline does not hold come back as new texts when the journal holds their text.
QList<Change> changesFor(Project &project, const Scan &scan);

// Puts the changes into the project's models as edits (the project becomes dirty); returns the
// number of fields changed.
int apply(Project &project, const QList<Change> &changes);

// Removes journal files; false with the first failure in *error.
bool remove(const QStringList &paths, QString *error = nullptr);
// Keeps journals for later: they are offered at every open until recovered or discarded.
QStringList hold(const QStringList &paths);

} // namespace journalRecovery
