#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class Project;

struct ProjectReadResult
{
    bool ok = true;          // false: a member is damaged (see error); the models are not usable
    QString error;           // names the member
    QStringList errors;      // members missing, or skipped
    QStringList warnings;    // values read differently from the file, naming the file
    QStringList skippedFiles; // outline files that were not loaded (kept on disk by later saves)
};

// Builds the models of the (empty) project from the members of a version 1 project, in the
// order settings, labels, statuses, infos, summaries, plots, world, characters, outline,
// revisions. `folderForm` turns any line ending of the text members into "\n".
// Every member is decoded and parsed before any model is touched.
ProjectReadResult readProjectMembers(Project &project, const QHash<QString, QByteArray> &files, bool folderForm);
