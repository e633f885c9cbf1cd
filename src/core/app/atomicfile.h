#pragma once

#include <QString>

class QByteArray;

struct WriteResult
{
    bool ok = false;
    QString error; // names the file; empty on success
};

// Writes the bytes to a temporary file in the target's folder, flushes it to disk and renames it
// over the target, so a reader never sees a half-written file and a failure keeps the old one.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);
