#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// Versions of the libraries the program runs with, for the log and the about box.
struct LibraryVersion
{
    QString name;     // "Qt", "libxml2", "Enchant", "cmark-gfm"
    QString runtime;  // "N/A" when unavailable
    QString compiled; // "N/A" when unknown
};

// Null or empty gives "N/A"; otherwise the first element, then "." before each further number
// and "-" before each word: (2, 4, 6) -> "2.4.6", (2, 4, "alpha", 8) -> "2.4-alpha.8".
QString versionTupleToString(const QVariantList &parts);

QList<LibraryVersion> libraryVersions();

// Writes the runtime-information lines (system, program, versions) to the logger.
void logRuntimeInformation(const QString &logger = QStringLiteral("pellucidan"));

// "Pellucidan <version><git revision>" for the program's folder.
QString versionWithRevision();
