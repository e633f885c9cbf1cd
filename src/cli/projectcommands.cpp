// pellucidan-cli commands that create, inspect, check, convert and edit projects.
#include "cli/command.h"
#include "cli/projectio.h"
#include "cli/savelock.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"
#include "core/storage/conflictcopies.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectformat.h"
#include "core/storage/projectlock.h"
#include "core/templates/templates.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardItemModel>
#include <QTextStream>

#include <optional>

// The commands report problems themselves, one line each; the storage's log lines stay quiet.
void quietLogging()
{
    // Silences debug, info and warning for every pellucidan.* category; critical messages still
    // pass, and main's message handler prints them.
    QLoggingCategory::setFilterRules(QStringLiteral("pellucidan.*.debug=false\npellucidan.*.info=false\n"
                                                    "pellucidan.*.warning=false"));
}

// Returns a status to exit with, or nullopt when the argument was taken as the path. Only
// arguments starting with "--" count as unknown options, so "-x" becomes a path. A second path is
// a usage error; whether any path was given is left to the caller.
std::optional<int> takeProjectPath(const QString &argument, QString &path)
{
    if (argument.startsWith(QLatin1String("--")))
        return cliUsage(QStringLiteral("unknown option %1").arg(argument));
    if (!path.isEmpty())
        return cliUsage(QStringLiteral("too many arguments"));
    path = argument;
    return std::nullopt;
}

// An empty path is a usage error (2); a path that is not a regular file, missing or a folder, is a
// status-1 error.
std::optional<int> requireProjectFile(const QString &command, const QString &path)
{
    if (path.isEmpty())
        return cliUsage(QStringLiteral("%1 needs a project path").arg(command));
    if (!QFileInfo(path).isFile())
        return cliError(QStringLiteral("%1: no such project file").arg(path));
    return std::nullopt;
}

// Opens a project the way the main window does: settings reset, fresh models, then the storage.
bool openProject(Project &project, const QString &path, ProjectLoadResult &result)
{
    // Reset comes before the existence check, so it happens on every call.
    settings().reset();
    if (!QFileInfo::exists(path)) {
        cliError(QStringLiteral("%1: no such project file").arg(path));
        return false;
    }
    // When the load fails, its message is printed here, and callers only return 1.
    result = loadProject(project, path);
    if (!result.opened) {
        cliError(result.message);
        return false;
    }
    return true;
}

// Status 0 makes cliError only print; whether these lines change the exit status is up to the
// caller, as runCheck does.
void reportLoadErrors(const ProjectLoadResult &result)
{
    for (const QString &error : result.errors)
        cliError(QStringLiteral("%1 wasn't found in project file.").arg(error), 0);
    for (const QString &warning : result.warnings)
        cliError(QStringLiteral("warning: %1").arg(warning), 0);
}

