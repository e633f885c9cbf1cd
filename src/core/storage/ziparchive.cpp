/*
 * Reads and writes ZIP archives entirely in memory through libzip. readZipArchive checks for the
 * "PK" signature and opens the archive with consistency checks. It then makes two passes: the
 * first refuses the archive on declared sizes alone, and the second unpacks each file entry in 64
 * KiB chunks, checking the real bytes against the entry, total and ratio caps, then the declared
 * size and the CRC. readZipEntryStart opens the archive the same way without the consistency check
 * and reads only the start of one named entry. buildZipArchive adds the entries to a growable
 * buffer source that is kept alive past zip_close, then reads the finished bytes back out of it.
 */
#include "core/storage/ziparchive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {


// Callers take the text before calling zip_error_fini, while the error is still initialised.
QString zipErrorText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// zip_discard closes without writing anything, which suits the read-only archives here, and it
// also frees the source the archive has taken over.
struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

} // namespace

// Every early return leaves ok false; the non-"PK" case also leaves error empty and isZip false.
ZipReadResult readZipArchive(const QByteArray &bytes, const ZipLimits &limits)
{
    ZipReadResult result;
    // An empty file would open as an empty archive; it is not one.
    if (bytes.size() < 4 || !bytes.startsWith("PK"))
        return result;
    // Set before opening, so a damaged archive reports isZip with an error; only ZIP_ER_NOZIP
    // below clears it again.
    result.isZip = true;

    zip_error_t error;
    zip_error_init(&error);
    // With freep 0, libzip reads `bytes` in place and never frees it, so `bytes` must outlive the
    // archive, which it does within this call.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        result.error = zipErrorText(&error);
        zip_error_fini(&error);
        return result;
    }
    // ZIP_CHECKCONS makes libzip cross-check the central directory against the local headers while
    // opening.
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // A failed open leaves the source unowned, so it is freed here; after a successful open
        // the archive owns it and ZipCloser releases both.
        zip_source_free(source);
        if (zip_error_code_zip(&error) == ZIP_ER_NOZIP)
            result.isZip = false;
        result.error = zipErrorText(&error);
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // Refused at once when the sizes the archive declares already pass the caps.
    zip_uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Entries whose stat fails or whose size is unknown are skipped here; the second pass
        // errors on a failed stat and measures the real size.
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            continue; // looked at again below
        if (stat.size > limits.maxEntrySize) {
            result.error = QStringLiteral("%1: its declared size of %2 bytes is more than an entry may hold")
                               .arg(QString::fromUtf8(stat.name))
                               .arg(stat.size);
            return result;
        }
        // Each addend is clamped to maxTotalSize + 1, so the sum cannot overflow and one oversized
        // entry trips the check by itself. For example, with a 100 MB cap, declared entries of 60
        // and 50 MB reach 110 MB and are refused before anything is unpacked.
        declared += std::min<zip_uint64_t>(stat.size, limits.maxTotalSize + 1);
        if (declared > limits.maxTotalSize) {
            result.error = QStringLiteral("it would unpack to more than %1 MB, more than can be opened safely")
                               .arg(limits.maxTotalSize >> 20);
            return result;
        }
    }
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0) {
            result.error = QString::fromUtf8(zip_strerror(archive.get()));
            return result;
        }
        const QString name = QString::fromUtf8(stat.name);
        // Names ending in "/" are directory entries; they are left out of `entries`.
        if (name.endsWith(QLatin1Char('/')))
            continue;
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limits.maxEntrySize) {
            result.error = QStringLiteral("%1: its declared size of %2 bytes is more than an entry may hold")
                               .arg(name)
                               .arg(stat.size);
            return result;
        }
        zip_file_t *file = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!file) {
            result.error = QStringLiteral("%1: %2").arg(name, QString::fromUtf8(zip_strerror(archive.get())));
            return result;
        }
        // Read in pieces, never trusting the declared size for an allocation, and stop as soon
        // as the entry, the whole archive or the ratio to the compressed size passes its cap.
        const zip_uint64_t compressed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
        QByteArray content;
        QString fileError;
        char chunk[64 * 1024];
        for (;;) {
            const zip_int64_t read = zip_fread(file, chunk, sizeof chunk);
            if (read < 0) {
                fileError = QString::fromUtf8(zip_file_strerror(file));
                break;
            }
            if (read == 0)
                break;
            // This is the entry's length if the chunk were appended; it is checked before
            // appending, so `content` never passes a cap.
            const zip_uint64_t size = zip_uint64_t(content.size()) + zip_uint64_t(read);
            if (size > limits.maxEntrySize) {
                fileError = QStringLiteral("it unpacks to more than %1 bytes").arg(limits.maxEntrySize);
                break;
            }
            // `total` holds only the finished earlier entries, so total + size is the archive
            // unpacked so far.
            if (total + size > limits.maxTotalSize) {
                fileError = QStringLiteral("the archive unpacks to more than %1 bytes").arg(limits.maxTotalSize);
                break;
            }
            // For example, with the default floor of 1 MiB and a ratio of 1100, an entry
            // compressed to 1000 bytes is stopped once it reaches 1,100,000 bytes, since 1100 ≥
            // 1100.
            if (size > limits.ratioFloor && size / std::max<zip_uint64_t>(compressed, 1) >= limits.maxRatio) {
                fileError = QStringLiteral("it unpacks to more than %1 times its compressed size").arg(limits.maxRatio);
                break;
            }
            content.append(chunk, qsizetype(read));
        }
        // A length that differs either way from the declared size is refused, but only when no
        // earlier error is already recorded.
        if (fileError.isEmpty() && (stat.valid & ZIP_STAT_SIZE) && zip_uint64_t(content.size()) != stat.size)
            fileError = QStringLiteral("it holds %1 bytes instead of the declared %2").arg(content.size()).arg(stat.size);
        // Closing checks the CRC of the entry.
        if (zip_fclose(file) != 0 && fileError.isEmpty())
            fileError = QStringLiteral("CRC error");
        // The file has already been closed on every path by this point, so returning here leaks no
        // handle.
        if (!fileError.isEmpty()) {
            result.error = QStringLiteral("%1: %2").arg(name, fileError);
            return result;
        }
        // Added only after the entry passes every check.
        total += zip_uint64_t(content.size());
        QString clean = name;
        // Repeated "./" prefixes are all stripped, so "././a.txt" is stored as "a.txt"; error
        // messages keep the raw name.
        while (clean.startsWith(QLatin1String("./")))
            clean = clean.mid(2);
        result.entries.append({clean, content});
    }
    result.ok = true;
    return result;
}

