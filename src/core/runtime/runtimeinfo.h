#pragma once

#include "core/app/libraryversion.h"

#include <QList>
#include <QString>

// The runtime information sits above every area, since it reports the libraries each one links.

// Qt, libxml2, Enchant and cmark-gfm, in that order.
QList<LibraryVersion> libraryVersions();

// Writes the runtime-information lines (system, program, versions) to the logger.
void logRuntimeInformation(const QString &logger = QStringLiteral("pellucidan"));

// "Pellucidan <version><git revision>" for the program's folder.
QString versionWithRevision();