// Prints each file moved aside, then returns 0 on success; otherwise it prints one reason and
// returns 1. Example: changedOnDisk {"a.md"} gives "a.md was changed by another program since it
// was read (use --force to overwrite it)".
int reportSave(const ProjectSaveResult &saved, const QString &path)
{
    for (const QString &moved : saved.movedAside)
        cliError(QStringLiteral("moved aside: %1").arg(moved), 0);
    if (saved.ok)
        return 0;
    if (!saved.changedOnDisk.isEmpty()) {
        return cliError(QStringLiteral("project %1 not saved: %2 %3 changed by another program since %4 read "
                                       "(use --force to overwrite %5)")
                            .arg(path, saved.changedOnDisk.join(QStringLiteral(", ")),
                                 saved.changedOnDisk.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"),
                                 saved.changedOnDisk.size() == 1 ? QStringLiteral("it was") : QStringLiteral("they were"),
                                 saved.changedOnDisk.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    }
    if (!saved.clashes.isEmpty()) {
        return cliError(QStringLiteral("project %1 not saved: %2 %3 not part of the project and would be overwritten "
                                       "(use --force to move %4 aside)")
                            .arg(path, saved.clashes.join(QStringLiteral(", ")),
                                 saved.clashes.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"),
                                 saved.clashes.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    }
    // Each unsaved file gets its own line; without any, the storage's error text is printed.
    // Either way a final "not saved" line carries status 1.
    if (!saved.unsavedFiles.isEmpty()) {
        for (const QString &file : saved.unsavedFiles)
            cliError(QStringLiteral("%1 was not saved").arg(file), 0);
    } else {
        cliError(saved.error, 0);
    }
    return cliError(QStringLiteral("project %1 not saved").arg(path));
}

namespace {

// Moves past a value-taking option to its value; false when the option ends the line.
bool takeOptionValue(const QStringList &arguments, qsizetype &i, QString &value)
{
    if (++i >= arguments.size())
        return false;
    value = arguments.at(i);
    return true;
}

// --- new ------------------------------------------------------------------------------------

int runNew(const QStringList &arguments)
{
    quietLogging();
    QString path;
    QString templateName;
    bool zip = false;
    bool force = false;
    // Parses --zip, --force and "--template NAME" in any order around one project path.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--zip") {
            zip = true;
        } else if (argument == u"--force") {
            force = true;
        } else if (argument == u"--template") {
            if (!takeOptionValue(arguments, i, templateName))
                return cliUsage(QStringLiteral("--template needs a name"));
        } else if (const std::optional<int> status = takeProjectPath(argument, path)) {
            return *status;
        }
    }
    if (path.isEmpty())
        return cliUsage(QStringLiteral("new needs a project path"));
    // The check is case-sensitive: "novel" becomes "novel.plq", and "novel.PLQ" becomes
    // "novel.PLQ.plq".
    if (!path.endsWith(QLatin1String(".plq")))
        path += QStringLiteral(".plq");

    const QList<ProjectTemplate> templates = projectTemplates::builtinTemplates();
    const ProjectTemplate *chosen = nullptr;
    // Without --template, chosen stays null and loadDefaultDatas receives null.
    if (!templateName.isEmpty()) {
        chosen = projectTemplates::findTemplate(templates, templateName);
        if (!chosen) {
            QStringList names;
            for (const ProjectTemplate &t : templates)
                names.append(t.englishName);
            // Lists each template's englishName as a valid choice.
            return cliUsage(QStringLiteral("unknown template \"%1\" (one of: %2)").arg(templateName, names.join(QStringLiteral(", "))));
        }
    }
    // The existence check comes after the template check, so a wrong template name is reported
    // first.
    if (QFileInfo::exists(path))
        return cliError(QStringLiteral("%1 already exists").arg(path));

    Project project;
    // The light palette's base and text colours, as a fresh application style gives them.
    projectTemplates::loadDefaultDatas(project, chosen, QStringLiteral("#ffffff"), QStringLiteral("#000000"));
    // The zip choice is stored in settings() and also passed to saveProject below.
    settings().setSaveToZip(zip);
    project.setPath(path);
    // Same call runSave makes before saving to a new path.
    clearSaveCache(project);
    ProjectLock lock;
    if (const int status = lockProjectForSave(lock, path, force))
        return status;
    // --force moves clashing files aside; without it a clash refuses the save.
    return reportSave(saveProject(project, zip, force ? ClashPolicy::MoveAside : ClashPolicy::Refuse), path);
}

// --- info -----------------------------------------------------------------------------------

QString labelColorText(const QStandardItemModel *labels, int row)
{
    // The colour comes from the icon in column 0. An invalid, fully transparent or pure black
    // colour is written as "#00000000", others as "#rrggbb", so a black label reads the same as
    // one without a colour.
    const QStandardItem *item = labels->item(row, 0);
    const QColor color = iconColor(item ? item->icon() : QIcon());
    const bool transparent = !color.isValid() || color.alpha() == 0 || color == QColor(Qt::black);
    return transparent ? QStringLiteral("#00000000") : color.name(QColor::HexRgb);
}

QJsonArray characterArray(const characterModel *characters)
{
    namespace C = Enums::Character;
    // Indexed by the Enums::Character column number, so its order must follow that enum and it
    // must hold at least C::count entries.
    static const char *const names[] = {"name", "ID", "importance", "motivation", "goal", "conflict", "epiphany",
                                        "summarySentence", "summaryPara", "summaryFull", "notes", "pov", "infos"};
    QJsonArray result;
    for (int row = 0; row < characters->count(); ++row) {
        const Character *character = characters->character(row);
        QJsonObject object;
        for (int column = 0; column < C::count; ++column) {
            // infos becomes an array of [description, value] pairs; every other column becomes a
            // string.
            if (column == C::infos) {
                QJsonArray infos;
                for (const CharacterInfo &info : character->infos())
                    infos.append(QJsonArray{info.description, info.value});
                object.insert(QLatin1String(names[column]), infos);
            } else {
                object.insert(QLatin1String(names[column]), toString(character->data(column)));
            }
        }
        object.insert(QStringLiteral("color"), character->color().name(QColor::HexRgb));
        result.append(object);
    }
    return result;
}

QString cellText(const QStandardItem *parent, const QStandardItemModel *model, int row, int column)
{
    // A child of parent when one is given, else a top-level cell of model; a missing cell gives an
    // empty string.
    const QStandardItem *cell = parent ? parent->child(row, column) : model->item(row, column);
    return cell ? cell->text() : QString();
}

QJsonArray plotArray(const plotModel *plots)
{
    namespace P = Enums::Plot;
    // Both tables are indexed by enum column number, as in characterArray: names by Enums::Plot
    // and stepNames by Enums::PlotStep.
    static const char *const names[] = {"name", "ID", "importance", "characters", "description", "result", "steps", "summary"};
    static const char *const stepNames[] = {"name", "ID", "meta", "summary"};
    QJsonArray result;
    for (int row = 0; row < plots->rowCount(); ++row) {
        QJsonObject object;
        for (int column = 0; column < P::count; ++column) {
            const QStandardItem *cell = plots->item(row, column);
            // Character IDs are the first-column texts of the cell's child rows; a missing cell
            // gives an empty array.
            if (column == P::characters) {
                QJsonArray ids;
                for (int i = 0; cell && i < cell->rowCount(); ++i)
                    ids.append(cellText(cell, plots, i, 0));
                object.insert(QLatin1String(names[column]), ids);
            } else if (column == P::steps) {
                QJsonArray steps;
                // Each step is a child row of the steps cell, read column by column.
                for (int i = 0; cell && i < cell->rowCount(); ++i) {
                    QJsonObject step;
                    for (int s = 0; s < Enums::PlotStep::count; ++s)
                        step.insert(QLatin1String(stepNames[s]), cellText(cell, plots, i, s));
                    steps.append(step);
                }
                object.insert(QLatin1String(names[column]), steps);
            } else {
                object.insert(QLatin1String(names[column]), cell ? cell->text() : QString());
            }
        }
        result.append(object);
    }
    return result;
}

// Recursive: a null parent means the model's top-level rows, and each row's column-0 item supplies
// its children.
QJsonArray worldArray(const worldModel *world, const QStandardItem *parent)
{
    static const char *const names[] = {"name", "ID", "description", "passion", "conflict"};
    QJsonArray result;
    const int rows = parent ? parent->rowCount() : world->rowCount();
    for (int row = 0; row < rows; ++row) {
        QJsonObject object;
        for (int column = 0; column < Enums::World::count; ++column)
            object.insert(QLatin1String(names[column]), cellText(parent, world, row, column));
        const QStandardItem *item = parent ? parent->child(row, 0) : world->item(row, 0);
        object.insert(QStringLiteral("children"), item ? worldArray(world, item) : QJsonArray());
        result.append(object);
    }
    return result;
}

QJsonObject outlineObject(const outlineItem *item)
{
    namespace O = Enums::Outline;
    QJsonObject object;
    // Keys come from item->columnName, so the JSON follows the outline's own column names.
    for (int column = 0; column < O::count; ++column) {
        const QString name = item->columnName(column);
        const QVariant value = item->data(column);
        switch (column) {
        // Counts, goals and the compile flag are written as integers.
        case O::wordCount:
        case O::goal:
        case O::compile:
        case O::charCount:
            object.insert(name, toInt(value));
            break;
        case O::goalPercentage:
        // Written as null when the text is empty or not a number: "" and "abc" both give null,
        // "0.5" gives 0.5.
        case O::setGoal: {
            bool ok = false;
            const double number = toFloat(value, &ok);
            if (toString(value).isEmpty() || !ok)
                object.insert(name, QJsonValue::Null);
            else
                object.insert(name, number);
            break;
        }
        case O::revisions: {
            QJsonArray revisions;
            // Each revision is a pair [timestamp, text], with the timestamp as a JSON number.
            for (const auto &revision : item->revisions())
                revisions.append(QJsonArray{double(revision.timestamp), revision.text});
            object.insert(name, revisions);
            break;
        }
        default:
            object.insert(name, toString(value));
        }
    }
    QJsonArray children;
    for (const outlineItem *child : item->children())
        children.append(outlineObject(child));
    object.insert(QStringLiteral("children"), children);
    return object;
}

int runInfo(const QStringList &arguments)
{
    quietLogging();
    // Exactly one argument, and it must not start with "--".
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1String("--")))
        return cliUsage(QStringLiteral("info takes one project path"));
    Project project;
    ProjectLoadResult loaded;
    // openProject has already printed why it failed.
    if (!openProject(project, arguments.first(), loaded))
        return 1;

    QJsonObject root;
    root.insert(QStringLiteral("version"), loaded.version);
    root.insert(QStringLiteral("zip"), loaded.zip);
    root.insert(QStringLiteral("loadErrors"), QJsonArray::fromStringList(loaded.errors));
    root.insert(QStringLiteral("loadWarnings"), QJsonArray::fromStringList(loaded.warnings));
    root.insert(QStringLiteral("memberFiles"), QJsonArray::fromStringList(loaded.memberFiles));
    QJsonObject info;
    // The info and summary rows of the flat data are read column by column under the keys
    // projectFormat gives for those columns.
    const QStringList &infoKeys = projectFormat::infoKeys();
    for (int column = 0; column < infoKeys.size(); ++column)
        info.insert(infoKeys.at(column), flatData::value(project.mdlFlatData(), flatData::infoRow, column));
    root.insert(QStringLiteral("info"), info);
    QJsonObject summary;
    const QStringList &summaryKeys = projectFormat::summaryKeys();
    for (int column = 0; column < summaryKeys.size(); ++column)
        summary.insert(summaryKeys.at(column), flatData::value(project.mdlFlatData(), flatData::summaryRow, column));
    root.insert(QStringLiteral("summary"), summary);
    QJsonArray labels;
    // Row 0 of the labels and status models is skipped.
    for (int row = 1; row < project.mdlLabels()->rowCount(); ++row)
        labels.append(QJsonObject{{QStringLiteral("name"), flatData::value(project.mdlLabels(), row, 0)},
                                  {QStringLiteral("color"), labelColorText(project.mdlLabels(), row)}});
    root.insert(QStringLiteral("labels"), labels);
    QJsonArray statuses;
    for (int row = 1; row < project.mdlStatus()->rowCount(); ++row)
        statuses.append(flatData::value(project.mdlStatus(), row, 0));
    root.insert(QStringLiteral("statuses"), statuses);
    root.insert(QStringLiteral("characters"), characterArray(project.mdlCharacter()));
    root.insert(QStringLiteral("plots"), plotArray(project.mdlPlots()));
    root.insert(QStringLiteral("world"), worldArray(project.mdlWorld(), nullptr));
    root.insert(QStringLiteral("outline"), outlineObject(project.mdlOutline()->rootItem()));
    // settings() is serialised and parsed again; text that does not parse to an object gives an
    // empty object.
    root.insert(QStringLiteral("settings"), QJsonDocument::fromJson(settings().save().toUtf8()).object());
    QJsonArray conflicts;
    // Conflict copies are searched from the path as given; each copy's time is written in UTC as
    // ISO text.
    for (const ConflictCopy &copy : conflictCopies::find(arguments.first()))
        conflicts.append(QJsonObject{{QStringLiteral("member"), copy.member},
                                     {QStringLiteral("copy"), copy.copy},
                                     {QStringLiteral("size"), double(copy.size)},
                                     {QStringLiteral("time"), copy.modified.toUTC().toString(Qt::ISODate)}});
    root.insert(QStringLiteral("conflicts"), conflicts);

    // The JSON bytes go straight to stdout through a QFile opened on it.
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return cliError(QStringLiteral("cannot write to standard output"));
    out.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return 0;
}

// --- check ----------------------------------------------------------------------------------

int runCheck(const QStringList &arguments)
{
    quietLogging();
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1String("--")))
        return cliUsage(QStringLiteral("check takes one project path"));
    Project project;
    ProjectLoadResult loaded;
    if (!openProject(project, arguments.first(), loaded))
        return 1;
    reportLoadErrors(loaded);
    // Copies sync services left beside members: never read, so the writer must look at them.
    const QList<ConflictCopy> conflicts = conflictCopies::find(arguments.first());
    for (const ConflictCopy &copy : conflicts)
        cliError(QStringLiteral("conflict copy %1 of %2").arg(copy.copy, copy.member), 0);
    // Status 1 when any load error, warning or conflict copy was found; the lines above were
    // printed with status 0.
    return loaded.errors.isEmpty() && loaded.warnings.isEmpty() && conflicts.isEmpty() ? 0 : 1;
}

