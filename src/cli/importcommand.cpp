// pellucidan-cli import: outside files into a project's outline.
#include "cli/command.h"
#include "cli/projectio.h"
#include "cli/savelock.h"

#include "core/import/abstractimporter.h"
#include "core/import/importers.h"
#include "core/import/importrun.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectlock.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// Everything the command line gives, filled by parseArguments and read by runImportCommand;
// general is passed unchanged to runImport.
struct ImportArguments
{
    QString project;
    QString input;
    QString importer;
    QString format;
    QStringList options;
    GeneralImportSettings general;
    bool dryRun = false;
    bool force = false;
};

// Parses the command line; a status when it cannot be used.
std::optional<int> parseArguments(const QStringList &arguments, ImportArguments &parsed)
{
    QStringList positional;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Advances i past the option's value so the loop skips it; false when the option is the
        // last argument.
        const auto value = [&](QString &target) {
            if (++i >= arguments.size())
                return false;
            target = arguments.at(i);
            return true;
        };
        // Scratch value for --option and --split-at, fresh for each argument.
        QString option;
        if (argument == u"--importer") {
            if (!value(parsed.importer))
                return cliUsage(QStringLiteral("--importer needs a name"));
        } else if (argument == u"--format") {
            if (!value(parsed.format))
                return cliUsage(QStringLiteral("--format needs a pandoc input format"));
        } else if (argument == u"--under") {
            if (!value(parsed.general.importUnderID))
                return cliUsage(QStringLiteral("--under needs an item ID"));
        } else if (argument == u"--option") {
            // Only the presence of "=" is checked here; runImportCommand splits at the first "=",
            // so "a=b=c" sets option "a" to "b=c".
            if (!value(option) || !option.contains(u'='))
                return cliUsage(QStringLiteral("--option needs NAME=VALUE"));
            parsed.options.append(option);
        } else if (argument == u"--top-level-folder") {
            parsed.general.topLevelFolder = true;
        } else if (argument == u"--trim-titles") {
            parsed.general.trimLongTitles = true;
        } else if (argument == u"--split-at") {
            if (!value(option))
                return cliUsage(QStringLiteral("--split-at needs a mark"));
            // Giving --split-at also turns scene splitting on; the mark text is converted by
            // splitMarkFromField.
            parsed.general.splitScenes = true;
            parsed.general.splitMark = GeneralImportSettings::splitMarkFromField(option);
        } else if (argument == u"--dry-run") {
            parsed.dryRun = true;
        } else if (argument == u"--force") {
            parsed.force = true;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return cliUsage(QStringLiteral("unknown option %1").arg(argument));
        } else {
            positional.append(argument);
        }
    }
    // Exactly two positionals, in order: the project, then the file or folder to import.
    if (positional.size() != 2)
        return cliUsage(QStringLiteral("import takes a project file and the file or folder to import"));
    parsed.project = positional.at(0);
    parsed.input = positional.at(1);
    if (parsed.importer.isEmpty())
        return cliUsage(QStringLiteral("import needs --importer markdown|folder|opml|mindmap|pandoc"));
    // --format is required with the pandoc importer and refused with every other importer.
    if (parsed.importer == u"pandoc" && parsed.format.isEmpty())
        return cliUsage(QStringLiteral("the pandoc importer needs --format (one of: %1)")
                            .arg(importers::pandocFormats().join(QStringLiteral(", "))));
    if (parsed.importer != u"pandoc" && !parsed.format.isEmpty())
        return cliUsage(QStringLiteral("--format goes with --importer pandoc only"));
    return std::nullopt;
}

// One compact JSON object on one line; an item without a parent gets an empty "parent".
QString itemLine(const outlineItem *item)
{
    QJsonObject line{{QStringLiteral("id"), item->ID()},
                     {QStringLiteral("type"), item->isFolder() ? QStringLiteral("folder") : QStringLiteral("md")},
                     {QStringLiteral("title"), item->title()},
                     {QStringLiteral("parent"), item->parent() ? item->parent()->ID() : QString()}};
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
}

// Builds "title: error (detail); the project was not changed", adding each part only when it is
// non-empty, and exits with status 1.
int failed(const ImportRunResult &result)
{
    QString message = result.error;
    if (!result.detail.isEmpty())
        message += QStringLiteral(" (%1)").arg(result.detail);
    if (!result.errorTitle.isEmpty())
        message = result.errorTitle + QStringLiteral(": ") + message;
    return cliError(message + QStringLiteral("; the project was not changed"));
}

