/*
 * Imports any format pandoc can read. It runs pandoc on the file to convert it to Markdown or
 * OPML, as the "formatTo" setting chooses, and reads pandoc's standard output with
 * markdownImporter::readText or opmlImporter::readText. Each instance stands for one input format,
 * given to the constructor together with its name, file filter, icon and description. read checks
 * that pandoc is found and that the file is readable and non-empty, builds the command with
 * arguments, runs it, and decodes the output strictly as UTF-8 before handing it on.
 */
#include "core/import/pandocimporter.h"

#include "core/compile/converters.h"
#include "core/compile/processrunner.h"
#include "core/import/markdownimporter.h"
#include "core/import/opmlimporter.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString pandocTitle()
{
    return QCoreApplication::translate("Import", "Pandoc Import");
}

} // namespace

pandocImporter::pandocImporter(QString name, QString formatFrom, QString fileFormat, QString icon,
                               QString description)
    : m_name(std::move(name)), m_formatFrom(std::move(formatFrom)),
      m_fileFormat(std::move(fileFormat)), m_icon(std::move(icon)),
      m_description(std::move(description))
{
    addGroup(QCoreApplication::translate("Import", "Pandoc import"));
    addSetting(QStringLiteral("info"), QStringLiteral("label"),
               QCoreApplication::translate("Import", "<b>Info:</b> Pellucidan can import from <b>markdown</b> or <b>OPML</b>. "
                        "Pandoc will convert your document to either (see option below), and then it "
                        "will be imported in pellucidan. One or the other might give better result "
                        "depending on your document. <br/>&nbsp;"));
    addSetting(QStringLiteral("formatTo"), QStringLiteral("combo"), QCoreApplication::translate("Import", "Import using:"),
               QStringLiteral("markdown"), QString(), QVariant(), QVariant(),
               QStringLiteral("markdown|OPML"));
    addSetting(QStringLiteral("wrap"), QStringLiteral("combo"), QCoreApplication::translate("Import", "Wrap lines:"),
               QStringLiteral("none"),
               QCoreApplication::translate("Import", "<p>Should pandoc create cosmetic / non-semantic line-breaks?</p><p>"
                        "<b>auto</b>: wraps at 72 characters.<br> <b>none</b>: no line wrap.<br> "
                        "<b>preserve</b>: tries to preserves line wrap from the original document.</p>"),
               QVariant(), QVariant(), QStringLiteral("auto|none|preserve"));
    // The groups that a fresh markdownImporter declares are appended after the pandoc ones.
    appendGroups(markdownImporter().groups());
}

bool pandocImporter::isValid() const
{
    // pandocConverter::isValid returns a number; any non-zero value counts as available.
    return pandocConverter::isValid() != 0;
}

QStringList pandocImporter::arguments(const QString &path) const
{
    // Lowercased so that the combo's "OPML" becomes pandoc's "opml". Example: formatFrom "docx",
    // path "a.docx", formatTo "OPML" and wrap "none" give --from=docx a.docx --to=opml --wrap=none
    // --standalone.
    const QString to = value(QStringLiteral("formatTo")).toString().toLower();
    QStringList args{QStringLiteral("--from=") + m_formatFrom, path, QStringLiteral("--to=") + to,
                     QStringLiteral("--wrap=") + value(QStringLiteral("wrap")).toString()};
    // --standalone makes pandoc write a whole document rather than a fragment, and
    // opmlImporter::readBytes requires the "body" element of a whole document.
    if (to == u"opml")
        args.append(QStringLiteral("--standalone"));
    return args;
}

ImportReadResult pandocImporter::read(const QString &path, const QString &parentTitle)
{
    const QString program = pandocConverter::runCmd();
    // An empty command means pandoc was not found.
    if (program.isEmpty())
        return ImportReadResult::failure(pandocTitle(), QCoreApplication::translate("Import", "Pandoc is not installed."));
    // pandoc reads the file itself; it is still checked first, so a pipe or a huge file never
    // reaches it.
    QByteArray probe;
    QString error;
    if (!readImportFile(path, &probe, &error))
        return ImportReadResult::failure(pandocTitle(), error);
    if (probe.isEmpty())
        return ImportReadResult::failure(pandocTitle(),
                                         QCoreApplication::translate("Import", "%1 is empty: there is nothing to import.").arg(path));
    // The content was needed only for the checks; clearing it frees that memory while pandoc runs.
    probe.clear();
    // "--" would be read as an option by pandoc; a path starting with "-" gets "./" first.
    const QString safePath = path.startsWith(u'-') ? QStringLiteral("./") + path : path;
    const QStringList args = arguments(safePath);
    const ProcessResult run = runProcess(program, args);
    if (!run.finishedCleanly()) {
        // The reason shown is the first non-empty one of the process error, pandoc's trimmed
        // standard error and the exit status. The command line goes into the detail.
        QString why = run.error;
        if (why.isEmpty())
            why = QString::fromUtf8(run.standardError).trimmed();
        if (why.isEmpty())
            why = QStringLiteral("exit status %1").arg(run.exitCode);
        return ImportReadResult::failure(pandocTitle(),
                                         QCoreApplication::translate("Import", "Pandoc could not convert %1: %2").arg(path, why),
                                         commandLineText(program, args));
    }
    // Stateless, so hasError reflects only this one buffer. An invalid sequence anywhere fails the
    // import instead of being replaced.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString converted = decoder.decode(run.standardOutput);
    if (decoder.hasError())
        return ImportReadResult::failure(pandocTitle(), QCoreApplication::translate("Import", "Pandoc's output is not UTF-8 text."));
    // Output that is empty or only whitespace succeeds with no items instead of failing.
    if (converted.trimmed().isEmpty())
        return ImportReadResult::success({});
    // The setting is read again here, lowercased as in arguments, so the reader matches the format
    // pandoc was asked for. Only the Markdown reader uses parentTitle.
    if (value(QStringLiteral("formatTo")).toString().toLower() == u"opml")
        return opmlImporter::readText(converted);
    return markdownImporter::readText(converted, parentTitle);
}
