#pragma once

#include "core/compile/basicexporter.h"
#include "core/compile/pellucidanexporter.h"
#include "core/compile/pandocoptions.h"

class pandocExporter;

// What a pandoc run gave: its standard output (text formats), or a failure with the report.
struct PandocResult
{
    bool ok = false;
    QString text;
    QString error;   // the report of a failure, or why pandoc could not run
    QString warning; // the report when pandoc succeeded but wrote on standard error
};

// A pandoc format: the Markdown compile of the built-in pipeline handed to pandoc. Text formats
// come back on pandoc's standard output; file formats are written by pandoc itself.
class pandocFormat : public markdown
{
public:
    enum class Kind { Text, File };
    enum class PreviewKind { None, Text, Html, Pdf };

    pandocFormat(pandocExporter *exporter, const QString &name, const QString &toFormat, Kind kind,
                 const QString &icon, const QString &exportVarName, const QString &fileFilter,
                 const QString &defaultSuffix, PreviewKind preview, const QString &description);

    QString toFormat;
    Kind kind = Kind::Text;
    PreviewKind previewKind = PreviewKind::Text;

    bool writesFile() const override { return kind == Kind::File; }

    // The Markdown compile pandoc reads (with Markdown titles).
    ExportResult src(const CompileSource &source, const ExporterSettings &settings) const;
    // The arguments of a conversion, after the program name (see pandocExporter::convert).
    QStringList runnableSettings(const ExporterSettings &settings, const PandocVersion &version) const;
    // Converts; `outputFile` makes pandoc write that file (file formats, PDF preview).
    ExportResult output(const CompileSource &source, const ExporterSettings &settings) const override;
    ExportResult output(const CompileSource &source, const ExporterSettings &settings,
                        const QString &outputFile) const;
    // Text formats write pandoc's output; file formats have pandoc write a temporary file beside
    // `path` that replaces it only when pandoc succeeded.
    ExportResult exportTo(const CompileSource &source, const ExporterSettings &settings,
                          const QString &path) const override;

    pandocExporter *exporter() const { return m_exporter; }
    // Why the format cannot run now (see isValid).
    virtual QString invalidMessage() const;

private:
    pandocExporter *m_exporter = nullptr;
};

// PDF goes through LaTeX: valid only with pdflatex or xelatex on the search path.
class pandocPDF : public pandocFormat
{
public:
    explicit pandocPDF(pandocExporter *exporter);
    bool isValid() const override;
    // What to install, for a message when the format cannot run.
    static QString missingEngineMessage();
    QString invalidMessage() const override { return missingEngineMessage(); }
};

class pandocExporter : public basicExporter
{
public:
    pandocExporter();

    // First line of "pandoc --version", or empty when pandoc is absent or fails.
    QString version() const override;
    PandocVersion pandocVersion() const { return PandocVersion::parse(version()); }

    // Runs pandoc on `src` (UTF-8 on standard input) with `args`, then "--output=<file>" when
    // one is given, then the project's title, subtitle and author. Exit status 0 with nothing on
    // standard error gives the output; anything else gives a failure or a warning report.
    PandocResult convert(const QString &src, const QStringList &args, const ProjectFacts &facts,
                         const QString &outputFile = QString(),
                         int timeoutMs = kDefaultProcessTimeoutMs) const;
};

// The title, subtitle and author as pandoc variables, then the title metadata (always), then
// subtitle, author, date and language as metadata when the project has them.
QStringList pandocMetadataArguments(const ProjectFacts &facts);
