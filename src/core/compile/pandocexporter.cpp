/*
 * Defines the pandoc exporter and its formats. Each format first compiles the project to Markdown
 * and then pipes that text through a pandoc process. pandocFormat::output takes the markdown base
 * class's text, embeds project images, builds arguments from the settings and the installed pandoc
 * version, and calls pandocExporter::convert, which adds the output file and the project metadata
 * and runs the process. File kinds go through exportTo, which has pandoc write a temporary file
 * next to the target and copies it into place only after a successful run. pandocPDF also requires
 * a PDF engine to be on the search path.
 */
#include "core/compile/pandocexporter.h"
#include "core/compile/pandocresources.h"

#include "core/app/atomicfile.h"
#include "core/compile/exportersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryFile>

Q_LOGGING_CATEGORY(lcPandoc, "pellucidan.compile.pandocexporter")

namespace {

const QString kInstallURL = QStringLiteral("https://pandoc.org/installing.html");

} // namespace

// Formats ---------------------------------------------------------------------------------------

pandocFormat::pandocFormat(pandocExporter *exporter, const QString &formatName,
                           const QString &target, Kind formatKind, const QString &formatIcon,
                           const QString &varName, const QString &filter, const QString &suffix,
                           PreviewKind preview, const QString &formatDescription)
    : markdown(formatName), toFormat(target), kind(formatKind), previewKind(preview),
      m_exporter(exporter)
{
    icon = formatIcon;
    exportVarName = varName;
    fileFilter = filter;
    defaultSuffix = suffix;
    description = formatDescription;
    // The second entry is true exactly when the format has some preview.
    requirements = {true, preview != PreviewKind::None};
}

ExportResult pandocFormat::src(const CompileSource &source, const ExporterSettings &settings) const
{
    // Calls the markdown base class's output directly, so the Markdown is compiled without pandoc.
    return markdown::output(source, settings);
}

QStringList pandocFormat::runnableSettings(const ExporterSettings &settings,
                                           const PandocVersion &version) const
{
    // The arguments depend on the installed pandoc version as well as on the settings.
    return pandocArguments(settings, toFormat, version);
}

ExportResult pandocFormat::output(const CompileSource &source, const ExporterSettings &settings) const
{
    return output(source, settings, QString());
}

ExportResult pandocFormat::output(const CompileSource &source, const ExporterSettings &settings,
                                  const QString &outputFile) const
{
    // A failed compile is passed back untouched.
    ExportResult result = src(source, settings);
    if (!result.ok)
        return result;
    // Empty compiled Markdown stops here, before pandoc is started.
    if (result.text.isEmpty()) {
        result.ok = false;
        result.error = noContentMessage();
        return result;
    }
    // Only the project's own images go in, embedded; pandoc itself reads no file but its input.
    const pandocResources::Checked checked = pandocResources::embedProjectImages(result.text, source.projectPath);
    // The text now has out-of-project image references removed; each removed reference becomes one
    // warning line.
    result.text = checked.text;
    QStringList leftOut;
    for (const QString &reference : checked.leftOut)
        leftOut.append(QCoreApplication::translate("pandocFormat", "The image %1 lies outside the project's folder and was left out.")
                           .arg(reference));
    const PandocVersion version = m_exporter->pandocVersion();
    QStringList arguments = runnableSettings(settings, version);
    // Only operator< is used, so this reads "2.15 or later"; older versions run without --sandbox.
    if (!(version < PandocVersion{2, 15}))
        arguments.append(QStringLiteral("--sandbox"));
    // Lets pandoc resolve relative resource paths against the project folder.
    if (!source.projectPath.isEmpty())
        arguments.append(QStringLiteral("--resource-path=") + source.projectPath);
    // The engine the writer chose must be there; pandoc's own report of a missing one is cryptic.
    for (const QString &argument : arguments) {
        // Only engine options are checked; for example, "--pdf-engine=xelatex" leads to a lookup
        // of xelatex.
        if (!argument.startsWith(QLatin1String("--pdf-engine=")) && !argument.startsWith(QLatin1String("--latex-engine=")))
            continue;
        // Takes everything after the first '='.
        const QString engine = argument.section(u'=', 1);
        // Checked before pandoc runs, so a missing engine never starts a conversion.
        if (QStandardPaths::findExecutable(engine).isEmpty()) {
            result.ok = false;
            result.text.clear();
            result.error = QCoreApplication::translate("pandocFormat", "The PDF engine \"%1\" chosen in the PDF settings is not "
                                              "installed: choose another engine, or install it.")
                               .arg(engine);
            return result;
        }
    }
    PandocResult converted = m_exporter->convert(result.text, arguments, source.facts, outputFile);
    // Retried only when --sandbox was passed and the message (the warning on success, the error on
    // failure) mentions "data file". The retry runs once with the same arguments minus --sandbox,
    // and its result replaces the first whatever it is.
    if (arguments.contains(QStringLiteral("--sandbox"))
        && (converted.ok ? converted.warning : converted.error).contains(QLatin1String("data file"))) {
        // Some pandoc versions cannot reach their own data files when sandboxed; the images were
        // checked above, so the run without the sandbox reads nothing else of the writer's.
        qCInfo(lcPandoc).noquote() << "pandoc cannot run sandboxed for this format; running it without";
        arguments.removeAll(QStringLiteral("--sandbox"));
        converted = m_exporter->convert(result.text, arguments, source.facts, outputFile);
    }
    // On success the pandoc output replaces the Markdown text; on failure the text is whatever
    // convert left, which is empty for errors.
    result.ok = converted.ok;
    result.text = converted.text;
    result.error = converted.error;
    // pandoc ended well but wrote on standard error (a title-less HTML page, an unknown
    // language): its output is whole and kept; the warning goes along to be logged.
    result.warning = (leftOut + QStringList(converted.warning)).join(u'\n').trimmed();
    return result;
}

