/*
 * Finds pandoc and runs it as a child process to convert text from one format to another, with
 * HTML-to-plain-text and HTML-to-Markdown helpers built on top of it. isValid ranks where pandoc
 * can be found: the search path first, then the custom path stored for the pandoc exporter. runCmd
 * turns that rank into the program to start. convert writes the source to the process's standard
 * input and reads the result from its standard output. The helpers fall back to QTextDocument when
 * pandoc is absent, and every lookup is redone on each call, so no state is kept between calls.
 */
#include "core/compile/converters.h"

#include "core/compile/basicexporter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>

Q_LOGGING_CATEGORY(lcConverter, "pellucidan.compile.converters")

QString pandocConverter::path()
{
    // Empty when no executable named pandoc is on the search path; a hit here outranks any custom
    // path in isValid.
    return QStandardPaths::findExecutable(QStringLiteral("pandoc"));
}

QString pandocConverter::customPath()
{
    // Reads the key that basicExporter derives for "Pandoc" from the default QSettings, so a path
    // changed in the preferences applies on the next call; empty when never stored.
    return QSettings().value(basicExporter::customPathKey(QStringLiteral("Pandoc")), QString()).toString();
}

int pandocConverter::isValid()
{
    // Level 2 wins even when a custom path is also set, so runCmd then starts the search-path
    // copy.
    if (!path().isEmpty())
        return 2;
    const QString custom = customPath();
    // The custom path counts only when it names an existing regular file, so a stale setting gives
    // 0 rather than a program that cannot start.
    if (!custom.isEmpty() && QFileInfo(custom).isFile())
        return 1;
    return 0;
}

QString pandocConverter::runCmd()
{
    // Calls isValid again, so both lookups are repeated for every conversion.
    switch (isValid()) {
    case 2: return path();
    case 1: return customPath();
    default: return QString();
    }
}

pandocConverter::Result pandocConverter::convert(const QString &src, const QString &from,
                                                 const QString &to, const QStringList &args,
                                                 const QString &outputfile, int timeoutMs)
{
    // The text is encoded as UTF-8 and handed to the byte overload, which does all the work.
    return convert(src.toUtf8(), from, to, args, outputfile, timeoutMs);
}

pandocConverter::Result pandocConverter::convert(const QByteArray &src, const QString &from,
                                                 const QString &to, const QStringList &args,
                                                 const QString &outputfile, int timeoutMs)
{
    Result result;
    const QString program = runCmd();
    if (program.isEmpty()) {
        result.error = QStringLiteral("pandocConverter is called but not valid.");
        qCCritical(lcConverter).noquote() << result.error;
        return result;
    }
    // For example, HTML to plain gives "--from=html --to=plain", then the caller's arguments, with
    // "--output=..." last when an output file is given.
    QStringList arguments{QStringLiteral("--from=") + from, QStringLiteral("--to=") + to};
    arguments += args;
    if (!outputfile.isEmpty())
        arguments.append(QStringLiteral("--output=") + outputfile);

    const ProcessResult run = runProcess(program, arguments, src, timeoutMs);
    // A program that did not start, timed out or crashed returns run.error unchanged, before
    // stderr or the exit code are looked at.
    if (!run.started || run.timedOut || run.crashed) {
        result.error = run.error;
        qCCritical(lcConverter).noquote() << result.error;
        return result;
    }
    // Checked before the exit code, so a warning printed with exit status 0 still fails and
    // becomes the error text.
    if (!run.standardError.isEmpty()) {
        result.error = QString::fromUtf8(run.standardError);
        qCCritical(lcConverter).noquote() << result.error;
        return result;
    }
    // A failure that printed nothing is still a failure, not an empty conversion.
    if (run.exitCode != 0) {
        result.error = QCoreApplication::translate("pandocConverter", "pandoc failed with exit status %1.")
                           .arg(run.exitCode);
        qCCritical(lcConverter).noquote() << result.error;
        return result;
    }
    // Reached only after a clean start, silent stderr and exit status 0.
    result.ok = true;
    result.text = QString::fromUtf8(run.standardOutput);
    return result;
}

std::optional<QString> HTML2PlainText(const QString &html)
{
    // Any nonzero level uses pandoc. A pandoc failure gives nullopt and never falls through to
    // QTextDocument, so callers can tell a failure from an empty result.
    if (pandocConverter::isValid() != 0) {
        const auto converted = pandocConverter::convert(html, QStringLiteral("html"), QStringLiteral("plain"));
        if (!converted.ok)
            return std::nullopt;
        return converted.text;
    }
    // Without pandoc the rich-text engine parses the HTML; this branch always returns a value.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

std::optional<QString> HTML2MD(const QString &html)
{
    if (pandocConverter::isValid() != 0) {
        const auto converted = pandocConverter::convert(html, QStringLiteral("html"), QStringLiteral("markdown"));
        if (!converted.ok)
            return std::nullopt;
        return converted.text;
    }
    // Without pandoc there is no Markdown converter here, so the result is the QTextDocument plain
    // text from HTML2PlainText.
    return HTML2PlainText(html);
}
