// pellucidan-cli replace: find and replace across a whole project.
#include "cli/command.h"
#include "cli/projectio.h"
#include "cli/savelock.h"

#include "core/models/enums.h"
#include "core/models/project.h"
#include "core/search/projectreplace.h"
#include "core/search/replacecommand.h"
#include "core/search/searchoptions.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectlock.h"

#include <QHash>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

namespace M = Enums::Model;

// The names --in accepts: the outline's text columns by the names `set` uses, and the other
// kinds of material as a whole.
struct ColumnChoice
{
    // Compared exactly, case included, with each trimmed entry of the --in list.
    const char *name;
    M::Type model;
    QList<int> columns; // empty: every column of the model a replacement can change
};

// The order here is the order the usage error lists the names in.
QList<ColumnChoice> columnChoices()
{
    namespace O = Enums::Outline;
    return {
        {"title", M::Outline, {O::title}},
        {"text", M::Outline, {O::text}},
        {"summarySentence", M::Outline, {O::summarySentence}},
        {"summaryFull", M::Outline, {O::summaryFull}},
        {"notes", M::Outline, {O::notes}},
        {"outline", M::Outline, {}},
        {"characters", M::Character, {}},
        {"summaries", M::FlatData, {}},
        {"world", M::World, {}},
        {"plots", M::Plot, {}},
    };
}

QStringList choiceNames()
{
    QStringList names;
    for (const ColumnChoice &choice : columnChoices())
        names.append(QLatin1String(choice.name));
    return names;
}

// The columns named in a comma-separated list; nullopt (after a usage line) for an unknown name.
std::optional<SearchOptions> parseColumns(const QString &list)
{
    SearchOptions options;
    // Columns per model, without duplicates: "title,outline" gives the outline the title first,
    // then each other replaceable column not already there.
    QHash<M::Type, QList<int>> chosen;
    const QList<ColumnChoice> choices = columnChoices();
    // SkipEmptyParts lets "title,,notes" or a trailing comma pass; each part is trimmed, so
    // "title, notes" works too.
    for (const QString &part : list.split(u',', Qt::SkipEmptyParts)) {
        const QString name = part.trimmed();
        const auto found = std::find_if(choices.begin(), choices.end(),
                                        [&](const ColumnChoice &c) { return name == QLatin1String(c.name); });
        // The usage line is printed here; the caller only turns nullopt into status 2.
        if (found == choices.end()) {
            cliUsage(QStringLiteral("unknown column \"%1\" for --in (one of: %2)")
                         .arg(name, choiceNames().join(QStringLiteral(", "))));
            return std::nullopt;
        }
        QList<int> &columns = chosen[found->model];
        for (int column : found->columns.isEmpty() ? projectReplace::replaceableColumns(found->model)
                                                   : found->columns) {
            if (!columns.contains(column))
                columns.append(column);
        }
    }
    // Reached with a list of commas only, such as "--in ,", where no part is left.
    if (chosen.isEmpty()) {
        cliUsage(QStringLiteral("--in needs at least one column"));
        return std::nullopt;
    }
    // Every model of the search order is set: a filter is enabled only for a model that was named,
    // and each other model is turned off.
    for (const M::Type type : SearchOptions::searchOrder()) {
        options.setFilterEnabled(type, chosen.contains(type));
        // In the search's order of columns, whatever order the list named them in.
        QList<int> ordered;
        // Rebuilt in replaceableColumns order, so "notes,title" is stored in the same order as
        // "title,notes".
        for (int column : projectReplace::replaceableColumns(type)) {
            if (chosen.value(type).contains(column))
                ordered.append(column);
        }
        options.setColumns(type, ordered);
    }
    return options;
}

// Outline IDs stand bare, the others get C:, P: or W:, and a plot step shares P: with plots; the
// book summaries form one entry named "summary".
QString itemName(const ReplaceItemCount &item)
{
    switch (item.model) {
    case M::Outline: return item.id;
    case M::Character: return QStringLiteral("C:") + item.id;
    case M::Plot:
    case M::PlotStep: return QStringLiteral("P:") + item.id;
    case M::World: return QStringLiteral("W:") + item.id;
    case M::FlatData: return QStringLiteral("summary");
    }
    return item.id;
}

