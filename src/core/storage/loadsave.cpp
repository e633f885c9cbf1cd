/*
 * Loads and saves a project whose marker file is either a zip archive holding every member, or a
 * small file holding the format version next to a folder of member files. loadProject() reads the
 * marker and works out the format version. It sends version 0 archives to the legacy reader and
 * newer ones to the member reader, then stores in the project the member bytes and disk stamps
 * that later saves use. Saving takes three steps: takeSaveSnapshot() copies what to write out of
 * the project, writeSaveSnapshot() works only on that copy, and applySaveOutcome() puts the new
 * cache, stamps and last paths back. saveProject() chains these steps and writes again when the
 * user answers a question about outside changes or clashes.
 */
#include "core/storage/loadsave.h"

#include "core/app/atomicfile.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/stats/projecthistory.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/storage/durablebatch.h"
#include "core/storage/folderstore.h"
#include "core/storage/outsidechanges.h"
#include "core/storage/legacyreader.h"
#include "core/storage/projectformat.h"
#include "core/storage/projectreader.h"
#include "core/storage/projectwriter.h"
#include "core/storage/ziparchive.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QSet>
#include <QStringDecoder>

Q_LOGGING_CATEGORY(lcLoadSave, "pellucidan.storage.loadsave")

namespace {

// Decodes as strict UTF-8 and trims: "1\n" gives 1, while empty bytes, invalid UTF-8 or text such
// as "1a" give no value.
std::optional<int> wholeNumber(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = QString(decoder.decode(bytes)).trimmed();
    if (decoder.hasError() || text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The format version of the project file that stands at path now (0 when none can be told).
int versionOnDisk(const QString &path)
{
    // A failure to read, or a number that cannot be read, counts as 0, which never blocks a save.
    const ReadResult marker = readRegularFile(path, projectFormat::projectSizeLimit());
    if (!marker.ok)
        return 0;
    std::optional<QByteArray> number;
    // An archive's version is the start of its VERSION entry, or of the format's version member
    // when that entry is missing. A plain marker's version is its first 64 bytes.
    if (marker.bytes.startsWith("PK")) {
        number = readZipEntryStart(marker.bytes, QStringLiteral("VERSION"), 64);
        if (!number)
            number = readZipEntryStart(marker.bytes, projectFormat::versionMember, 64);
    } else {
        number = marker.bytes.left(64);
    }
    return number ? wholeNumber(*number).value_or(0) : 0;
}

// Copies an archive marker to a free name beside it ("Name-archive.zip", "-2", …); empty on failure.
QString keepArchiveAside(const QString &markerPath)
{
    const QFileInfo info(markerPath);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-archive");
    QString target = base + QStringLiteral(".zip");
    // A dangling symbolic link does not exist for QFileInfo::exists() yet still holds the name, so
    // it is skipped too. Names go "Novel-archive.zip", then "Novel-archive-2.zip",
    // "Novel-archive-3.zip" and so on.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QStringLiteral("-%1.zip").arg(n);
    QFile source(markerPath);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const WriteResult written = writeFileAtomically(target, source.readAll());
    return written.ok ? target : QString();
}

const QByteArray *findEntry(const ZipEntries &entries, const QString &name)
{
    // Exact first match; names are not cleaned here.
    for (const auto &entry : entries) {
        if (entry.first == name)
            return &entry.second;
    }
    return nullptr;
}

// Writes our version of each changed file to a copy beside it (nothing for a file we would
// have removed: our version of it is "gone").
bool writeCopiesBeside(const QString &folder, const QStringList &changed, const SaveSnapshot &content,
                       ProjectSaveResult &result)
{
    for (const QString &path : changed) {
        // Where our version of the file goes once the renames of this save are done.
        // A rename names the original place of what it moves: the nearest one decides.
        QString place = path;
        // Holds the length of the longest `from` matched so far, starting at -1 so any match wins.
        // Example: with renames a -> b and a/c -> d, "a/c/x.md" first maps to "b/c/x.md", then the
        // longer a/c gives "d/x.md", whatever order the renames come in.
        qsizetype matched = -1;
        for (const MemberRename &rename : content.renames) {
            if ((path == rename.from || path.startsWith(rename.from + QLatin1Char('/'))) && rename.from.size() > matched) {
                matched = rename.from.size();
                place = rename.to + path.mid(rename.from.size());
            }
        }
        const auto ours = std::find_if(content.members.cbegin(), content.members.cend(),
                                       [&place](const ProjectMember &member) { return member.path == place; });
        // No member at that place means our save would remove the file, so there is nothing to
        // copy.
        if (ours == content.members.cend())
            continue;
        // The copy is named after the file's current path on disk, not after its place in our
        // save.
        const QString copy = copyBesideName(folder + QLatin1Char('/') + path);
        const WriteResult written = writeFileAtomically(copy, ours->content);
        // Stops at the first failed write; copies already written stay listed in result.copies.
        if (!written.ok)
            return false;
        qCInfo(lcLoadSave).noquote() << "Our version of" << path << "was written to" << copy;
        result.copies.append(copy);
    }
    return true;
}

// Makes the disk version of each changed file the project's: outline items take it in at once;
// the other files are left as they are on disk (never written by this save) and the project
// must be loaded again to show them.
void takeInDiskVersions(Project &project, const QString &folder, const QStringList &changed,
                        ProjectSaveResult &result)
{
    // The paths the outline did not take in are the ones left only on disk.
    const QStringList notReloaded = reloadOutlineItemsFromDisk(project, folder, changed);
    for (const QString &path : changed) {
        const QString full = folder + QLatin1Char('/') + path;
        const FileStamp stamp = stampOfFile(full);
        QFile file(full);
        // The cache and stamps now describe the disk version rather than ours.
        if (stamp.isValid() && file.open(QIODevice::ReadOnly)) {
            project.saveCache().insert(path, file.readAll());
            project.diskStamps().insert(path, stamp);
        }
        if (notReloaded.contains(path)) {
            result.keptOnDisk.append(path);
            result.reloadNeeded = true;
        }
    }
}

// The archive is one file: its stamp stands under a name no member has.
QString archiveStampKey()
{
    return QStringLiteral(":archive");
}

bool archiveChangedSince(const QString &path, const FileStamp &known)
{
    const FileStamp now = stampOfFile(path);
    // A file that cannot be stamped, a vanished one for example, is not reported as changed.
    if (!now.isValid())
        return false;
    // A different size counts as a change without reading the file.
    if (now.size != known.size)
        return true;
    // A file whose modification time is unchanged and lies more than 2 s (2'000'000'000 ns) before
    // the stamp was taken counts as unchanged without hashing. A write within 2 s of the stamp
    // could keep the same time, so such files are hashed.
    if (now.modifiedNs == known.modifiedNs && now.modifiedNs + 2'000'000'000 < known.takenNs)
        return false;
    QFile file(path);
    // An archive that cannot be opened counts as changed, so a save under the Refuse policy
    // refuses.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Compares with the SHA-256 of the bytes that were loaded or last written.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256) != known.digest;
}

// "Novel.plq" -> "Novel.ours.plq", "Novel.ours-2.plq"…: a copy that opens as a project.
QString archiveCopyName(const QString &path)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    // Searches until it finds a free name. "Novel.plq" gives "Novel.ours.plq", then
    // "Novel.ours-2.plq"; the suffix is always .plq. completeBaseName() keeps inner dots, so
    // "Novel.v2.plq" gives "Novel.v2.ours.plq".
    for (int n = 1;; ++n) {
        const QString candidate = base + (n == 1 ? QStringLiteral(".ours") : QStringLiteral(".ours-%1").arg(n))
            + QStringLiteral(".plq");
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

} // namespace

ProjectLoadResult loadProject(Project &project, const QString &path)
{
    ProjectLoadResult result;
    qCInfo(lcLoadSave).noquote() << "Loading:" << path;

    FileStamp stamp = stampOfFile(path); // before reading: a change in between shows later
    // Only a regular file: a pipe would block the load, a device could fill the memory.
    const ReadResult marker = readRegularFile(path, projectFormat::projectSizeLimit());
    if (!marker.ok) {
        result.message = marker.error;
        return result;
    }
    const QByteArray &bytes = marker.bytes;

    // Bytes that fail to parse as an archive stop the load here; bytes that are not an archive at
    // all go on as a plain marker.
    const ZipReadResult archive = readZipArchive(bytes);
    if (archive.isZip && !archive.ok) {
        result.message = QCoreApplication::translate("loadSave", "%1 is a damaged archive (%2).").arg(path, archive.error);
        return result;
    }
    result.zip = archive.isZip;
    if (archive.isZip) {
        result.version = 0;
        // An archive with neither a VERSION nor a PELLUCIDAN entry stays at version 0 and goes to
        // the legacy reader.
        const QByteArray *entry = findEntry(archive.entries, QStringLiteral("VERSION"));
        if (!entry)
            entry = findEntry(archive.entries, QStringLiteral("PELLUCIDAN"));
        if (entry) {
            const auto version = wholeNumber(*entry);
            if (!version) {
                result.message = QCoreApplication::translate("loadSave", "%1 holds an unreadable format version.").arg(path);
                return result;
            }
            result.version = *version;
        }
    } else {
        const auto version = wholeNumber(bytes);
        if (!version) {
            result.message = QCoreApplication::translate("loadSave", "%1 is not a project file: it is neither an archive nor a format version number.").arg(path);
            return result;
        }
        result.version = *version;
    }
    // A newer version only raises a warning: the load goes on, and writeSaveSnapshot() later
    // refuses to save over such a file.
    if (result.version > projectFormat::newestVersion)
        result.warnings.append(QStringLiteral("%1 is written in format version %2, newer than this program knows (%3): "
                                              "it is read as far as it can be and will not be saved over")
                                   .arg(path)
                                   .arg(result.version)
                                   .arg(projectFormat::newestVersion));
    qCInfo(lcLoadSave).noquote() << QStringLiteral("Detected file format version: %1. Zip: %2.")
                                        .arg(result.version)
                                        .arg(result.zip ? QStringLiteral("True") : QStringLiteral("False"));

    if (result.version == 0) {
        if (!result.zip) {
            result.message = QCoreApplication::translate("loadSave", "%1 names format version 0, which exists only as an archive.").arg(path);
            return result;
        }
        // This path sets neither the save cache, the disk stamps nor the zip setting.
        const LegacyReadResult legacy = readLegacyProject(project, archive.entries);
        if (!legacy.ok) {
            result.message = QCoreApplication::translate("loadSave", "%1: %2").arg(path, legacy.error);
            return result;
        }
        result.errors = legacy.errors;
        projectHistory::start(project);
        result.opened = true;
        project.setPath(path);
        return result;
    }

    qCDebug(lcLoadSave).noquote() << "Loading" << path << (result.zip ? "(zip)" : "(folder)");
    QHash<QString, QByteArray> files;
    QHash<QString, FileStamp> stamps;
    std::shared_ptr<MemberDecoding> decoding;
    if (result.zip) {
        // Entries that are not members are kept aside, untouched, for the next archive save.
        QList<QPair<QString, QByteArray>> extras;
        for (const auto &[name, content] : archive.entries) {
            if (projectFormat::isMemberPath(name))
                files.insert(name, content);
            else
                extras.append({name, content});
        }
        project.archiveExtras() = extras;
    } else {
        const QString folder = projectFolderForMarker(path);
        if (!QFileInfo(folder).isDir()) {
            result.message = QCoreApplication::translate("loadSave", "The folder %1 that holds the project's files is missing.").arg(folder);
            return result;
        }
        FolderReadResult read = takeProjectFolder(folder);
        // A file over the size limit stops the load, while files that simply were not read become
        // warnings.
        if (!read.tooLarge.isEmpty()) {
            result.message = QCoreApplication::translate("loadSave", "%1 cannot be opened: %2.").arg(path, read.tooLarge);
            return result;
        }
        result.warnings += read.notRead;
        files = std::move(read.files);
        stamps = std::move(read.stamps);
        decoding = std::move(read.decoding);
        result.errors += read.errors;
        result.unreadableFiles += read.unreadableFiles;
    }

    // The third argument tells the reader whether the members came from a folder. `decoding`
    // carries any decoding the folder read already holds.
    const ProjectReadResult read = readProjectMembers(project, files, !result.zip, std::move(decoding));
    if (!read.ok) {
        result.message = QCoreApplication::translate("loadSave", "%1: %2").arg(path, read.error);
        return result;
    }
    result.errors += read.errors;
    result.warnings += read.warnings;

    // Files the reader skipped are not ours: no save ever renames or deletes them. In an archive
    // they ride along with the entries that are not members, unchanged.
    for (const QString &skipped : read.skippedFiles) {
        const auto entry = files.constFind(skipped);
        if (entry == files.constEnd())
            continue;
        if (result.zip)
            project.archiveExtras().append({skipped, *entry});
        files.remove(skipped);
    }
    result.memberFiles = files.keys();
    result.memberFiles.sort();
    // A folder project keeps every member's bytes and stamp. An archive keeps a single stamp with
    // the SHA-256 of the whole file, filed under archiveStampKey(), which archiveChangedSince()
    // later checks.
    if (!result.zip) {
        project.saveCache() = files;
        project.diskStamps() = std::move(stamps);
    } else if (stamp.isValid()) {
        stamp.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        project.diskStamps() = {{archiveStampKey(), stamp}};
    }
    // The plain saveProject(project) then writes the format that was just loaded.
    settings().setSaveToZip(result.zip);
    settings().setValue(QStringLiteral("defaultTextType"), QStringLiteral("md"));
    project.setPath(path);
    projectHistory::start(project);
    result.opened = true;
    return result;
}

void prefetchProject(const QString &path)
{
    const QString folder = projectFolderForMarker(path);
    if (!QFileInfo(folder).isDir())
        return;
    // The callback works on the prefetched read; returning an empty function when a file is too
    // large starts no decoding.
    prefetchProjectFolder(folder, [](FolderReadResult &read) -> std::function<void()> {
        if (!read.tooLarge.isEmpty())
            return {};
        // This thread decodes while the window is built; loadProject() joins in when it gets there.
        read.decoding = startMemberDecoding(read.files, true);
        return [decoding = read.decoding] { helpMemberDecoding(*decoding); };
    });
}

// Uses the zip setting, which loadProject() sets to match the format it loaded.
ProjectSaveResult saveProject(Project &project)
{
    return saveProject(project, settings().saveToZip());
}

SaveSnapshot takeSaveSnapshot(Project &project, bool zip, ClashPolicy policy, OutsideChangePolicy outside)
{
    // History is recorded at every snapshot, whether or not the write that follows succeeds.
    projectHistory::record(project);
    SaveSnapshot snapshot;
    snapshot.path = project.path();
    snapshot.zip = zip;
    snapshot.policy = policy;
    snapshot.outside = outside;
    ProjectContent content = buildProjectContent(project);
    snapshot.members = std::move(content.members);
    snapshot.renames = std::move(content.renames);
    snapshot.keep = std::move(content.failedMembers);
    snapshot.errors = std::move(content.errors);
    // Items and characters are kept by ID rather than by pointer, so applySaveOutcome() can skip
    // those deleted while the files were being written.
    snapshot.itemPaths.reserve(content.itemPaths.size());
    for (const auto &[item, path] : std::as_const(content.itemPaths))
        snapshot.itemPaths.append({item->ID(), path});
    for (const auto &[character, path] : std::as_const(content.characterPaths))
        snapshot.characterPaths.append({character->ID(), path});
    // The project's cache, stamps and extras are copied in here; the write step only ever changes
    // the outcome's versions.
    snapshot.cache = project.saveCache();
    snapshot.stamps = project.diskStamps();
    snapshot.archiveExtras = project.archiveExtras();
    return snapshot;
}

// Uses only the snapshot, never the project. Each refusal returns early with `written` still
// false.
SaveOutcome writeSaveSnapshot(const SaveSnapshot &snapshot)
{
    SaveOutcome outcome;
    ProjectSaveResult &result = outcome.result;
    // The outcome starts from the snapshot's cache and stamps, so an early return hands them back
    // unchanged.
    outcome.cache = snapshot.cache;
    outcome.stamps = snapshot.stamps;
    qCInfo(lcLoadSave).noquote() << "Saving to:" << (snapshot.zip ? "zip" : "folder");
    const QString &path = snapshot.path;
    if (path.isEmpty()) {
        result.error = QCoreApplication::translate("loadSave", "Cannot save project because there is no current project in the UI.");
        qCCritical(lcLoadSave).noquote() << result.error;
        return outcome;
    }

    const QFileInfo marker(path);
    // An existing marker must be a writable file, while a new marker needs a writable folder.
    const bool writable = marker.exists() ? marker.isWritable() && !marker.isDir()
                                          : QFileInfo(marker.absolutePath()).isWritable();
    if (!writable) {
        result.error = QCoreApplication::translate("loadSave", "You don't have write access to save this project there.");
        qCCritical(lcLoadSave).noquote() << result.error;
        return outcome;
    }

    // A newer program's project loses what this one does not know once rewritten: never over it.
    if (const int onDisk = versionOnDisk(path); onDisk > projectFormat::newestVersion) {
        result.error = QCoreApplication::translate("loadSave", "Cannot save over %1: it is written in format version %2, "
                                                               "newer than this program writes (%3). Save the project under another name.")
                           .arg(path)
                           .arg(onDisk)
                           .arg(projectFormat::newestVersion);
        result.unsavedFiles.append(path);
        qCCritical(lcLoadSave).noquote() << result.error;
        return outcome;
    }

    if (snapshot.zip) {
        if (!snapshot.errors.isEmpty()) {
            // The archive is written whole: keep the old one rather than lose a member.
            result.error = snapshot.errors.join(QStringLiteral("; "));
            result.unsavedFiles.append(path);
            qCCritical(lcLoadSave).noquote() << result.error;
            return outcome;
        }
        const auto known = snapshot.stamps.constFind(archiveStampKey());
        // Checked only under the Refuse policy and when a stamp is known, that is, when this
        // project loaded or saved the archive. changedMembers then holds the archive key, which
        // leads saveProject() to ask about it.
        if (snapshot.outside == OutsideChangePolicy::Refuse && known != snapshot.stamps.constEnd()
            && archiveChangedSince(path, *known)) {
            result.changedOnDisk = {path};
            outcome.changedMembers = {archiveStampKey()};
            result.error = QStringLiteral("Refusing to save: %1 was changed by another program").arg(path);
            qCWarning(lcLoadSave).noquote() << result.error;
            return outcome;
        }
        ZipEntries entries;
        entries.reserve(snapshot.members.size());
        QSet<QString> names;
        for (const ProjectMember &member : snapshot.members) {
            entries.append({member.path, member.content});
            names.insert(member.path);
        }
        for (const auto &[name, bytes] : snapshot.archiveExtras) {
            // An entry the loader did not take, where a member now goes, moves to a free name
            // beside it: both are kept.
            QString place = name;
            // Example: an extra entry "notes.md" at a name a member now uses becomes
            // "notes.md.old", or "notes.md.old-2" when that name is taken as well.
            for (int n = 1; names.contains(place); ++n)
                place = name + (n == 1 ? QStringLiteral(".old") : QStringLiteral(".old-%1").arg(n));
            if (place != name)
                qCWarning(lcLoadSave).noquote() << "Kept the entry" << name << "that was not read as" << place;
            entries.append({place, bytes});
            names.insert(place);
        }
        const ZipWriteResult archive = buildZipArchive(entries);
        if (!archive.ok) {
            result.error = QCoreApplication::translate("loadSave", "Cannot build the archive %1: %2").arg(path, archive.error);
            return outcome;
        }
        const WriteResult written = writeFileAtomically(path, archive.bytes);
        if (!written.ok) {
            result.error = written.error;
            result.unsavedFiles.append(path);
            return outcome;
        }
        outcome.written = true;
        // The new stamp, carrying the digest of the bytes just written, replaces every stamp.
        FileStamp stamp = stampOfFile(path);
        stamp.digest = QCryptographicHash::hash(archive.bytes, QCryptographicHash::Sha256);
        outcome.stamps = {{archiveStampKey(), stamp}};
        syncDirectory(marker.absolutePath());
        result.ok = true;
        return outcome;
    }

    const QString folder = projectFolderForMarker(path);
    // saveProjectFolder() updates outcome.cache and outcome.stamps directly, so they describe what
    // it wrote.
    const FolderSaveResult saved = saveProjectFolder(folder, snapshot.members, snapshot.renames, outcome.cache,
                                                     snapshot.policy, snapshot.keep, &outcome.stamps,
                                                     snapshot.outside);
    result.clashes = saved.clashes;
    result.movedAside = saved.movedAside;
    outcome.changedMembers = saved.changedOnDisk;
    for (const QString &changed : saved.changedOnDisk)
        result.changedOnDisk.append(folder + QLatin1Char('/') + changed);
    if (saved.refused) {
        // Nothing was touched: the items keep their last paths for the next attempt.
        result.error = saved.problems.join(QStringLiteral("; "));
        result.unsavedFiles = saved.clashes;
        if (saved.changedOnDisk.isEmpty()) // changed files are a question for the writer, not a failure yet
            qCCritical(lcLoadSave).noquote() << result.error;
        return outcome;
    }
    outcome.written = true;
    result.unsavedFiles = saved.unsavedFiles;
    // A member carried over from the last save that still stands on disk was not rewritten, unless
    // the user chose to keep the disk version of it.
    for (const QString &failed : snapshot.keep) {
        const QString full = folder + QLatin1Char('/') + failed;
        if (QFileInfo(full).isFile() && !snapshot.keptOnDisk.contains(failed))
            result.unsavedFiles.append(full);
    }
    result.unsavedFiles.removeDuplicates();
    // The marker is about to replace an archive that holds entries of someone else's: keep that
    // archive whole beside it, or they would be gone with it.
    if (!snapshot.archiveExtras.isEmpty() && QFileInfo(path).isFile()) {
        const QString kept = keepArchiveAside(path);
        if (kept.isEmpty()) {
            result.error = QCoreApplication::translate("loadSave", "Cannot keep the old archive %1, which holds files that are not part of the project.")
                               .arg(path);
            result.unsavedFiles.append(path);
            qCCritical(lcLoadSave).noquote() << result.error;
            return outcome;
        }
        result.movedAside.append(path + QStringLiteral(" -> ") + kept);
        qCWarning(lcLoadSave).noquote() << "The old archive holds files that are not part of the project; kept as" << kept;
        outcome.extrasKeptAside = true;
    }
    // The marker is written last and holds only the format version text, which loadProject() reads
    // back as the version.
    const WriteResult written = writeFileAtomically(path, QByteArrayLiteral("1"));
    if (!written.ok) {
        qCCritical(lcLoadSave).noquote() << written.error;
        result.unsavedFiles.append(path);
    } else {
        syncDirectory(marker.absolutePath());
    }
    // A member that could not be written, moved or removed is a failed save: the project stays dirty.
    result.ok = result.unsavedFiles.isEmpty() && snapshot.errors.isEmpty();
    if (!result.ok) {
        QStringList reasons = snapshot.errors + saved.problems;
        // When neither the snapshot nor the folder save gives a reason, the message lists the
        // unsaved files.
        if (reasons.isEmpty())
            reasons.append(QCoreApplication::translate("loadSave", "Some files were not saved: %1").arg(result.unsavedFiles.join(QStringLiteral(", "))));
        result.error = reasons.join(QStringLiteral("; "));
    }
    return outcome;
}

void applySaveOutcome(Project &project, const SaveSnapshot &snapshot, const SaveOutcome &outcome)
{
    if (project.path() != snapshot.path)
        return; // saved under another name meanwhile: this outcome describes files no longer ours
    // An archive project keeps no member cache, only its single stamp.
    if (!snapshot.zip)
        project.saveCache() = outcome.cache;
    project.diskStamps() = outcome.stamps;
    // Last paths and extras change only when files were actually written.
    if (!outcome.written)
        return;
    if (outcome.extrasKeptAside)
        project.archiveExtras().clear();
    // By ID: items removed or added while the files were written are left alone.
    QHash<QString, outlineItem *> items;
    // Walks the whole tree, root included, using a stack.
    QList<outlineItem *> pending = {project.mdlOutline()->rootItem()};
    while (!pending.isEmpty()) {
        outlineItem *item = pending.takeLast();
        items.insert(item->ID(), item);
        pending += item->children();
    }
    for (const auto &[id, path] : snapshot.itemPaths) {
        if (outlineItem *item = items.value(id))
            item->setLastPath(path);
    }
    for (const auto &[id, path] : snapshot.characterPaths) {
        if (Character *character = project.mdlCharacter()->getCharacterByID(id))
            character->setLastPath(path);
    }
}

ProjectSaveResult saveProject(Project &project, bool zip, ClashPolicy policy, OutsideChangePolicy outside)
{
    // The first attempt uses the caller's policies.
    SaveSnapshot snapshot = takeSaveSnapshot(project, zip, policy, outside);
    SaveOutcome outcome = writeSaveSnapshot(snapshot);
    applySaveOutcome(project, snapshot, outcome);
    const QString folder = projectFolderForMarker(snapshot.path);
    ProjectSaveResult answered; // what answering a question added

    if (!outcome.changedMembers.isEmpty()) {
        answered.changedOnDisk = outcome.result.changedOnDisk;
        // Without a question callback the answer is Cancel, and the refused outcome stands.
        const OutsideChangeAnswer answer = project.outsideChangeQuestion()
            ? project.outsideChangeQuestion()(answered.changedOnDisk)
            : OutsideChangeAnswer::Cancel;
        // Overwrite writes the same snapshot again, this time without the check for outside
        // changes.
        if (answer == OutsideChangeAnswer::Overwrite) {
            snapshot.outside = OutsideChangePolicy::Overwrite;
            outcome = writeSaveSnapshot(snapshot);
            applySaveOutcome(project, snapshot, outcome);
        } else if (snapshot.zip && answer != OutsideChangeAnswer::Cancel) {
            // The archive stays as the other program left it; ours goes to a copy beside it
            // when asked, and the project must be loaded again to show the archive's content.
            bool kept = true;
            // SaveCopy writes the whole snapshot as a new archive next to the old one. No
            // applySaveOutcome() call follows, so the project keeps its path and stamps.
            if (answer == OutsideChangeAnswer::SaveCopy) {
                SaveSnapshot copy = snapshot;
                copy.path = archiveCopyName(snapshot.path);
                copy.outside = OutsideChangePolicy::Overwrite;
                const SaveOutcome copied = writeSaveSnapshot(copy);
                kept = copied.written;
                if (kept)
                    answered.copies.append(copy.path);
                else
                    outcome.result.error = copied.result.error;
            }
            if (kept) {
                // The refused save is turned into a success that keeps the archive as it is and
                // asks for a reload.
                outcome.result = ProjectSaveResult();
                outcome.result.ok = true;
                answered.keptOnDisk.append(QFileInfo(snapshot.path).fileName());
                answered.reloadNeeded = true;
            }
        } else if (answer == OutsideChangeAnswer::KeepDisk || answer == OutsideChangeAnswer::SaveCopy) {
            if (answer == OutsideChangeAnswer::SaveCopy
                && !writeCopiesBeside(folder, outcome.changedMembers, snapshot, answered)) {
                outcome.result.error = QCoreApplication::translate("loadSave", "Cannot write a copy of our version beside the files changed by another program.");
                qCCritical(lcLoadSave).noquote() << outcome.result.error;
            } else {
                // Takes the disk versions in and builds a fresh snapshot from the updated project.
                // It drops the members kept on disk and marks them as kept, so the second write
                // leaves those files alone. This snapshot runs with the caller's `outside` policy
                // again.
                takeInDiskVersions(project, folder, outcome.changedMembers, answered);
                snapshot = takeSaveSnapshot(project, zip, policy, outside);
                snapshot.keptOnDisk = answered.keptOnDisk;
                snapshot.members.removeIf([&](const ProjectMember &member) { return answered.keptOnDisk.contains(member.path); });
                for (const QString &kept : std::as_const(answered.keptOnDisk))
                    snapshot.keep.insert(kept);
                outcome = writeSaveSnapshot(snapshot);
                applySaveOutcome(project, snapshot, outcome);
            }
        }
    }
    // A refused save with clashes asks the question once; a yes repeats the write, moving the
    // clashing files aside.
    if (!outcome.written && !outcome.result.clashes.isEmpty() && snapshot.policy == ClashPolicy::Refuse
        && project.clashQuestion() && project.clashQuestion()(outcome.result.clashes)) {
        snapshot.policy = ClashPolicy::MoveAside;
        outcome = writeSaveSnapshot(snapshot);
        applySaveOutcome(project, snapshot, outcome);
    }

    // Returns the last write's result plus what the answers added; changedOnDisk keeps the files
    // the user was first asked about.
    ProjectSaveResult result = outcome.result;
    if (!answered.changedOnDisk.isEmpty())
        result.changedOnDisk = answered.changedOnDisk;
    result.copies = answered.copies;
    result.keptOnDisk = answered.keptOnDisk;
    result.reloadNeeded = answered.reloadNeeded;
    return result;
}

void clearSaveCache(Project &project)
{
    // Empties both the member cache and the disk stamps that loadProject() and saves fill.
    project.saveCache().clear();
    project.diskStamps().clear();
}
