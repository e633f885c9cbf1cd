#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QJsonDocument;

// gzip (RFC 1952) in memory through zlib, for the custom-word files and frequency lists.
namespace gzipjson {

QByteArray compress(const QByteArray &data);
// nullopt when the data is not gzip or is damaged; refuses to inflate past maxSize.
std::optional<QByteArray> decompress(const QByteArray &data,
                                     qsizetype maxSize = qsizetype(512) * 1024 * 1024);

// Reads a gzip-compressed JSON file; nullopt (with a reason) when missing, damaged or not JSON.
std::optional<QJsonDocument> readFile(const QString &path, QString *error = nullptr);
// Writes the document compressed, atomically.
bool writeFile(const QString &path, const QJsonDocument &document, QString *error = nullptr);

} // namespace gzipjson
