#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class Project;

struct ProjectReadResult
{
    bool ok = true;          // false: a member is damaged (see error); the models are not usable
    QString error;           // names the member
    QStringList errors;      // members missing, or skipped
    QStringList warnings;    // values read differently from the file, naming the file
    QStringList skippedFiles; // outline files that were not loaded (kept on disk by later saves)
};

// The decoding of a project's members from their bytes (texts from UTF-8, the outline's files
// parsed and counted, the XML members parsed), shared by any number of threads. It touches no
// project, so the files of a project about to open can be decoded while the window is built,
// and the reader joins in when it gets there.
class MemberDecoding;
std::shared_ptr<MemberDecoding> startMemberDecoding(const QHash<QString, QByteArray> &files, bool folderForm);
// Decodes members until none is left to start.
void helpMemberDecoding(MemberDecoding &decoding);

// Builds the models of the (empty) project from the members of a version 1 project, in the
// order settings, labels, statuses, infos, summaries, plots, world, characters, outline,
// revisions. `folderForm` turns any line ending of the text members into "\n".
// Every member is decoded and parsed before any model is touched; `decoding` is finished when it
// was started from these very files (the same shared hash), else they are decoded again.
ProjectReadResult readProjectMembers(Project &project, const QHash<QString, QByteArray> &files, bool folderForm,
                                     std::shared_ptr<MemberDecoding> decoding = {});
