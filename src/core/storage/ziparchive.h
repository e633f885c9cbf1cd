#pragma once

#include "core/storage/projectformat.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <optional>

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
    quint64 maxEntrySize = quint64(projectFormat::projectSizeLimit());
    quint64 maxTotalSize = quint64(projectFormat::projectSizeLimit());
    quint64 maxRatio = 1100;
    quint64 ratioFloor = quint64(1) << 20;
};

// Reads every file entry; a damaged archive, or one that unpacks past the limits, is refused
// with an error naming the entry. Declared sizes past the limits are refused before anything is
// unpacked; sizes that lie are caught while unpacking.
ZipReadResult readZipArchive(const QByteArray &bytes, const ZipLimits &limits = ZipLimits());

// The first bytes (at most `limit`) of the entry `name`, without unpacking the others; nothing
// when the bytes are no archive or it has no such entry.
std::optional<QByteArray> readZipEntryStart(const QByteArray &bytes, const QString &name, qint64 limit);

struct ZipWriteResult
{
    bool ok = false;
    QString error;
    QByteArray bytes;
};

// Deflate-compressed archive of the entries, in the given order.
ZipWriteResult buildZipArchive(const ZipEntries &entries);
