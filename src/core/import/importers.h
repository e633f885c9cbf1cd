#pragma once

#include <QStringList>

#include <memory>

class abstractImporter;

// The registry: the identifiers ("Engine:Name") in the order of the window's list, and a fresh
// importer object for each, so options never carry over from one import to the next.
namespace importers {
QStringList identifiers();
std::unique_ptr<abstractImporter> create(const QString &identifier);
// The command line's short names: markdown, folder, opml, mindmap, pandoc (with a format).
std::unique_ptr<abstractImporter> createByKey(const QString &key, const QString &pandocFormat = QString());
QStringList pandocFormats();
} // namespace importers