ExportResult pandocFormat::exportTo(const CompileSource &source, const ExporterSettings &settings,
                                    const QString &path) const
{
    // Text kinds use the markdown base class's exportTo and never reach the temporary-file path
    // below.
    if (kind == Kind::Text)
        return markdown::exportTo(source, settings, path);

    ExportResult result;
    // Virtual, so pandocPDF's engine check applies here.
    if (!isValid()) {
        result.error = invalidMessage();
        return result;
    }
    // pandoc writes a temporary file beside the target; only a successful run replaces the
    // target, so a failed or interrupted conversion never leaves a broken file at `path`.
    const QFileInfo target(path);
    // For a target "/x/book.pdf" this gives a hidden "/x/.book.XXXXXX.pdf", with QTemporaryFile
    // filling in the X's. Keeping it in the same folder keeps it on the same filesystem as the
    // target.
    QTemporaryFile temporary(target.absoluteDir().filePath(
        u'.' + target.completeBaseName() + QStringLiteral(".XXXXXX") + defaultSuffix));
    if (!temporary.open()) {
        result.error = QCoreApplication::translate("pandocFormat", "Could not write \"%1\": %2").arg(path, temporary.errorString());
        return result;
    }
    // Closed so that pandoc can write to it; the QTemporaryFile object still removes the file when
    // exportTo returns.
    temporary.close();
    result = output(source, settings, temporary.fileName());
    if (!result.ok)
        return result;
    QFile produced(temporary.fileName());
    // A zero-byte file counts as a failure even though pandoc reported success.
    if (!produced.open(QIODevice::ReadOnly) || produced.size() == 0) {
        result.ok = false;
        result.error = QCoreApplication::translate("pandocFormat", "pandoc wrote no output file.");
        return result;
    }
    // The contents are copied rather than the file renamed, so the temporary is still removed by
    // its destructor.
    const WriteResult written = writeFileAtomically(path, produced.readAll());
    if (!written.ok) {
        result.ok = false;
        result.error = written.error;
    }
    // The document is in the file, so no text is returned; any warning from output stays in the
    // result.
    result.text.clear();
    return result;
}

QString pandocFormat::invalidMessage() const
{
    // InvalidBecause holds the format-specific requirement, such as the engine text that pandocPDF
    // sets.
    return QCoreApplication::translate("pandocFormat", "%1 cannot be exported: it needs %2").arg(name, InvalidBecause);
}

pandocPDF::pandocPDF(pandocExporter *exporter)
    : pandocFormat(exporter, QStringLiteral("PDF"), QStringLiteral("pdf"), Kind::File,
                   QStringLiteral("application-pdf"), QStringLiteral("lastPandocPDF"),
                   QCoreApplication::translate("pandocExporter", "PDF files (*.pdf);; Any files (*)"), QStringLiteral(".pdf"),
                   PreviewKind::Pdf, QCoreApplication::translate("pandocExporter", "Needs weasyprint or LaTeX to be installed."))
{
    InvalidBecause = QCoreApplication::translate("pandocExporter",
                        "weasyprint or a valid LaTeX installation. Pandoc recommendations can be found on: "
                        "<a href='%1'>%1</a>. If you want Unicode support, you need XeLaTeX.")
                         .arg(kInstallURL);
}