int runReplace(const QStringList &arguments)
{
    quietLogging();
    QStringList positional;
    ReplaceFlags flags;
    bool dryRun = false;
    bool force = false;
    QString in;
    bool optionsEnded = false;
    // Walked by index because --in consumes the argument after it.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Any argument not starting with "--", "-x" included, is positional, and after "--" every
        // argument is.
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            positional.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true; // a text to find that starts with "--" follows
        } else if (argument == u"--regex") {
            flags.regex = true;
        } else if (argument == u"--ignore-case") {
            flags.caseSensitive = false;
        } else if (argument == u"--whole-word") {
            flags.wholeWord = true;
        } else if (argument == u"--preserve-case") {
            flags.preserveCase = true;
        } else if (argument == u"--in-references") {
            flags.inReferences = true;
        } else if (argument == u"--dry-run") {
            dryRun = true;
        } else if (argument == u"--force") {
            force = true;
        } else if (argument == u"--in") {
            // --in as the last argument has no list to take.
            if (++i >= arguments.size())
                return cliUsage(QStringLiteral("--in needs a list of columns"));
            in = arguments.at(i);
        } else {
            return cliUsage(QStringLiteral("unknown option %1").arg(argument));
        }
    }
    // The three positionals are read by position: path, then text to find, then replacement.
    if (positional.size() != 3)
        return cliUsage(QStringLiteral("replace takes a project path, the text to find and its replacement"));
    const QString &path = positional.at(0);
    const QString &find = positional.at(1);
    const QString &replacement = positional.at(2);
    // An empty replacement is allowed and deletes each match; only an empty find is refused.
    if (find.isEmpty())
        return cliUsage(QStringLiteral("the text to find is empty"));

    // Without --in, the default SearchOptions decide which columns are searched.
    SearchOptions columns;
    if (!in.isEmpty()) {
        const std::optional<SearchOptions> parsed = parseColumns(in);
        if (!parsed)
            return 2;
        columns = *parsed;
    }
    // Built before the project is opened, so an invalid regular expression fails without loading
    // anything.
    const Replacer replacer(find, replacement, flags);
    if (!replacer.isValid())
        return cliError(replacer.errorString());

    Project project;
    ProjectLoadResult loaded;
    if (!openProject(project, path, loaded))
        return 1;
    // Load errors are printed, but the replacement goes on with what did load.
    reportLoadErrors(loaded);

    const ReplacePlan plan = projectReplace::find(project, replacer, columns);
    // A null command means no change to make; the summary then reports zero matches in zero items
    // and the command exits 0.
    const std::unique_ptr<ProjectReplaceCommand> command = projectReplace::makeCommand(project, plan);
    QTextStream out(stdout);
    int total = 0;
    int items = 0;
    if (command) {
        // Only what really changes counts (a replacement equal to its match changes nothing).
        QSet<QPair<int, QString>> changedItems;
        for (const ProjectReplaceCommand::Change &change : command->changes()) {
            // A change to a plot step is keyed under its plot's model, so it pairs with a plot's
            // count.
            const M::Type model = change.field.model == M::PlotStep ? M::Plot : change.field.model;
            changedItems.insert({int(model), change.field.id});
        }
        // An item whose matches all equal their replacements is skipped, and its matches stay out
        // of the total.
        for (const ReplaceItemCount &item : projectReplace::countByItem(plan)) {
            if (!changedItems.contains({int(item.model), item.id}))
                continue;
            const QString title = item.model == M::FlatData ? QStringLiteral("Book summaries") : item.title;
            out << itemName(item) << '\t' << title << '\t' << item.count << '\n';
            total += item.count;
            ++items;
        }
    }
    // For example, total 1 in 1 item prints "Replaced 1 match in 1 item."; a dry run says "Would
    // replace" and adds its note.
    out << (dryRun ? "Would replace " : "Replaced ") << total << (total == 1 ? " match" : " matches") << " in "
        << items << (items == 1 ? " item" : " items") << (dryRun ? " (dry run, nothing written)" : "") << ".\n";
    out.flush();
    // Both cases end before any lock or write.
    if (dryRun || !command)
        return 0;

    // Applied in memory before locking; if the lock is refused, nothing is written.
    command->redo();
    ProjectLock lock;
    if (const int status = lockProjectForSave(lock, path, force))
        return status;
    // --force also turns the outside-change policy from Refuse to Overwrite, while clashes are
    // always refused.
    return reportSave(saveProject(project, settings().saveToZip(), ClashPolicy::Refuse,
                                  force ? OutsideChangePolicy::Overwrite : OutsideChangePolicy::Refuse),
                      path);
}

// Registered at static initialisation: name, usage line, handler and help text.
const CliCommandRegistration replaceCommand({QStringLiteral("replace"),
    QStringLiteral("replace PATH.plq FIND REPLACEMENT [--regex] [--ignore-case] [--whole-word] [--preserve-case] "
                   "[--in-references] [--in COLUMNS] [--dry-run] [--force]"),
    runReplace,
    QStringLiteral("Replaces FIND with REPLACEMENT in the texts, titles, summaries and notes of the\n"
                   "outline and in the characters, book summaries, world and plots, then saves the\n"
                   "project (only the changed files are written). Matching is case-sensitive and\n"
                   "literal unless --ignore-case or --regex; --whole-word matches whole words only.\n"
                   "With --regex, \\1 or $1 in REPLACEMENT stands for a captured group. A match of no\n"
                   "characters is never replaced. --preserve-case writes \"mara\", \"Mara\" or \"MARA\"\n"
                   "after the case of each match. References such as {C:3:Anna} are left alone\n"
                   "unless --in-references. --in limits the change to a comma-separated list of:\n"
                   "title, text, summarySentence, summaryFull, notes, outline, characters,\n"
                   "summaries, world, plots. Prints one line per changed item (ID, title, count)\n"
                   "and the total; --dry-run prints the same and writes nothing. --force writes\n"
                   "into a project a running Pellucidan holds.")});

} // namespace
