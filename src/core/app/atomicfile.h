#pragma once

#include "core/app/filestamp.h"

#include <QByteArray>
#include <QString>

// Writes every byte to the descriptor, going on after a signal or a short write; false (with
// errno set) on any failure, a write that makes no progress counting as a full disk.
bool writeAllBytes(int fd, const QByteArray &bytes);

struct WriteResult
{
    bool ok = false;
    QString error; // names the file; empty on success
};

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over the target, so a reader never sees a half-written file and a failure (a full disk among
// them) keeps the old one. A symbolic link at the path is kept: the file it names is replaced.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

struct ReadResult
{
    bool ok = false;
    QByteArray bytes;
    QString error;   // names the file; empty on success
    FileStamp stamp; // the file as it was opened, before reading (no digest)
};

// Reads a whole regular file of at most `limit` bytes. Anything else is refused without reading:
// a pipe (which would block), a device (which may never end), a folder, or a file past the limit.
// A symbolic link is followed to what it names.
ReadResult readRegularFile(const QString &path, qint64 limit);
