/*
 * Lists every importer the program offers and makes fresh instances of them, either by identifier
 * or by short key. The four built-in importers come first in a fixed order, followed by one pandoc
 * importer per row of pandocEntries, each made by makePandoc. identifiers and create both rebuild
 * the factory list and construct importers from it, so every lookup works on new objects.
 */
#include "core/import/importers.h"

#include "core/import/folderimporter.h"
#include "core/import/markdownimporter.h"
#include "core/import/mindmapimporter.h"
#include "core/import/opmlimporter.h"
#include "core/import/pandocimporter.h"

#include <functional>

namespace {

struct PandocEntry
{
    const char *name;
    const char *from;
    const char *filter;
    const char *icon;
};

// Columns: display name, pandoc input format, file dialog filter and icon name; adding a row adds
// an importer wherever the registry is used.
const PandocEntry pandocEntries[] = {
    {"Markdown", "markdown", "Markdown files (*.md *.txt *)", "text-x-markdown"},
    {"ODT", "odt", "Open Document files (*.odt)", "application-vnd.oasis.opendocument.text"},
    {"ePub", "epub", "ePub files (*.epub)", "application-epub+zip"},
    {"DocX", "docx", "DocX files (*.docx)",
     "application-vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"HTML", "html", "HTML files (*.htm *.html)", "text-html"},
    {"reStructuredText", "rst", "reStructuredText files (*.rst)", "text-plain"},
    {"LaTeX", "latex", "LaTeX files (*.tex)", "text-x-tex"},
    {"OPML", "opml", "OPML files (*.opml *.xml)", "text-x-opml+xml"},
};

std::unique_ptr<abstractImporter> makePandoc(const PandocEntry &entry)
{
    const QString from = QString::fromLatin1(entry.from);
    // The fifth argument is text only for the markdown row and empty for every other row.
    return std::make_unique<pandocImporter>(
        QString::fromLatin1(entry.name), from, QString::fromLatin1(entry.filter),
        QString::fromLatin1(entry.icon),
        from == u"markdown" ? QStringLiteral("Markdown, using pandoc") : QString());
}

QList<std::function<std::unique_ptr<abstractImporter>()>> factories()
{
    QList<std::function<std::unique_ptr<abstractImporter>()>> list{
        [] { return std::make_unique<markdownImporter>(); },
        [] { return std::make_unique<folderImporter>(); },
        [] { return std::make_unique<opmlImporter>(); },
        [] { return std::make_unique<mindMapImporter>(); },
    };
    for (const PandocEntry &entry : pandocEntries)
        list.append([&entry] { return makePandoc(entry); });
    return list;
}

} // namespace

namespace importers {

QStringList identifiers()
{
    QStringList ids;
    for (const auto &make : factories())
        ids.append(make()->identifier());
    return ids;
}

std::unique_ptr<abstractImporter> create(const QString &identifier)
{
    // Importers are built one at a time until one matches; non-matching ones are destroyed at
    // once, and an unknown identifier gives nullptr.
    for (const auto &make : factories()) {
        auto importer = make();
        if (importer->identifier() == identifier)
            return importer;
    }
    return nullptr;
}

QStringList pandocFormats()
{
    QStringList formats;
    for (const PandocEntry &entry : pandocEntries)
        formats.append(QString::fromLatin1(entry.from));
    return formats;
}

std::unique_ptr<abstractImporter> createByKey(const QString &key, const QString &pandocFormat)
{
    if (key == u"markdown")
        return std::make_unique<markdownImporter>();
    if (key == u"folder")
        return std::make_unique<folderImporter>();
    if (key == u"opml")
        return std::make_unique<opmlImporter>();
    if (key == u"mindmap")
        return std::make_unique<mindMapImporter>();
    // A pandoc key also needs a format that exactly matches a row, e.g. "docx"; any other key or
    // format gives nullptr.
    if (key == u"pandoc") {
        for (const PandocEntry &entry : pandocEntries) {
            if (pandocFormat == QLatin1String(entry.from))
                return makePandoc(entry);
        }
    }
    return nullptr;
}

} // namespace importers
