/*
 * Keeps the process-wide list of exporters and resolves a format name to an exporter and one of
 * its formats. A function-local static Registry builds the Pellucidan and Pandoc exporters on the
 * first call, owns them through unique_ptr, and exposes raw pointers in the order they were
 * created. findFormat first maps a short alias, ignoring case, to its "Exporter:Format" form. It
 * then splits the name at the first colon and looks up each half by name.
 */
#include "core/compile/exporters.h"

#include "core/compile/basicexporter.h"
#include "core/compile/basicformat.h"
#include "core/compile/pandocexporter.h"
#include "core/compile/pellucidanexporter.h"

#include <memory>
#include <vector>

namespace {

struct Registry
{
    // Owns the exporters. list holds the same objects as non-owning pointers, so both stay valid
    // for as long as the static instance lives.
    std::vector<std::unique_ptr<basicExporter>> owned;
    QList<basicExporter *> list;
    Registry()
    {
        owned.push_back(std::make_unique<pellucidanExporter>());
        owned.push_back(std::make_unique<pandocExporter>());
        for (const auto &exporter : owned)
            list.append(exporter.get());
    }
};

Registry &registry()
{
    // Built once, on the first call; C++ guarantees that this initialisation happens only once
    // even with concurrent callers.
    static Registry instance;
    return instance;
}

} // namespace

const QList<basicExporter *> &exporters()
{
    return registry().list;
}

basicExporter *getExporterByName(const QString &name)
{
    for (basicExporter *exporter : exporters()) {
        // The name must match exactly, case included; only the aliases in findFormat are matched
        // without regard to case.
        if (exporter->name == name)
            return exporter;
    }
    return nullptr;
}

QList<QPair<QString, QString>> formatAliases()
{
    return {
        {QStringLiteral("txt"), QStringLiteral("Pellucidan:Plain text")},
        {QStringLiteral("md"), QStringLiteral("Pellucidan:Markdown")},
        {QStringLiteral("html"), QStringLiteral("Pellucidan:HTML")},
        {QStringLiteral("epub"), QStringLiteral("Pandoc:ePub")},
        {QStringLiteral("odt"), QStringLiteral("Pandoc:OpenDocument")},
        {QStringLiteral("docx"), QStringLiteral("Pandoc:DocX")},
        {QStringLiteral("pdf"), QStringLiteral("Pandoc:PDF")},
        {QStringLiteral("latex"), QStringLiteral("Pandoc:LaTeX")},
        {QStringLiteral("rst"), QStringLiteral("Pandoc:reST")},
        {QStringLiteral("opml"), QStringLiteral("Pandoc:OPML")},
        {QStringLiteral("pandoc-md"), QStringLiteral("Pandoc:Markdown")},
        {QStringLiteral("pandoc-html"), QStringLiteral("Pandoc:HTML")},
    };
}

FormatLookup findFormat(const QString &formatName)
{
    QString full = formatName;
    for (const auto &[alias, target] : formatAliases()) {
        // "TXT" matches the alias "txt". A full name such as "pandoc:DocX" matches no alias and is
        // passed on as is, and then fails the case-sensitive exporter lookup.
        if (formatName.compare(alias, Qt::CaseInsensitive) == 0) {
            full = target;
            break;
        }
    }
    FormatLookup found;
    const qsizetype colon = full.indexOf(u':');
    // A name that is neither an alias nor contains a colon, such as "foo", returns both pointers
    // null.
    if (colon < 0)
        return found;
    found.exporter = getExporterByName(full.left(colon));
    // Example: "docx" becomes "Pandoc:DocX", then exporter "Pandoc" and format "DocX". The format
    // stays null when the exporter is unknown.
    if (found.exporter)
        found.format = found.exporter->getFormatByName(full.mid(colon + 1));
    return found;
}
