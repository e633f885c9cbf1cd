/*
 * Implements the compile command, which either lists every exporter's formats or exports one
 * project to one output file. findFormat turns the format text into an exporter and format pair.
 * The exporter and the format are both checked before any file is read, so a missing tool fails
 * early. Exporter settings then come from the given JSON file or from
 * ExporterSettings::defaultPath(). Next the project is loaded with settings() reset, and the
 * format's exportTo receives it as a CompileSource. Problems that do not stop the load, and any
 * export warning, are printed on stderr as warnings.
 */
#include "cli/command.h"

#include "core/compile/basicexporter.h"
#include "core/compile/basicformat.h"
#include "core/compile/exporters.h"
#include "core/compile/exportersettings.h"
#include "core/compile/pandocexporter.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

// Prints each exporter, then each of its formats as "exporter:format" with its alias in
// parentheses and at most one bracketed reason why it cannot be used; it always returns 0.
int listFormats()
{
    QTextStream out(stdout);
    // Inverts formatAliases() so an alias can be found from the full name; if two aliases name the
    // same target, the later insert wins.
    QHash<QString, QString> aliasOf;
    for (const auto &[alias, target] : formatAliases())
        aliasOf.insert(target, alias);
    for (basicExporter *exporter : exporters()) {
        // isValid() on an exporter returns a number and is only compared with zero, here and in
        // compile().
        const bool present = exporter->isValid() != 0;
        out << exporter->name;
        if (!present)
            out << "  [missing: " << exporter->cmd << " is not installed]";
        out << '\n';
        for (basicFormat *format : exporter->exportTo()) {
            const QString full = exporter->name + u':' + format->name;
            out << "  " << full;
            if (aliasOf.contains(full))
                out << "  (" << aliasOf.value(full) << ')';
            // Reasons are checked in this order: not implemented, exporter missing, then the
            // format's own requirement; only the first that applies is printed.
            if (!format->implemented)
                out << "  [not implemented yet]";
            else if (!present)
                out << "  [missing: " << exporter->cmd << ']';
            else if (!format->isValid())
                out << "  [missing: "
                    << (format->name == u"PDF" ? QStringLiteral("weasyprint or a LaTeX engine") : format->InvalidBecause)
                    << ']';
            out << '\n';
        }
    }
    return 0;
}

