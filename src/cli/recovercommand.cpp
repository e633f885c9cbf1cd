// pellucidan-cli recover: what a crash left in the project's journal, brought back or dropped.
#include "cli/command.h"
#include "cli/projectio.h"
#include "cli/savelock.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/journalrecovery.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectlock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Longest preview in characters, the ellipsis included; a longer text keeps its first 159
// characters and gains one ellipsis character, so 300 characters print as 160.
constexpr int previewLength = 160;

// The start of the recovered text on one line, so a listing stays one entry per line pair.
QString preview(const QString &text)
{
    // simplified() trims the ends and turns every run of whitespace, newlines included, into one
    // space, so a text of several paragraphs prints as one line.
    QString line = text.simplified();
    if (line.size() > previewLength)
        line = line.left(previewLength - 1) + QChar(0x2026);
    return line;
}

int runRecover(const QStringList &arguments)
{
    quietLogging();
    QString path;
    bool apply = false;
    bool discard = false;
    bool force = false;
    // Flags may come in any order; every other argument goes to takeProjectPath, whose status ends
    // the command at an unknown option or a second path.
    for (const QString &argument : arguments) {
        if (argument == u"--apply") {
            apply = true;
        } else if (argument == u"--discard") {
            discard = true;
        } else if (argument == u"--force") {
            force = true;
        } else if (const std::optional<int> status = takeProjectPath(argument, path)) {
            return *status;
        }
    }
    if (const std::optional<int> status = requireProjectFile(QStringLiteral("recover"), path))
        return *status;
    // Checked after the path, so a missing or wrong path is reported before a clash of flags.
    if (apply && discard)
        return cliUsage(QStringLiteral("--apply and --discard exclude each other"));

    // The scan is read before any load or lock; each note it carries is printed, and the command
    // goes on.
    const journalRecovery::Scan scan = journalRecovery::scan(path);
    for (const QString &note : scan.notes())
        cliError(note, 0);

    // Discarding never loads the project, so it works even when the project cannot be opened.
    if (discard) {
        // The journals of this project only, old ones included; another project's are left alone.
        QStringList ours;
        for (const journalRecovery::JournalReport &journal : scan.journals) {
            if (journal.status == journalRecovery::JournalReport::Offered
                || journal.status == journalRecovery::JournalReport::Stale)
                ours.append(journal.path);
        }
        if (ours.isEmpty())
            return cliError(QStringLiteral("%1: there is no journal to discard").arg(path));
        // The lock is taken only once there is something to remove; a nonzero status from
        // lockProjectForSave ends the command, and --force is passed through to it.
        ProjectLock lock;
        if (const int status = lockProjectForSave(lock, path, force))
            return status;
        QString error;
        if (!journalRecovery::remove(ours, &error))
            return cliError(error);
        QTextStream(stdout) << QStringLiteral("Discarded %1 journal(s)\n").arg(ours.size());
        return 0;
    }

    // Reset by hand, as openProject does, because loadProject is called directly here.
    settings().reset();
    Project project;
    const ProjectLoadResult loaded = loadProject(project, path);
    if (!loaded.opened)
        return cliError(loaded.message);
    // Set after loading, since changesFor and the later saveProject(project), which gets no path,
    // work from the project alone.
    project.setPath(path);
    const QList<journalRecovery::Change> changes = journalRecovery::changesFor(project, scan);
    // An empty result exits 1, which the help text promises for "nothing".
    if (changes.isEmpty())
        return cliError(QStringLiteral("%1: nothing to recover").arg(path));

    QTextStream out(stdout);
    for (const journalRecovery::Change &change : changes) {
        // Two lines per change: kind, ID, the title in quotes when there is one, field, length and
        // ISO time; then the indented preview.
        out << (change.newText ? QStringLiteral("new text ") : QStringLiteral("item ")) << change.id;
        if (!change.title.isEmpty())
            out << " \"" << change.title << '"';
        out << ' ' << change.field << ": " << change.recovered.size() << " characters, "
            << QDateTime::fromMSecsSinceEpoch(change.time).toString(Qt::ISODate) << '\n'
            << "    " << preview(change.recovered) << '\n';
    }
    // Flushed before locking and saving, so the listing is shown even if a later step fails.
    out.flush();
    if (!apply)
        return 0;

    ProjectLock lock;
    if (const int status = lockProjectForSave(lock, path, force))
        return status;
    // The changes are applied only in memory; the journal is removed only after the save succeeds,
    // so a failed save keeps it for another try.
    journalRecovery::apply(project, changes);
    const ProjectSaveResult saved = saveProject(project);
    if (!saved.ok) {
        for (const QString &file : saved.unsavedFiles)
            cliError(QStringLiteral("%1 was not saved").arg(file), 0);
        return cliError(QStringLiteral("project %1 not saved, the journal is kept: %2").arg(path, saved.error));
    }
    QString error;
    // Only the offered journals go, unlike --discard, which also removes stale ones.
    if (!journalRecovery::remove(scan.offeredPaths(), &error))
        return cliError(error);
    out << QStringLiteral("Recovered %1 field(s) into %2\n").arg(changes.size()).arg(path);
    return 0;
}

const CliCommandRegistration recoverCommand({QStringLiteral("recover"),
                                             QStringLiteral("recover PATH.plq [--apply | --discard] [--force]"),
                                             runRecover,
    QStringLiteral("Lists what the crash-recovery journal holds for the project that differs from its\n"
                   "files: one line per item and field, with a preview. Exits 1 when there is\n"
                   "nothing. --apply writes it into the project through a normal save and removes\n"
                   "the journal; --discard removes the project's journals. --force goes on while\n"
                   "a running Pellucidan holds the project.")});

} // namespace
