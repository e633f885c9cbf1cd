/*
 * Compresses and inflates gzip data in memory through zlib, and uses that to read and write JSON
 * files. readFile() goes from the file to decompress() to the JSON parser. writeFile() goes from
 * compact JSON to compress() to writeFileAtomically(). Each of the two reports its first failing
 * step through the optional error string.
 */
#include "core/spelling/gzipjson.h"

#include "core/app/atomicfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <zlib.h>

namespace gzipjson {

QByteArray compress(const QByteArray &data)
{
    z_stream stream{};
    // 15 + 16: a gzip header and trailer rather than a bare zlib stream.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return {};
    QByteArray out;
    // The buffer is sized from deflateBound plus spare room so that one deflate call with Z_FINISH
    // can complete the stream. Otherwise rc is not Z_STREAM_END and the result is empty.
    out.resize(qsizetype(deflateBound(&stream, uLong(data.size()))) + 32);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int rc = deflate(&stream, Z_FINISH);
    // total_out is read before deflateEnd releases the stream.
    const qsizetype written = qsizetype(stream.total_out);
    deflateEnd(&stream);
    // An empty result means failure; writeFile() relies on this. Even empty input yields a
    // non-empty gzip header and trailer.
    if (rc != Z_STREAM_END)
        return {};
    out.resize(written);
    return out;
}

std::optional<QByteArray> decompress(const QByteArray &data, qsizetype maxSize)
{
    if (data.isEmpty())
        return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    QByteArray out;
    // Inflates in 64 KiB chunks. The loop goes on while input remains or the last chunk was filled
    // completely, since a full chunk may mean more output is pending.
    char buffer[64 * 1024];
    int rc = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        // The size is checked after each chunk, and going past maxSize (512 MiB by default)
        // discards everything. Truncated input ends the loop without Z_STREAM_END and gives
        // nullopt. Data after the first gzip member is ignored.
        if (out.size() > maxSize) {
            rc = Z_MEM_ERROR;
            break;
        }
    } while (rc != Z_STREAM_END && (stream.avail_in > 0 || stream.avail_out == 0));
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

std::optional<QJsonDocument> readFile(const QString &path, QString *error)
{
    // The reason is stored only when the caller passed an error string.
    auto fail = [&](const QString &why) -> std::optional<QJsonDocument> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    // An empty file cannot be inflated and is reported as not a readable gzip file.
    const std::optional<QByteArray> json = decompress(file.readAll());
    if (!json)
        return fail(QStringLiteral("%1: not a readable gzip file").arg(path));
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(*json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1: %2").arg(path, parseError.errorString()));
    return document;
}

bool writeFile(const QString &path, const QJsonDocument &document, QString *error)
{
    // Compact JSON keeps the file small.
    const QByteArray bytes = compress(document.toJson(QJsonDocument::Compact));
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1: compression failed").arg(path);
        return false;
    }
    const WriteResult result = writeFileAtomically(path, bytes);
    if (!result.ok && error)
        *error = result.error;
    return result.ok;
}

} // namespace gzipjson