bool pandocPDF::isValid() const
{
    // Any one of these on the search path makes the format valid; which engine pandoc actually
    // uses comes from the arguments and is checked in output.
    for (const char *engine : {"weasyprint", "pdflatex", "xelatex", "lualatex"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(engine)).isEmpty())
            return true;
    }
    return false;
}

QString pandocPDF::missingEngineMessage()
{
    return QCoreApplication::translate("pandocExporter",
              "PDF export needs weasyprint or a LaTeX installation with pdflatex, xelatex or "
              "lualatex on the search path (on Debian or Ubuntu: apt install weasyprint, or "
              "texlive-xetex). See %1.")
        .arg(kInstallURL);
}

// Exporter --------------------------------------------------------------------------------------

pandocExporter::pandocExporter() : basicExporter(QStringLiteral("Pandoc"), QStringLiteral("pandoc"))
{
    description = QCoreApplication::translate("pandocExporter",
                     "<p>A universal document converter. Can be used to convert Markdown to a wide "
                     "range of other formats.</p><p>Website: <a href='https://pandoc.org'>"
                     "https://pandoc.org</a></p>");
    absentTip = QCoreApplication::translate("pandocExporter", "Install pandoc to benefit from a wide range of export formats "
                                     "(DocX, ePub, PDF, etc.)");
    absentURL = kInstallURL;

    using K = pandocFormat::Kind;
    using P = pandocFormat::PreviewKind;
    // Wraps the pandocFormat construction. The order of the add calls is the order in which
    // formats are registered, with pandocPDF added between DocX and reST.
    auto add = [this](const QString &formatName, const char *to, K kind, const char *formatIcon,
                      const char *var, const QString &filter, const char *suffix, P preview,
                      const QString &text) {
        addFormat(std::make_unique<pandocFormat>(this, formatName, QLatin1String(to), kind,
                                                 QLatin1String(formatIcon), QLatin1String(var), filter,
                                                 QLatin1String(suffix), preview, text));
    };
    add(QStringLiteral("Markdown"), "markdown", K::Text, "text-x-markdown", "lastPandocMarkdown",
        QCoreApplication::translate("pandocExporter", "Markdown files (*.md);; Any files (*)"), ".md", P::Text,
        QCoreApplication::translate("pandocExporter", "Export to markdown, using pandoc. Allows more formatting options\nthan the basic "
              "pellucidan exporter."));
    add(QStringLiteral("LaTeX"), "latex", K::Text, "text-x-tex", "lastPandocLatex",
        QCoreApplication::translate("pandocExporter", "Tex files (*.tex);; Any files (*)"), ".tex", P::Text,
        QCoreApplication::translate("pandocExporter", "LaTeX is a word processor and document markup language used to create\nbeautiful "
              "documents."));
    add(QStringLiteral("HTML"), "html", K::Text, "text-html", "lastPandocHTML",
        QCoreApplication::translate("pandocExporter", "HTML files (*.html);; Any files (*)"), ".html", P::Html,
        QCoreApplication::translate("pandocExporter", "A little known format modestly used. You know, web sites for example."));
    add(QStringLiteral("ePub"), "epub", K::File, "application-epub+zip", "lastPandocePub",
        QCoreApplication::translate("pandocExporter", "ePub files (*.epub);; Any files (*)"), ".epub", P::None,
        QCoreApplication::translate("pandocExporter", "Books that don't kill trees."));
    add(QStringLiteral("OpenDocument"), "odt", K::File, "application-vnd.oasis.opendocument.text",
        "lastPandocODT", QCoreApplication::translate("pandocExporter", "OpenDocument files (*.odt);; Any files (*)"), ".odt", P::None,
        QCoreApplication::translate("pandocExporter", "OpenDocument format. Used by LibreOffice for example."));
    add(QStringLiteral("DocX"), "docx", K::File,
        "application-vnd.openxmlformats-officedocument.wordprocessingml.document", "lastPandocDocX",
        QCoreApplication::translate("pandocExporter", "DocX files (*.docx);; Any files (*)"), ".docx", P::None,
        QCoreApplication::translate("pandocExporter", "Microsoft Office (.docx) document."));
    // PDF needs its own subclass for the engine check and its own invalid message.
    addFormat(std::make_unique<pandocPDF>(this));
    add(QStringLiteral("reST"), "rst", K::Text, "text-plain", "lastPandocreST",
        QCoreApplication::translate("pandocExporter", "reST files (*.rst);; Any files (*)"), ".rst", P::Text,
        QCoreApplication::translate("pandocExporter", "reStructuredText is a lightweight markup language."));
    add(QStringLiteral("OPML"), "opml", K::Text, "text-x-opml+xml", "lastPandocOPML",
        QCoreApplication::translate("pandocExporter", "OPML files (*.opml);; Any files (*)"), ".opml", P::Text,
        QCoreApplication::translate("pandocExporter", "The purpose of this format is to provide a way to exchange information\nbetween "
              "outliners and Internet services that can be browsed or controlled\nthrough an "
              "outliner."));
}

