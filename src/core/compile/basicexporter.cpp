/*
 * Holds one exporter's name, program and owned formats, and decides which program to start. The
 * custom path is read from the application settings when the exporter is built, and setCustomPath
 * writes it back. isValid prefers a program found on the search path over the custom path.
 * program() turns that level into a path, and run() hands the path to runProcess, or logs and
 * returns an error when there is none. Formats are owned through unique pointers and handed out as
 * raw pointers.
 */
#include "core/compile/basicexporter.h"

#include "core/compile/basicformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcExporter, "pellucidan.compile.basicexporter")

basicExporter::basicExporter(const QString &exporterName, const QString &program)
    : name(exporterName), cmd(program)
{
    m_customPath = QSettings().value(customPathKey(name), QString()).toString();
}

basicExporter::~basicExporter() = default;

QList<basicFormat *> basicExporter::exportTo() const
{
    QList<basicFormat *> formats;
    // The pointers stay valid while the exporter lives, because growing the vector moves the
    // unique pointers and not the formats they own.
    for (const auto &format : m_formats)
        formats.append(format.get());
    return formats;
}

basicFormat *basicExporter::getFormatByName(const QString &formatName) const
{
    for (const auto &format : m_formats) {
        // Formats are matched by their untranslated name, exactly and case-sensitively. When two
        // formats share a name, the first one added wins.
        if (format->name == formatName)
            return format.get();
    }
    return nullptr;
}

void basicExporter::setCustomPath(const QString &path)
{
    m_customPath = path;
    QSettings().setValue(customPathKey(name), path);
}

QString basicExporter::customPathKey(const QString &exporterName)
{
    return QStringLiteral("Exporters/%1_customPath").arg(exporterName);
}

QString basicExporter::path() const
{
    // An empty command means there is no outside program, so no search is made and the result is
    // empty.
    if (cmd.isEmpty())
        return QString();
    return QStandardPaths::findExecutable(cmd);
}

int basicExporter::isValid() const
{
    // The search path wins even when a custom path is set and exists.
    if (!path().isEmpty())
        return 2;
    // A custom path must name an existing plain file; a folder or a missing file gives 0.
    if (!m_customPath.isEmpty() && QFileInfo(m_customPath).isFile())
        return 1;
    return 0;
}

QString basicExporter::program() const
{
    switch (isValid()) {
    case 2: return path().isEmpty() ? cmd : path();
    case 1: return m_customPath;
    default: return QString();
    }
}

ProcessResult basicExporter::run(const QStringList &args, const QByteArray &input, int timeoutMs) const
{
    // An empty command here means level 0, so no process is started.
    const QString command = program();
    if (command.isEmpty()) {
        ProcessResult result;
        result.error = QCoreApplication::translate("basicExporter", "No command for %1.").arg(name);
        qCCritical(lcExporter).noquote() << result.error;
        return result;
    }
    return runProcess(command, args, input, timeoutMs);
}

void basicExporter::addFormat(std::unique_ptr<basicFormat> format)
{
    m_formats.push_back(std::move(format));
}