int runImportCommand(const QStringList &arguments)
{
    quietLogging();
    ImportArguments parsed;
    if (const auto status = parseArguments(arguments, parsed))
        return *status;
    // Null for an unknown importer key, or for a pandoc input format that createByKey does not
    // accept.
    auto importer = importers::createByKey(parsed.importer, parsed.format);
    if (!importer) {
        if (parsed.importer == u"pandoc")
            return cliUsage(QStringLiteral("pandoc cannot be used to import \"%1\" (one of: %2)")
                                .arg(parsed.format, importers::pandocFormats().join(QStringLiteral(", "))));
        return cliUsage(QStringLiteral("unknown importer \"%1\"").arg(parsed.importer));
    }
    // Options are applied in command-line order, so a later value for the same name is set after
    // an earlier one; the first rejected option ends the run with status 2.
    for (const QString &option : std::as_const(parsed.options)) {
        const qsizetype equals = option.indexOf(u'=');
        QString error;
        if (!importer->setValueFromText(option.left(equals), option.mid(equals + 1), &error))
            return cliUsage(error);
    }
    if (!importer->isValid())
        return cliError(QStringLiteral("pandoc is not installed; install it to import %1 files")
                            .arg(importer->name()));
    // A dangling symbolic link fails exists() but is still passed to the importer.
    if (!QFileInfo::exists(parsed.input) && !QFileInfo(parsed.input).isSymLink())
        return cliError(QStringLiteral("%1: no such file or folder").arg(parsed.input));

    settings().reset();
    if (!QFileInfo::exists(parsed.project))
        return cliError(QStringLiteral("%1: no such project file").arg(parsed.project));
    Project project;
    const ProjectLoadResult loaded = loadProject(project, parsed.project);
    if (!loaded.opened)
        return cliError(loaded.message);
    // Any load error or unreadable file stops the command before anything is imported or saved.
    if (!loaded.errors.isEmpty() || !loaded.unreadableFiles.isEmpty())
        return cliError(QStringLiteral("%1 did not load cleanly (see pellucidan-cli check); nothing was "
                                       "imported").arg(parsed.project));

    QTextStream out(stdout);
    if (parsed.dryRun) {
        // The same import into a throw-away copy of the outline, so IDs and places are the real ones.
        outlineModel copy;
        // The outline goes out to XML and back into a separate model; if either step fails, the
        // dry run stops with status 1.
        const OutlineXmlResult xml = project.mdlOutline()->saveToXML();
        if (!xml.ok || !copy.loadFromXML(xml.data).ok)
            return cliError(QStringLiteral("the outline of %1 could not be copied").arg(parsed.project));
        // The import changes only the copy; this path never takes the lock or saves.
        const ImportRunResult result = runImport(&copy, *importer, parsed.input, parsed.general);
        if (!result.ok)
            return failed(result);
        for (const outlineItem *item : result.items)
            out << itemLine(item) << '\n';
        return 0;
    }

    // The lock is taken after the dry-run branch and before the outline changes;
    // lockProjectForSave returns a non-zero status when it cannot lock, and that status is
    // returned as is.
    ProjectLock lock;
    if (const int status = lockProjectForSave(lock, project.path(), parsed.force))
        return status;
    const ImportRunResult result = runImport(project.mdlOutline(), *importer, parsed.input, parsed.general);
    if (!result.ok)
        return failed(result);
    // --force affects only the lock: clashes and outside changes always refuse this save.
    const ProjectSaveResult saved = saveProject(project, settings().saveToZip(), ClashPolicy::Refuse,
                                                OutsideChangePolicy::Refuse);
    if (!saved.ok) {
        // One reason is chosen, in order: files changed on disk, clashing files, files not
        // written, else the storage's own error text.
        QString why = saved.error;
        if (!saved.changedOnDisk.isEmpty())
            why = QStringLiteral("%1 changed by another program since it was read")
                      .arg(saved.changedOnDisk.join(QStringLiteral(", ")));
        else if (!saved.clashes.isEmpty())
            why = QStringLiteral("%1 would be overwritten and is not part of the project")
                      .arg(saved.clashes.join(QStringLiteral(", ")));
        else if (!saved.unsavedFiles.isEmpty())
            why = QStringLiteral("%1 could not be written").arg(saved.unsavedFiles.join(QStringLiteral(", ")));
        return cliError(QStringLiteral("project %1 not saved: %2").arg(project.path(), why));
    }
    // Created items are printed only after the save succeeded.
    for (const outlineItem *item : result.items)
        out << itemLine(item) << '\n';
    return 0;
}

const CliCommandRegistration registration(CliCommand{
    QStringLiteral("import"),
    QStringLiteral("import PROJECT.plq FILE --importer markdown|folder|opml|mindmap|pandoc [--format F] "
                   "[--under ID] [--option NAME=VALUE]... [--top-level-folder] [--trim-titles] "
                   "[--split-at MARK] [--dry-run] [--force]"),
    &runImportCommand,
    QStringLiteral("Imports FILE (a folder for --importer folder) into the project and saves it; only\n"
                   "new and changed files are written. Prints each created item as a JSON line (id,\n"
                   "type, title, parent). --under puts the items in the folder ID, --format names the\n"
                   "pandoc input format, --option sets an importer's own option. --dry-run prints\n"
                   "what would be created and writes nothing. On any error the project is left as\n"
                   "it was.")});

} // namespace
