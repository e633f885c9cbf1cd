#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// Word-frequency lists: "<language>.frequencies.json.gz", a gzip-compressed JSON object from
// word to count, in the word-frequency back end's resources folders. Our two corrector back ends
// are installed only for the languages that have one.
namespace frequencylist {

inline constexpr QLatin1String Suffix(".frequencies.json.gz");

// The application's and the user's resources/dictionaries/<libraryId> folders.
QStringList defaultFolders(const QString &libraryId);
// The given folders, or the default ones of libraryId when none are given.
QStringList foldersOrDefault(const QStringList &folders, const QString &libraryId);
// Where a back end keeps a language's custom words: "<language>.json.gz" in its writable folder.
QString customWordsPath(const QString &folder, const QString &language);
QStringList languages(const QStringList &folders);
QString find(const QStringList &folders, const QString &language); // empty when none
std::optional<QHash<QString, qint64>> load(const QString &path);
// First two letters of the system locale, "en" when it names no language (C, POSIX).
QString defaultLanguage();

} // namespace frequencylist
