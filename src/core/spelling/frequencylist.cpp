/*
 * Finds and reads word-frequency lists. The folder helpers work out which resource folders to
 * search. languages() and find() scan those folders for files ending in Suffix, and load() turns
 * one gzip-compressed JSON object into a table from lowercase word to count. A caller passes the
 * result of foldersOrDefault() to languages() or find(), then passes the path it found to load().
 * Nothing is kept between calls.
 */
#include "core/spelling/frequencylist.h"

#include "core/app/functions.h"
#include "core/spelling/gzipjson.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFrequencyList, "pellucidan.spelling.frequencylist")

namespace frequencylist {

QStringList defaultFolders(const QString &libraryId)
{
    return allPaths(QStringLiteral("resources/dictionaries/") + libraryId);
}

QStringList foldersOrDefault(const QStringList &folders, const QString &libraryId)
{
    return folders.isEmpty() ? defaultFolders(libraryId) : folders;
}

QString customWordsPath(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(language + QStringLiteral(".json.gz"));
}

QStringList languages(const QStringList &folders)
{
    QStringList result;
    for (const QString &folder : folders) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*") + Suffix}, QDir::Files);
        for (const QString &file : files) {
            // Chopping the suffix leaves the language, so "de.frequencies.json.gz" gives "de". A
            // file named only the suffix gives an empty name, which is skipped.
            const QString language = file.chopped(Suffix.size());
            if (!language.isEmpty() && !result.contains(language))
                result.append(language);
        }
    }
    // Sorting makes the result independent of folder order and listing order.
    result.sort();
    return result;
}

QString find(const QStringList &folders, const QString &language)
{
    // A name with a slash or backslash would point into another folder, so it finds nothing.
    if (language.isEmpty() || language.contains(QLatin1Char('/')) || language.contains(QLatin1Char('\\')))
        return {};
    // Folders are searched in order, and the first one holding the file wins.
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(language + Suffix);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

std::optional<QHash<QString, qint64>> load(const QString &path)
{
    QString error;
    const std::optional<QJsonDocument> document = gzipjson::readFile(path, &error);
    if (!document || !document->isObject()) {
        qCWarning(lcFrequencyList) << "Frequency list unreadable:"
                                   << (document ? path + QStringLiteral(": not an object") : error);
        return std::nullopt;
    }
    const QJsonObject object = document->object();
    QHash<QString, qint64> counts;
    counts.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // A value that is not an integer counts as 1, and std::max raises zero or negative counts
        // to 1. Keys that differ only in case collapse to one lowercase key, and the one iterated
        // later replaces the earlier one; their counts are not added.
        const qint64 count = it.value().toInteger(1);
        if (!it.key().isEmpty())
            counts.insert(it.key().toLower(), std::max<qint64>(count, 1));
    }
    return counts;
}

QString defaultLanguage()
{
    const QString name = QLocale::system().name();
    const QString language = name.left(2);
    // Traced: "de_DE" gives "de", while the C locale's name "C" is shorter than two letters and
    // gives "en".
    if (language.size() < 2 || !language.at(0).isLower() || !language.at(1).isLower())
        return QStringLiteral("en");
    return language;
}

} // namespace frequencylist