int compile(const QStringList &arguments)
{
    // pandoc's failures and warnings come back in the result, which is printed below once.
    QLoggingCategory::setFilterRules(QStringLiteral("pellucidan.compile.pandocexporter.warning=false\n"
                                                    "pellucidan.compile.pandocexporter.critical=false"));
    QString projectPath, formatSpec, outputPath, settingsPath;
    bool list = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Accepts both "--opt=value" and "--opt value"; the second form advances i past the value.
        // Example: "-o out.html" sets target to "out.html" and moves i by one. "--format=" yields
        // an empty value, which the empty-format check below rejects.
        auto takeValue = [&](const QString &option, QString &target) {
            if (argument.startsWith(option + u'=')) {
                target = argument.mid(option.size() + 1);
                return true;
            }
            if (argument == option) {
                if (i + 1 >= arguments.size())
                    return false;
                target = arguments.at(++i);
                return true;
            }
            return false;
        };
        if (argument == u"--list") {
            list = true;
        } else if (argument == u"--format" || argument.startsWith(QLatin1String("--format="))
                   || argument == u"-f") {
            if (!takeValue(argument == u"-f" ? QStringLiteral("-f") : QStringLiteral("--format"), formatSpec))
                return cliUsage(QStringLiteral("--format needs a value"));
        } else if (argument == u"-o" || argument == u"--output" || argument.startsWith(QLatin1String("--output="))) {
            if (!takeValue(argument == u"-o" ? QStringLiteral("-o") : QStringLiteral("--output"), outputPath))
                return cliUsage(QStringLiteral("-o needs a file name"));
        } else if (argument == u"--settings" || argument.startsWith(QLatin1String("--settings="))) {
            if (!takeValue(QStringLiteral("--settings"), settingsPath))
                return cliUsage(QStringLiteral("--settings needs a file name"));
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return cliUsage(QStringLiteral("unknown option \"%1\"").arg(argument));
        } else if (projectPath.isEmpty()) {
            projectPath = argument;
        } else {
            return cliUsage(QStringLiteral("only one project can be compiled at a time"));
        }
    }
    // --list wins over everything else: the other arguments are parsed but their presence is not
    // required.
    if (list)
        return listFormats();
    if (projectPath.isEmpty())
        return cliUsage(QStringLiteral("compile needs a project file"));
    if (formatSpec.isEmpty())
        return cliUsage(QStringLiteral("compile needs --format (see pellucidan-cli compile --list)"));
    if (outputPath.isEmpty())
        return cliUsage(QStringLiteral("compile needs -o OUTPUT"));

    // found.format is null when the text matches no format; found.exporter is used only after this
    // check.
    const FormatLookup found = findFormat(formatSpec);
    if (!found.format)
        return cliUsage(QStringLiteral("unknown format \"%1\" (see pellucidan-cli compile --list)").arg(formatSpec));
    if (!found.format->implemented)
        return cliUsage(QStringLiteral("the format \"%1\" is not implemented yet").arg(formatSpec));
    // A missing exporter is a status-1 error, while an unknown or unimplemented format is a usage
    // error (status 2).
    if (found.exporter->isValid() == 0)
        return cliError(QStringLiteral("%1 is not installed: %2")
                            .arg(found.exporter->cmd, found.exporter->absentTip));
    if (!found.format->isValid()) {
        // pandoc formats build their own explanation; other formats use InvalidBecause.
        if (auto *pandocFmt = dynamic_cast<pandocFormat *>(found.format))
            return cliError(pandocFmt->invalidMessage());
        return cliError(QStringLiteral("%1 cannot be used: it needs %2")
                            .arg(found.format->name, found.format->InvalidBecause));
    }

    // The exporter settings: the file given, else the user's own, else the defaults.
    ExporterSettings exporterSettings;
    // A given settings file must be a regular file; without one, the default path is loaded, and a
    // failed load there is an error too.
    if (!settingsPath.isEmpty()) {
        if (!QFileInfo(settingsPath).isFile())
            return cliError(QStringLiteral("settings file \"%1\" not found").arg(settingsPath));
        const auto loaded = exporterSettings.loadFile(settingsPath);
        if (!loaded.ok)
            return cliError(loaded.error);
    } else {
        const auto loaded = exporterSettings.loadFile(ExporterSettings::defaultPath());
        if (!loaded.ok)
            return cliError(loaded.error);
    }

    if (!QFileInfo::exists(projectPath))
        return cliError(QStringLiteral("project \"%1\" not found").arg(projectPath));
    // settings() is shared by the whole process; it is reset before the load, as openProject in
    // projectcommands.cpp does.
    settings().reset();
    Project project;
    // The absolute path is passed, so the project's path does not depend on the working directory.
    const ProjectLoadResult opened = loadProject(project, QFileInfo(projectPath).absoluteFilePath());
    if (!opened.opened)
        return cliError(opened.message.isEmpty()
                            ? QStringLiteral("could not open \"%1\"").arg(projectPath)
                            : opened.message);
    // Load errors and unreadable files do not stop the compile; they are printed as warnings and
    // the export goes on.
    for (const QString &error : opened.errors)
        QTextStream(stderr) << "pellucidan-cli: warning: " << error << '\n';
    for (const QString &file : opened.unreadableFiles)
        QTextStream(stderr) << "pellucidan-cli: warning: not loaded: " << file << '\n';

    // The output is resolved against the current directory before it reaches the exporter.
    const QString target = QFileInfo(outputPath).absoluteFilePath();
    const ExportResult result = found.format->exportTo(CompileSource::fromProject(project),
                                                       exporterSettings, target);
    // The warning is printed even when the export fails, before the error line.
    if (!result.warning.isEmpty())
        QTextStream(stderr) << "pellucidan-cli: warning: " << result.warning << '\n';
    if (!result.ok)
        return cliError(result.error);
    return 0;
}

const CliCommandRegistration registration(CliCommand{
    QStringLiteral("compile"),
    QStringLiteral("compile PROJECT.plq --format FORMAT -o OUTPUT [--settings FILE] | compile --list"),
    &compile,
    QStringLiteral("Compiles the project into OUTPUT. --list prints the formats: plain text, Markdown\n"
                   "and HTML are built in; ePub, ODT, DocX, PDF and more need pandoc. --settings\n"
                   "reads the compile settings from a JSON file instead of the project's.")});

} // namespace
