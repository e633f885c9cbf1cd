/*
 * Defines the default exporter's built-in formats. plainText and markdown share one output that
 * concatenates the compile walk; they differ only in the virtual titleStyle passed to concatenate.
 * HTML takes that Markdown result and converts it with markdownToHtml. The protected constructors
 * give subclasses the shared setup without the public constructor's description, icon and file
 * filter, which each class sets for itself. The exporter registers plain text, Markdown, HTML and
 * OPML, in that order.
 */
#include "core/compile/pellucidanexporter.h"

#include "core/app/functions.h"
#include "core/compile/exportersettings.h"
#include "core/compile/markdowntohtml.h"

#include <QCoreApplication>

plainText::plainText() : plainText(QCoreApplication::translate("plainText", "Plain text"))
{
    description = QCoreApplication::translate("plainText", "<p>Simplest export to plain text. Allows you to use your own "
                                  "markup not understood</p><p>by Pellucidan, for example "
                                  "<a href='https://fountain.io'>Fountain</a>.</p>");
    icon = QStringLiteral("text-plain");
    exportVarName = QStringLiteral("lastPlainText");
    fileFilter = QCoreApplication::translate("plainText", "Text files (*.txt);; Any files (*)");
    defaultSuffix = QStringLiteral(".txt");
}

plainText::plainText(const QString &formatName) : basicFormat(formatName)
{
    implemented = true;
    requirements = {true, true};
}

ExportResult plainText::output(const CompileSource &source, const ExporterSettings &settings) const
{
    // titleStyle() is virtual, so this same walk writes plain titles here and Markdown titles for
    // markdown and HTML.
    const CompileResult compiled = concatenate(source.root, settings, titleStyle());
    ExportResult result;
    result.ok = compiled.ok;
    result.text = compiled.text;
    result.error = compiled.error;
    return result;
}

markdown::markdown() : markdown(QStringLiteral("Markdown"))
{
    description = QCoreApplication::translate("markdown", "<p>Just like plain text, excepts adds markdown titles.</p>"
                                 "<p>Presupposes that texts are formatted in markdown.</p>");
    icon = QStringLiteral("text-x-markdown");
    exportVarName = QStringLiteral("lastPellucidanMarkdown");
    fileFilter = QCoreApplication::translate("markdown", "Markdown files (*.md);; Any files (*)");
    defaultSuffix = QStringLiteral(".md");
}

// markdown inherits plainText::output unchanged; only titleStyle differs.
markdown::markdown(const QString &formatName) : plainText(formatName) {}

HTML::HTML() : markdown(QStringLiteral("HTML"))
{
    description = QCoreApplication::translate("HTML", "<p>Basic HTML output, made from the Markdown compile with the "
                             "cmark-gfm Markdown converter.</p>");
    InvalidBecause = QCoreApplication::translate("HTML", "the cmark-gfm Markdown library");
    icon = QStringLiteral("text-html");
    exportVarName = QStringLiteral("lastPellucidanHTML");
    fileFilter = QCoreApplication::translate("HTML", "HTML files (*.html);; Any files (*)");
    defaultSuffix = QStringLiteral(".html");
}

// The format is offered only when the Markdown-to-HTML converter is available; InvalidBecause
// names what is lacking.
bool HTML::isValid() const
{
    return markdownToHtmlAvailable();
}

ExportResult HTML::markdownSource(const CompileSource &source, const ExporterSettings &settings) const
{
    // The qualified call skips virtual dispatch: a plain output() would reach HTML::output again
    // and recurse without end.
    return markdown::output(source, settings);
}

ExportResult HTML::output(const CompileSource &source, const ExporterSettings &settings) const
{
    // A failed compile passes through unconverted, keeping its error with ok false.
    ExportResult result = markdownSource(source, settings);
    // An empty compile stays empty, so the export refuses to write it.
    if (result.ok && !result.text.isEmpty())
        result.text = markdownToHtml(result.text);
    return result;
}

pellucidanExporter::pellucidanExporter() : basicExporter(QStringLiteral("Pellucidan"), QString())
{
    description = QCoreApplication::translate("pellucidanExporter",
                     "<p>Default exporter, provides basic formats used by other exporters.</p>");
    icon = appPath(QStringLiteral("icons/Pellucidan/icon-256px.png"));
    addFormat(std::make_unique<plainText>());
    addFormat(std::make_unique<markdown>());
    addFormat(std::make_unique<HTML>());
    addFormat(std::make_unique<basicFormat>(QStringLiteral("OPML"), QString(),
                                            QStringLiteral("text-x-opml+xml")));
}
