#pragma once

#include "core/app/filestamp.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The stamp of the file at `path` as it stands; invalid when it cannot be read.
FileStamp stampOfFile(const QString &path);

// Whether the file at `path` may differ from `known` (the bytes it held when stamped): true
// when its size or time differ, or when they match but lie within the filesystem's time grain
// of the stamp, and the bytes on disk are not `known`. A missing file has not "changed": a
// save writes it again.
bool changedSince(const QString &path, const FileStamp &stamp, const QByteArray &known);

// Replaces many files at once with the guarantee of one atomic write each, at the cost of one
// flush: every file is first written to a temporary beside its target, then all of them are made
// durable together (one syncfs per filesystem on Linux; a pass of fsync for a handful of files,
// and on other systems), and only then renamed into place. A crash at any moment leaves each
// target whole, old or new; the caller syncs the folders once the renames are done.
// Temporaries not committed are removed.
class DurableBatch
{
public:
    DurableBatch() = default;
    // Temporaries go to `stagingFolder` (an existing folder on the targets' filesystem) instead
    // of beside each target, so that files can be staged before their folders exist.
    explicit DurableBatch(const QString &stagingFolder) : m_stagingFolder(stagingFolder) {}
    ~DurableBatch();
    DurableBatch(const DurableBatch &) = delete;
    DurableBatch &operator=(const DurableBatch &) = delete;

    // Writes the temporary of `path` (whose folder must exist); false with a reason on failure.
    bool stage(const QString &path, const QByteArray &bytes, QString *error);

    struct Committed
    {
        QString path;
        FileStamp stamp;
    };
    struct Outcome
    {
        QList<Committed> committed;
        QList<QPair<QString, QString>> failed; // target path, reason (the old file is intact)
    };
    // Makes every staged temporary durable; on failure every temporary is removed and nothing
    // is left staged (the targets were never touched).
    bool flush(QString *error);
    // Flushes every staged temporary (unless flush() did), then renames each over its target.
    Outcome commit();

    qsizetype size() const { return m_staged.size(); }

private:
    struct Staged
    {
        QString target;
        QString temporary;
        FileStamp stamp;
    };
    static bool flushStaged(const QList<Staged> &staged, QString *reason);

    QList<Staged> m_staged;
    QString m_stagingFolder;
    bool m_flushed = false;
};
