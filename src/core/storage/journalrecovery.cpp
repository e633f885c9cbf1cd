/*
 * Finds the crash journals a project left behind and brings their content back; the intended order
 * of calls is scan(), then changesFor(), then apply(), then remove() or hold() on the offered
 * paths. scan() reads every journal file of the project and gives each a status: unreadable,
 * another project's, older than the project's files, or offered. Entries of the offered journals
 * are merged into one list holding the newest state of each (ID, field). changesFor() keeps only
 * the fields whose text differs from the outline, plus items the outline no longer holds. apply()
 * writes those texts through the outline model.
 */
#include "core/storage/journalrecovery.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/storage/folderstore.h"
#include "core/storage/projectformat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJournalRecovery, "pellucidan.storage.journalrecovery")

namespace journalRecovery {

namespace {

// The number of subfolder levels newestIn() descends below the project folder; deeper ones are not
// looked at, which bounds the recursion.
constexpr int maxDepth = 64;

// Raises `newest` to the latest modification time of any member file under folder/relative,
// depth-first. Names starting with a dot and symbolic links are skipped, so hidden files and links
// never count. Paths are built relative to the project folder with '/', which is the form
// isMemberPath() is given.
void newestIn(const QString &folder, const QString &relative, int depth, qint64 &newest)
{
    if (depth > maxDepth)
        return;
    const QDir dir(relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        if (info.fileName().startsWith(QLatin1Char('.')) || info.isSymLink())
            continue;
        const QString path = relative.isEmpty() ? info.fileName() : relative + QLatin1Char('/') + info.fileName();
        if (info.isDir())
            newestIn(folder, path, depth + 1, newest);
        else if (projectFormat::isMemberPath(path))
            newest = std::max(newest, info.lastModified().toMSecsSinceEpoch());
    }
}

QString keyOf(const QString &id, const QString &field)
{
    // Joins ID and field with the unit-separator control character, so ID "a" with field "bc" and
    // ID "ab" with field "c" give different keys, as long as neither part holds that character.
    return id + QLatin1Char('\x1f') + field;
}

QString when(qint64 ms)
{
    // Local-time ISO 8601 text of a record time, used in the notes.
    return QDateTime::fromMSecsSinceEpoch(ms).toString(Qt::ISODate);
}

} // namespace

QStringList Scan::offeredPaths() const
{
    QStringList paths;
    for (const JournalReport &journal : journals) {
        if (journal.status == JournalReport::Offered)
            paths.append(journal.path);
    }
    return paths;
}

QStringList Scan::notes() const
{
    QStringList lines;
    for (const JournalReport &journal : journals) {
        if (!journal.note.isEmpty())
            lines.append(journal.note);
    }
    return lines;
}

qint64 newestProjectFileTime(const QString &markerPath)
{
    // Starts from the marker's own time; a missing project folder leaves the result at that.
    qint64 newest = QFileInfo(markerPath).lastModified().toMSecsSinceEpoch();
    const QString folder = projectFolderForMarker(markerPath);
    if (QFileInfo(folder).isDir())
        newestIn(folder, QString(), 0, newest);
    return newest;
}

Scan scan(const QString &markerPath, const QString &journalFolder, const QString &exclude)
{
    Scan result;
    // The header of a journal must name exactly this canonical path for the journal to count as
    // this project's.
    const QString project = journalFile::canonicalMarker(markerPath);
    const QStringList files = journalFile::filesOf(markerPath, journalFolder);
    if (files.isEmpty())
        return result;
    // Computed once for all the files: a journal whose newest record is older than this holds
    // edits that the saved files already contain or have outdated.
    const qint64 newestFile = newestProjectFileTime(markerPath);
    // Maps the (ID, field) key to its position in result.entries, so a later journal replaces an
    // entry in place and the order of first appearance is kept.
    QHash<QString, qsizetype> indexOf;
    for (const QString &path : files) {
        // Compares absolute paths, so a relative `exclude` still matches the running session's own
        // journal.
        if (!exclude.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(exclude).absoluteFilePath())
            continue;
        JournalReport report;
        report.path = path;
        report.held = journalFile::isHeld(path);
        report.contents = journalFile::read(path);
        const journalFile::Contents &contents = report.contents;
        // Checks run in this order: unreadable, another project's, stale, damaged. Only a damaged
        // journal keeps the Offered status, because what comes before the damage is still
        // recovered. A held journal skips the age check: with lastTime 1000 and newestFile 1500,
        // an unheld journal is Stale, but a held one is still offered.
        if (!contents.opened || contents.records == 0) {
            report.status = JournalReport::Unreadable;
            report.note = QStringLiteral("The journal %1 cannot be read: %2")
                              .arg(path, contents.error.isEmpty() ? contents.damage : contents.error);
        } else if (contents.project != project) {
            report.status = JournalReport::Foreign;
            report.note = QStringLiteral("Ignoring the journal %1: it belongs to %2, not %3").arg(path, contents.project, project);
        } else if (!report.held && contents.lastTime < newestFile) {
            report.status = JournalReport::Stale;
            report.note = QStringLiteral("Ignoring the journal %1: its last change (%2) is older than the project's "
                                         "files (%3)")
                              .arg(path, when(contents.lastTime), when(newestFile));
        } else if (!contents.damage.isEmpty()) {
            report.note = QStringLiteral("The journal %1 is damaged at byte %2 (%3): read up to there, %4 bytes "
                                         "after it could not be read")
                              .arg(path)
                              .arg(contents.damageOffset)
                              .arg(contents.damage)
                              .arg(contents.unreadBytes);
        }
        // Ignored journals are logged as information, and an offered but damaged one as a warning.
        if (report.status != JournalReport::Offered)
            qCInfo(lcJournalRecovery).noquote() << report.note;
        else if (!report.note.isEmpty())
            qCWarning(lcJournalRecovery).noquote() << report.note;
        if (report.status == JournalReport::Offered) {
            for (const journalFile::Entry &entry : contents.entries) {
                const QString key = keyOf(entry.id, entry.field);
                const auto known = indexOf.constFind(key);
                if (known == indexOf.constEnd()) {
                    indexOf.insert(key, result.entries.size());
                    result.entries.append(entry);
                } else if (entry.time >= result.entries.at(*known).time) {
                    result.entries[*known] = entry;
                }
            }
        }
        result.journals.append(report);
    }
    return result;
}

// Works in two passes. The first collects, for every ID, its journalled title and whether a
// non-empty text was journalled. The second pass can then name and judge items missing from the
// outline, whatever order their fields came in.
QList<Change> changesFor(Project &project, const Scan &scan)
{
    QList<Change> changes;
    const outlineModel *outline = project.mdlOutline();
    // Items the outline does not hold: their title, if the journal has it, names them.
    QHash<QString, QString> journalTitles;
    QHash<QString, bool> journalHasText;
    for (const journalFile::Entry &entry : scan.entries) {
        if (entry.field == u"title")
            journalTitles.insert(entry.id, entry.text);
        if (entry.field == u"text" && !entry.text.isEmpty())
            journalHasText.insert(entry.id, true);
    }
    for (const journalFile::Entry &entry : scan.entries) {
        const int column = journalFile::columnOfField(entry.field);
        // ID "0" is never looked up; it is handled like an item the outline does not hold.
        const outlineItem *item = entry.id == u"0" ? nullptr : outline->getItemByID(entry.id);
        Change change{entry.id, entry.field, QString(), QString(), entry.text, false, entry.time};
        if (item) {
            change.title = item->title();
            change.current = item->data(column, Qt::EditRole).toString();
            // A field whose text in the project already equals the journal's needs no change.
            if (change.current == change.recovered)
                continue;
        } else {
            if (!journalHasText.value(entry.id))
                continue; // a folder or an empty text that is gone: nothing worth bringing back
            change.newText = true;
            change.title = journalTitles.value(entry.id);
        }
        changes.append(change);
    }
    return changes;
}

// Several changes with the same ID of a missing item end up on one new text: the first change
// creates it, and the others find it in `created`.
int apply(Project &project, const QList<Change> &changes)
{
    namespace O = Enums::Outline;
    outlineModel *outline = project.mdlOutline();
    QHash<QString, outlineItem *> created; // journal ID -> the new text that stands for it
    int applied = 0;
    for (const Change &change : changes) {
        const int column = journalFile::columnOfField(change.field);
        // A field with no outline column cannot be set and is not counted.
        if (column < 0)
            continue;
        outlineItem *item = nullptr;
        if (change.newText) {
            item = created.value(change.id);
            if (!item) {
                const QString title = change.title.isEmpty()
                    ? QCoreApplication::translate("journalRecovery", "Recovered text")
                    : change.title;
                item = outline->appendItem(std::make_unique<outlineItem>(outline, title, QStringLiteral("md")));
                if (!item)
                    continue;
                item->getUniqueID();
                created.insert(change.id, item);
            }
        } else {
            item = outline->getItemByID(change.id);
        }
        if (!item)
            continue;
        outline->setData(outline->indexFromItem(item, column), change.recovered);
        ++applied;
    }
    return applied;
}

// A file that is already gone counts as removed. Each folder that lost a file is synced once,
// after all removals. *error keeps only the first failure, while `ok` turns false on any failure.
bool remove(const QStringList &paths, QString *error)
{
    bool ok = true;
    QStringList folders;
    for (const QString &path : paths) {
        if (QFile::exists(path) && !QFile::remove(path)) {
            if (ok && error)
                *error = QStringLiteral("Cannot remove the journal %1").arg(path);
            ok = false;
            continue;
        }
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    for (const QString &folder : std::as_const(folders))
        syncDirectory(folder);
    return ok;
}

QStringList hold(const QStringList &paths)
{
    QStringList held;
    for (const QString &path : paths) {
        const QString target = journalFile::heldName(path);
        // A path already in held form is kept as it is. A path that cannot be renamed is left out
        // of the returned list.
        if (target == path || QFile::rename(path, target))
            held.append(target);
        else
            qCWarning(lcJournalRecovery).noquote() << "Cannot keep the journal" << path << "for later";
    }
    return held;
}

} // namespace journalRecovery