QString pandocExporter::version() const
{
    if (isValid() == 0)
        return QString();
    // Runs "pandoc --version" with empty input and a 60-second timeout. It returns empty when
    // pandoc is missing or the run does not finish cleanly.
    const ProcessResult result = run({QStringLiteral("--version")}, QByteArray(), 60000);
    if (!result.finishedCleanly())
        return QString();
    // Only the first output line is kept, trimmed.
    return QString::fromUtf8(result.standardOutput).section(u'\n', 0, 0).trimmed();
}

PandocResult pandocExporter::convert(const QString &src, const QStringList &args,
                                     const ProjectFacts &facts, const QString &outputFile,
                                     int timeoutMs) const
{
    PandocResult result;
    const QString command = program();
    // With no program, nothing is started and the error is logged.
    if (command.isEmpty()) {
        result.error = QCoreApplication::translate("pandocExporter", "No command for pandoc.");
        qCCritical(lcPandoc).noquote() << result.error;
        return result;
    }
    QStringList arguments = args;
    // The argument order is: the caller's arguments, then --output, then the metadata arguments.
    if (!outputFile.isEmpty())
        arguments.append(QStringLiteral("--output=") + outputFile);
    arguments.append(pandocMetadataArguments(facts));

    const ProcessResult run = runProcess(command, arguments, src.toUtf8(), timeoutMs);
    if (!run.started || run.timedOut || run.crashed) {
        result.error = run.error;
        qCCritical(lcPandoc).noquote() << result.error;
        return result;
    }
    const QString stderrText = QString::fromUtf8(run.standardError);
    // The result is clean only with exit status 0 and nothing on stderr.
    if (run.exitCode == 0 && stderrText.isEmpty()) {
        result.ok = true;
        result.text = QString::fromUtf8(run.standardOutput);
        return result;
    }
    // Errors and warnings share one report that differs only in its first word; exit 0 with stderr
    // text gives "WARNING on export" and "Return code: 0".
    const QString report = QStringLiteral("%1 on export\nReturn code: %2\nCommand and parameters:\n%3\n"
                                          "Stderr content:\n%4")
                               .arg(run.exitCode != 0 ? QStringLiteral("ERROR") : QStringLiteral("WARNING"))
                               .arg(run.exitCode)
                               .arg(commandLineText(command, arguments), stderrText.trimmed());
    // A nonzero exit fails and returns no text, whatever stderr says.
    if (run.exitCode != 0) {
        result.error = report;
        qCCritical(lcPandoc).noquote() << report;
    } else {
        // pandoc did its work but complained: the caller decides what the output is worth.
        result.ok = true;
        result.text = QString::fromUtf8(run.standardOutput);
        result.warning = report;
        qCWarning(lcPandoc).noquote() << report;
    }
    return result;
}

QStringList pandocMetadataArguments(const ProjectFacts &facts)
{
    QStringList args;
    // title is optional: unset and set-but-blank are treated differently below.
    const QString title = facts.title.value_or(QString()).trimmed();
    const QString subtitle = facts.subtitle.trimmed();
    const QString author = facts.author.trimmed();
    if (!title.isEmpty())
        args.append(QStringLiteral("--variable=title:") + title);
    if (!subtitle.isEmpty())
        args.append(QStringLiteral("--variable=subtitle:") + subtitle);
    if (!author.isEmpty())
        args.append(QStringLiteral("--variable=author:") + author);
    // This argument is always added. A set title gives its trimmed text, so a title of "  " yields
    // "--metadata=title:" with nothing after it; only an unset title gives "Untitled".
    args.append(QStringLiteral("--metadata=title:")
                + (facts.title ? title : QStringLiteral("Untitled")));
    // Variables only reach templates; the document properties (a DocX's creator, an ePub's
    // language, a PDF's author) come from metadata. Without a language pandoc takes the
    // environment's, which is "C" under a C locale.
    const auto metadata = [&args](const char *key, const QString &value) {
        // Blank values are skipped and kept values are trimmed; date and language are handled the
        // same way.
        if (!value.trimmed().isEmpty())
            args.append(QStringLiteral("--metadata=%1:%2").arg(QLatin1String(key), value.trimmed()));
    };
    metadata("subtitle", subtitle);
    metadata("author", author);
    metadata("date", facts.date);
    // An empty language is skipped, which leaves pandoc to take the language from the environment.
    metadata("lang", facts.language);
    return args;
}