// It opens without ZIP_CHECKCONS, decompresses only the named entry, reads at most `limit` bytes,
// and reports every failure as nullopt with no message.
std::optional<QByteArray> readZipEntryStart(const QByteArray &bytes, const QString &name, qint64 limit)
{
    if (bytes.size() < 4 || !bytes.startsWith("PK"))
        return std::nullopt;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    // The error text is never shown here, so the error is finished at once and initialised again
    // before the open.
    zip_error_fini(&error);
    if (!source)
        return std::nullopt;
    zip_error_init(&error);
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return std::nullopt;
    }
    // The name is looked up as UTF-8 exactly as stored; a leading "./" is not stripped here the
    // way readZipArchive does.
    const zip_int64_t index = zip_name_locate(archive.get(), name.toUtf8().constData(), 0);
    if (index < 0)
        return std::nullopt;
    zip_file_t *file = zip_fopen_index(archive.get(), zip_uint64_t(index), 0);
    if (!file)
        return std::nullopt;
    // `limit` bytes are allocated up front and then cut down to the count zip_fread returns.
    QByteArray content(qsizetype(limit), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, content.data(), zip_uint64_t(limit));
    // The file is closed before the read result is checked, so the handle is released on both
    // paths.
    zip_fclose(file);
    if (read < 0)
        return std::nullopt;
    content.truncate(qsizetype(read));
    return content;
}

ZipWriteResult buildZipArchive(const ZipEntries &entries)
{
    ZipWriteResult result;
    zip_error_t error;
    zip_error_init(&error);
    // An empty, growable buffer source serves as the archive's write target.
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        result.error = zipErrorText(&error);
        zip_error_fini(&error);
        return result;
    }
    // ZIP_TRUNCATE starts an empty archive on the new buffer.
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        result.error = zipErrorText(&error);
        // The open failed, so the archive never took the buffer and it is freed here.
        zip_source_free(buffer);
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    // The buffer must outlive the archive, which frees its source on close.
    zip_source_keep(buffer);

    // When deflate is not available, every entry is stored uncompressed instead.
    const bool canDeflate = zip_compression_method_supported(ZIP_CM_DEFLATE, 1) != 0;
    for (const auto &[name, content] : entries) {
        // freep 0 makes the source read `content` in place; zip_close reads it later, which works
        // because `entries` lives for the whole call.
        zip_source_t *data = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        // ZIP_FL_OVERWRITE makes a duplicate name replace the earlier entry instead of failing;
        // ZIP_FL_ENC_UTF_8 marks the name as UTF-8.
        const zip_int64_t index = data ? zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // Only a source that zip_file_add refused is still unowned; an added one belongs to
            // the archive.
            if (data)
                zip_source_free(data);
            result.error = QString::fromUtf8(zip_strerror(archive));
            // Discarding drops the archive's reference to `buffer`, and zip_source_free then drops
            // the one taken by zip_source_keep.
            zip_discard(archive);
            zip_source_free(buffer);
            return result;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), canDeflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // zip_close writes the whole archive into `buffer` and frees the archive on success; on
    // failure the archive stays open and is discarded instead.
    if (zip_close(archive) != 0) {
        result.error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return result;
    }

    // After the close, `buffer` holds the finished archive and is opened again to read it.
    if (zip_source_open(buffer) != 0) {
        result.error = QString::fromUtf8(zip_error_strerror(zip_source_error(buffer)));
        zip_source_free(buffer);
        return result;
    }
    // Seeking to the end and calling tell gives the size; the buffer is then rewound for the read.
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    result.bytes.resize(qsizetype(size));
    const zip_int64_t read = size > 0 ? zip_source_read(buffer, result.bytes.data(), zip_uint64_t(size)) : 0;
    zip_source_close(buffer);
    zip_source_free(buffer);
    // A short or failed read clears `bytes`, so a caller never gets a partial archive.
    if (read != size) {
        result.error = QStringLiteral("could not read the new archive back");
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}
