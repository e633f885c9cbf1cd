#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

// Whole-archive reading and writing of project archives (libzip). Archives are built in memory
// and handed to the atomic writer, so a crash never leaves a half-written archive in place.
using ZipEntries = QList<QPair<QString, QByteArray>>; // entry name ("/" separated) -> content

struct ZipReadResult
{
    bool isZip = false; // the bytes are a ZIP archive (possibly damaged)
    bool ok = false;    // every entry could be read
    QString error;      // why not
    ZipEntries entries; // file entries only, in archive order
};

// What reading an archive may unpack. A project's largest member (the revisions of every text)
// stays far below the entry cap; deflate cannot legitimately exceed about 1032:1, so an entry
// beyond the ratio (once past the floor, where tiny entries make ratios meaningless) is forged.
struct ZipLimits
{
    quint64 maxEntrySize = quint64(512) << 20;
    quint64 maxTotalSize = quint64(1) << 30;
    quint64 maxRatio = 1100;
    quint64 ratioFloor = quint64(1) << 20;
};

// Reads every file entry; a damaged archive, or one that unpacks past the limits, is refused
// with an error naming the entry.
ZipReadResult readZipArchive(const QByteArray &bytes, const ZipLimits &limits = ZipLimits());

struct ZipWriteResult
{
    bool ok = false;
    QString error;
    QByteArray bytes;
};

// Deflate-compressed archive of the entries, in the given order.
ZipWriteResult buildZipArchive(const ZipEntries &entries);
