#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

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

ZipReadResult readZipArchive(const QByteArray &bytes);

struct ZipWriteResult
{
    bool ok = false;
    QString error;
    QByteArray bytes;
};

// Deflate-compressed archive of the entries, in the given order.
ZipWriteResult buildZipArchive(const ZipEntries &entries);