// --- save -----------------------------------------------------------------------------------

int runSave(const QStringList &arguments)
{
    quietLogging();
    QString path;
    QString target;
    // Repeating the same form is accepted; "--zip --folder" in either order is a usage error.
    int form = -1; // -1 as found, 0 folder, 1 archive
    bool force = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--force") {
            force = true;
        } else if (argument == u"--zip" || argument == u"--folder") {
            const int wanted = argument == u"--zip" ? 1 : 0;
            if (form != -1 && form != wanted)
                return cliUsage(QStringLiteral("--zip and --folder exclude each other"));
            form = wanted;
        } else if (argument == u"--to") {
            if (!takeOptionValue(arguments, i, target))
                return cliUsage(QStringLiteral("--to needs a path"));
        } else if (const std::optional<int> status = takeProjectPath(argument, path)) {
            return *status;
        }
    }
    if (path.isEmpty())
        return cliUsage(QStringLiteral("save needs a project path"));

    Project project;
    ProjectLoadResult loaded;
    if (!openProject(project, path, loaded))
        return 1;
    reportLoadErrors(loaded);
    // settings() holds what the load read; only an explicit --zip or --folder changes the form.
    if (form != -1)
        settings().setSaveToZip(form == 1);
    // A --to path with the same absolute path as the source counts as no --to: "./a.plq" and
    // "a.plq" in the same folder are not a move.
    if (!target.isEmpty() && QFileInfo(target).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) {
        clearSaveCache(project);
        project.setPath(target);
    }
    ProjectLock lock;
    // The lock is on project.path(), which is the --to target when one was given.
    if (const int status = lockProjectForSave(lock, project.path(), force))
        return status;
    // --force both moves clashing files aside and overwrites files changed on disk.
    return reportSave(saveProject(project, settings().saveToZip(), force ? ClashPolicy::MoveAside : ClashPolicy::Refuse,
                                  force ? OutsideChangePolicy::Overwrite : OutsideChangePolicy::Refuse),
                      project.path());
}

