#pragma once

#include <QByteArray>
#include <QtGlobal>

// What a file held when this program last read or wrote it, to notice changes made by others.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    qint64 takenNs = 0;    // when the stamp was taken (a change within the clock's grain is doubtful)
    QByteArray digest;     // SHA-256 of the bytes, for a file whose bytes are not kept (an archive)

    bool isValid() const { return size >= 0; }
};
