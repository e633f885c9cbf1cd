#pragma once

#include <QString>
#include <QVariant>

// The version of a library the program runs with, for the log and the about box; each area
// that links a library tells its version.
struct LibraryVersion
{
    QString name;     // "Qt", "libxml2", "Enchant", "cmark-gfm"
    QString runtime;  // "N/A" when unavailable
    QString compiled; // "N/A" when unknown
};

// Null or empty gives "N/A"; otherwise the first element, then "." before each further number
// and "-" before each word: (2, 4, 6) -> "2.4.6", (2, 4, "alpha", 8) -> "2.4-alpha.8".
QString versionTupleToString(const QVariantList &parts);

// The text of a version a library reports, "N/A" when it reports none.
QString versionOrNotAvailable(const char *text);
