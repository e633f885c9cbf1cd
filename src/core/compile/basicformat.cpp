/*
 * Gives the default behaviour of an output format. It provides a display name that marks
 * unimplemented formats, escaping of separator text through the shortcodes table, and a base
 * output() that always fails. exportTo() runs output() and then writes its text atomically as
 * UTF-8. A subclass overrides output() to produce text, and exportTo() turns an empty text or a
 * failed write into a failure whose reason is logged at critical.
 */
#include "core/compile/basicformat.h"

#include "core/app/atomicfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFormat, "pellucidan.compile.basicformat")

basicFormat::basicFormat(const QString &formatName, const QString &formatDescription,
                         const QString &formatIcon)
    : name(formatName), description(formatDescription), icon(formatIcon)
{
}

basicFormat::~basicFormat() = default;

QString basicFormat::displayName() const
{
    if (implemented)
        return name;
    return QCoreApplication::translate("exporterDialog", "%1 (not implemented yet)").arg(name);
}

QList<QPair<QString, QString>> basicFormat::shortcodes() const
{
    return {{QStringLiteral("\n"), QStringLiteral("\\n")}};
}

QString basicFormat::escapes(const QString &text) const
{
    QString result = text;
    // Each real character is replaced by its shown form, in list order. For example, "a", line
    // feed, "b" becomes "a\nb" with a literal backslash and n.
    for (const auto &[real, shown] : shortcodes())
        result.replace(real, shown);
    return result;
}

QString basicFormat::descapes(const QString &text) const
{
    QString result = text;
    // This reverses escapes, so a separator typed as backslash-n is stored as a real line feed.
    for (const auto &[real, shown] : shortcodes())
        result.replace(shown, real);
    return result;
}

ExportResult basicFormat::output(const CompileSource &, const ExporterSettings &) const
{
    // ok stays false, so a format that does not override output() fails both preview and export
    // with this message, and nothing is written.
    ExportResult result;
    result.error = QCoreApplication::translate("basicFormat", "%1 is not implemented yet.").arg(name);
    return result;
}

ExportResult basicFormat::exportTo(const CompileSource &source, const ExporterSettings &settings,
                                   const QString &path) const
{
    ExportResult result = output(source, settings);
    // A failed output is passed back unchanged, with its own error and no log entry here.
    if (!result.ok)
        return result;
    if (result.text.isEmpty()) {
        result.ok = false;
        result.error = noContentMessage();
        qCCritical(lcFormat).noquote() << result.error;
        return result;
    }
    // The text keeps its compiled content even when the write fails; only ok and the error change.
    const WriteResult written = writeFileAtomically(path, result.text.toUtf8());
    if (!written.ok) {
        result.ok = false;
        result.error = written.error;
        qCCritical(lcFormat).noquote() << result.error;
    }
    return result;
}

QString basicFormat::projectPath(const QString &projectFile)
{
    if (projectFile.isEmpty())
        return QString();
    // For example, "/books/novel.msk" gives "/books".
    return QFileInfo(projectFile).absolutePath();
}

QString basicFormat::noContentMessage()
{
    return QCoreApplication::translate("basicFormat", "No content. Nothing saved.");
}
