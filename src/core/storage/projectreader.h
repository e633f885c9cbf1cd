#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include "core/storage/metadatatext.h"

#include <memory>

class Project;
class XmlDocument;

struct ProjectReadResult
{
    bool ok = true;          // false: a member is damaged (see error); the models are not usable
    QString error;           // names the member
    QStringList errors;      // members missing, or skipped
    QStringList warnings;    // values read differently from the file, naming the file
    QStringList skippedFiles; // outline files that were not loaded (kept on disk by later saves)
};

// The members decoded from their bytes: texts from UTF-8, the outline's files parsed and
// counted, the XML members parsed. It touches no project, so the files of a project about to
// open can be decoded on another thread while the window is built.
struct DecodedMembers
{
    struct Counts
    {
        int words = -1;
        int chars = -1;
        int charsWithoutSpaces = -1;
    };

    QHash<QString, QByteArray> files; // what was decoded (shared with the caller's, not copied)
    bool folderForm = true;
    QString error;        // the first damaged member; nothing else is filled in then
    QStringList warnings;
    QStringList paths;    // every path of files, sorted
    QHash<QString, QString> text;
    QHash<QString, MetaDocument> parsed; // the outline's files
    QHash<QString, Counts> counts;       // their texts' counts
    QHash<QString, std::shared_ptr<XmlDocument>> xml;
};

// `threads`: how many may share the work (0: as many as the machine has, up to four).
std::shared_ptr<DecodedMembers> decodeProjectMembers(const QHash<QString, QByteArray> &files, bool folderForm,
                                                     int threads = 0);

// Builds the models of the (empty) project from the members of a version 1 project, in the
// order settings, labels, statuses, infos, summaries, plots, world, characters, outline,
// revisions. `folderForm` turns any line ending of the text members into "\n".
// Every member is decoded and parsed before any model is touched; `decoded` is used when it was
// made from these very files (the same shared hash), else they are decoded again.
ProjectReadResult readProjectMembers(Project &project, const QHash<QString, QByteArray> &files, bool folderForm,
                                     std::shared_ptr<DecodedMembers> decoded = {});