// --- set ------------------------------------------------------------------------------------

int runSet(const QStringList &arguments)
{
    quietLogging();
    // One "--force" among the five arguments; a value that is itself "--force" stays possible
    // after another "--force".
    QStringList rest = arguments;
    // Only the first "--force" is looked at, and only with five arguments. Example: "p 1 title
    // --force" (four) keeps "--force" as the value; "--force p 1 title --force" (five) removes the
    // first one and keeps the value "--force".
    const qsizetype forceAt = rest.indexOf(QStringLiteral("--force"));
    const bool force = forceAt >= 0 && rest.size() == 5;
    if (force)
        rest.removeAt(forceAt);
    if (rest.size() != 4)
        return cliUsage(QStringLiteral("set takes a project path, an item ID, a column and a value"));
    const QString &path = rest.at(0);
    const QString &id = rest.at(1);
    const QString &columnName = rest.at(2);
    QString value = rest.at(3);

    Project project;
    ProjectLoadResult loaded;
    if (!openProject(project, path, loaded))
        return 1;
    reportLoadErrors(loaded);

    outlineItem *item = project.mdlOutline()->getItemByID(id);
    // ID "0" is refused even when getItemByID finds an item for it.
    if (!item || id == u"0")
        return cliError(QStringLiteral("%1: no outline item with ID %2").arg(path, id));
    // The column is found by comparing columnName with each column's name; if two names matched,
    // the later column would win.
    int column = -1;
    for (int c = 0; c < Enums::Outline::count; ++c) {
        if (item->columnName(c) == columnName)
            column = c;
    }
    if (column < 0)
        return cliError(QStringLiteral("unknown outline column \"%1\"").arg(columnName));
    if (column == Enums::Outline::ID)
        return cliError(QStringLiteral("the ID of an item cannot be set: it names the item's files"));
    // "-" reads all of stdin as UTF-8, keeping any trailing newline in the stored value.
    if (value == u"-") {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return cliError(QStringLiteral("cannot read standard input"));
        value = QString::fromUtf8(in.readAll());
    }
    // The type column is checked against the writable types before the general storable check
    // below.
    if (column == Enums::Outline::type && !projectFormat::isWritableItemType(value))
        return cliError(QStringLiteral("type \"%1\" cannot be stored (one of: %2)")
                            .arg(value, projectFormat::writableItemTypes().join(QStringLiteral(", "))));
    // Checked as the loader checks it, so nothing is written that the next load would drop.
    // An empty value clears the column (blank values are not stored).
    if (!value.isEmpty() && !projectFormat::isStorableOutlineValue(column, value)) {
        // The message is chosen by column: POV values must be character IDs, and the other refused
        // columns must be numbers in range.
        const bool isPOV = column == Enums::Outline::POV;
        return cliError(QStringLiteral("%1 \"%2\" cannot be stored: %3")
                            .arg(columnName, value,
                                 isPOV ? QStringLiteral("a POV is a character's ID (a whole number)")
                                       : QStringLiteral("it must be a number from 0 to 2147483647")));
    }
    // The item is changed before the lock; if locking fails, the change is dropped unsaved.
    item->setData(column, value);
    ProjectLock lock;
    if (const int status = lockProjectForSave(lock, path, force))
        return status;
    // Clashes always refuse this save; --force only overwrites outside changes and passes the
    // lock.
    return reportSave(saveProject(project, settings().saveToZip(), ClashPolicy::Refuse,
                                  force ? OutsideChangePolicy::Overwrite : OutsideChangePolicy::Refuse),
                      path);
}

