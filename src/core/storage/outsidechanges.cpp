/*
 * Handles project files that another program changed on disk, using the project's save cache (the
 * bytes last read or written per member path) and its disk stamps as the shared record of what is
 * known. changedMembersOnDisk lists the cached members whose files no longer match that record.
 * membersWithoutUnsavedEdits narrows a list to outline item files whose items still serialize to
 * the cached bytes. takeInOutlineItems stamps and reads each file, puts it into its live item
 * through reloadOutlineItemsFromDisk, and only then updates the cache and stamp. copyBesideName
 * gives a free name where our own version can be kept without being read as a member.
 */
#include "core/storage/outsidechanges.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/storage/durablebatch.h"
#include "core/storage/projectformat.h"
#include "core/storage/projectwriter.h"
#include "core/storage/projectreader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOutsideChanges, "pellucidan.storage.outsidechanges")

QStringList reloadOutlineItemsFromDisk(Project &project, const QString &folder, const QStringList &memberPaths)
{
    namespace O = Enums::Outline;
    QStringList notReloaded;
    for (const QString &path : memberPaths) {
        // Only outline item files can be merged item by item; every other path is handed back to
        // the caller.
        if (!projectFormat::isOutlineMemberPath(path)) {
            notReloaded.append(path);
            continue;
        }
        QFile file(folder + QLatin1Char('/') + path);
        if (!file.open(QIODevice::ReadOnly)) {
            notReloaded.append(path);
            continue;
        }
        // The file alone, read by the project reader into a scratch project at the top of its
        // outline (its own folders would need their folder.txt files to be read).
        const bool folderFile = projectFormat::isFolderFileMember(path);
        // The file is renamed into a throwaway path: a text file as 0-item.md directly in the
        // outline folder, a folder's file as the folder file of a folder 0-item there, so the
        // reader sees one top-level item whatever its real depth.
        const QString alone = projectFormat::outlineItemMember(
            projectFormat::outlineItemPath(projectFormat::outlineFolder, QStringLiteral("0-item"), !folderFile), folderFile);
        Project scratch;
        const ProjectReadResult read = readProjectMembers(scratch, {{alone, file.readAll()}}, true);
        outlineItem *scratchRoot = scratch.mdlOutline()->rootItem();
        // A read that fails or yields no item or several items leaves fresh null, and the path is
        // reported instead of being guessed at.
        outlineItem *fresh = read.ok && scratchRoot->childCount() == 1 ? scratchRoot->child(0) : nullptr;
        outlineItem *live = fresh ? project.mdlOutline()->getItemByID(fresh->ID()) : nullptr;
        // The item is found by the ID inside the file, not by its path. An ID that names no item,
        // or that names the root, is refused.
        if (!live || live == project.mdlOutline()->rootItem()) {
            qCWarning(lcOutsideChanges).noquote() << "Cannot take in the changed file" << path;
            notReloaded.append(path);
            continue;
        }
        for (int column = 0; column < O::count; ++column) {
            // Counts follow the text; revisions live in their own member.
            if (column == O::ID || column == O::revisions || column == O::wordCount || column == O::charCount
                || column == O::goalPercentage)
                continue;
            // Only columns whose values differ are set; the skipped columns keep the live item's
            // values.
            if (live->data(column) != fresh->data(column))
                live->setData(column, fresh->data(column));
        }
        qCInfo(lcOutsideChanges).noquote() << "Took in the version on disk of" << path;
    }
    return notReloaded;
}

QString copyBesideName(const QString &fullPath)
{
    const QFileInfo info(fullPath);
    const QString parent = info.absolutePath();
    // Under characters/ every ".txt" is a member, under outline/ every ".md": pick the other.
    const QString extension = QFileInfo(parent).fileName() == u"characters" ? QStringLiteral(".md") : QStringLiteral(".txt");
    for (int n = 1;; ++n) {
        const QString candidate = parent + QLatin1Char('/') + info.fileName()
            + (n == 1 ? QStringLiteral(".ours") : QStringLiteral(".ours-%1").arg(n)) + extension;
        // exists() follows links, so a dangling symlink would look free; isSymLink counts it as
        // taken. n=1 tries ".ours", then ".ours-2", ".ours-3" and so on until a name is free.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

QStringList changedMembersOnDisk(Project &project, const QString &folder)
{
    QStringList changed;
    const QHash<QString, QByteArray> &cache = project.saveCache();
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        // A member with no recorded stamp is checked against a default FileStamp.
        if (changedSince(folder + QLatin1Char('/') + it.key(), project.diskStamps().value(it.key()), it.value()))
            changed.append(it.key());
    }
    // Sorted so callers get a stable order; the hash's own order is arbitrary.
    changed.sort();
    return changed;
}

QStringList membersWithoutUnsavedEdits(Project &project, const QStringList &paths)
{
    QHash<QString, const outlineItem *> byFile;
    // Walks the whole outline without recursion to map each item's member path to its item. Items
    // with an empty lastPath have no file yet and are left out.
    QList<const outlineItem *> pending = {project.mdlOutline()->rootItem()};
    while (!pending.isEmpty()) {
        const outlineItem *item = pending.takeLast();
        if (!item->lastPath().isEmpty())
            byFile.insert(projectFormat::outlineItemMember(item->lastPath(), item->isFolder()), item);
        for (const outlineItem *child : item->children())
            pending.append(child);
    }
    QStringList result;
    for (const QString &path : paths) {
        const outlineItem *item = byFile.value(path);
        // A path is kept only if it names a live item, is in the cache, and the item serialized
        // now gives exactly the cached bytes. Anything else may hold edits that taking in the disk
        // version would overwrite.
        if (item && project.saveCache().contains(path) && outlineToMMD(item).toUtf8() == project.saveCache().value(path))
            result.append(path);
    }
    return result;
}

QStringList takeInOutlineItems(Project &project, const QString &folder, const QStringList &paths)
{
    QStringList taken;
    for (const QString &path : paths) {
        const QString full = folder + QLatin1Char('/') + path;
        // Stamped before reading: a change in between shows up as a change next time.
        const FileStamp stamp = stampOfFile(full);
        QFile file(full);
        // Files with no valid stamp or that cannot be opened are skipped silently and simply left
        // out of the result.
        if (!stamp.isValid() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // Cache and stamp change only after the item took the file in, so a refused file still
        // counts as changed later.
        if (!reloadOutlineItemsFromDisk(project, folder, {path}).isEmpty())
            continue;
        project.saveCache().insert(path, bytes);
        project.diskStamps().insert(path, stamp);
        taken.append(path);
    }
    return taken;
}