// Each registration runs at static initialisation; cliCommands() keeps its list in a
// function-local static, so it exists before the first append, whatever order the files initialise
// in.
const CliCommandRegistration newCommand({QStringLiteral("new"),
                                         QStringLiteral("new PATH.plq [--template NAME] [--zip] [--force]"), runNew,
    QStringLiteral("Creates a project from a template (default: the first one) as a folder beside\n"
                   "PATH.plq, or as one ZIP file with --zip. It refuses to write over files that\n"
                   "are not part of a project; --force moves them aside (NAME.old) instead.")});
const CliCommandRegistration infoCommand({QStringLiteral("info"), QStringLiteral("info PATH.plq"), runInfo,
    QStringLiteral("Prints the whole project as JSON: the outline, characters, plots, world, labels,\n"
                   "statuses, settings, the member files read, any load warnings and the conflict\n"
                   "copies sync services left beside members (\"conflicts\": member, copy, size, time).")});
const CliCommandRegistration checkCommand({QStringLiteral("check"), QStringLiteral("check PATH.plq"), runCheck,
    QStringLiteral("Reads the project and prints its load errors and warnings, and each conflict copy\n"
                   "a sync service left beside a member, one per line. Exits 1 when there is any.")});
const CliCommandRegistration saveCommand({QStringLiteral("save"),
                                          QStringLiteral("save PATH.plq [--to NEW.plq] [--zip | --folder] [--force]"), runSave,
    QStringLiteral("Reads and writes the project again (only changed files are written), or writes it\n"
                   "to NEW.plq, in the ZIP form with --zip or the folder form with --folder. It\n"
                   "refuses a project a running Pellucidan holds, files changed by another program\n"
                   "since they were read, and foreign files at member paths; --force goes on.")});
const CliCommandRegistration setCommand({QStringLiteral("set"),
                                         QStringLiteral("set [--force] PATH.plq ID COLUMN VALUE   (VALUE - reads standard input)"), runSet,
    QStringLiteral("Sets one column (title, summarySentence, summaryFull, notes, text, type, goal,\n"
                   "status, label, POV, compile, …) of the outline item ID and saves the project.\n"
                   "\"type\" accepts only folder and md. --force writes into a project a running\n"
                   "Pellucidan holds.")});

} // namespace
