/*
 * Finds and settles the conflict copies that sync services leave in a folder-form project. find
 * walks the project folder and maps each file name back to the member it copies through
 * projectFormat::conflictCopyOriginal. It keeps only those whose original is a member path.
 * resolve reads their version with readTheirs and locates our item with ourItemID. It then moves
 * the copy into the backups folder with moveToBackups, and only after that changes the outline,
 * either by replacing our text or by inserting a new item after ours. KeepOurs reads nothing and
 * only moves the copy.
 */
#include "core/storage/conflictcopies.h"

#include "core/app/atomicfile.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/storage/folderstore.h"
#include "core/storage/metadatatext.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringDecoder>

#include <functional>

#include <algorithm>

Q_LOGGING_CATEGORY(lcConflictCopies, "pellucidan.storage.conflictcopies")

namespace {

// A copy of a text is read whole into memory; nothing a writer keeps in one text comes near.
constexpr qint64 maxCopyBytes = 64 * 1024 * 1024;
// Folders deeper than any outline a writer builds are not walked (a loop of folders made by
// hand, or a hostile tree, ends here).
constexpr int maxDepth = 64;

// A recursive walk in which relative is the path from the project folder and is empty at the top.
// Both the copy path and the member path therefore come out relative.
void walk(const QString &folder, const QString &relative, int depth, QList<ConflictCopy> &out)
{
    // Depth counts folder levels below the project folder; deeper entries are left out without a
    // warning.
    if (depth > maxDepth)
        return;
    const QDir dir(relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative);
    // Hidden and System entries are listed, so only the dot-name and symbolic-link test below
    // decides what is passed over.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        // Symbolic links are skipped for files and folders alike, so the walk never leaves the
        // project folder through one.
        if (name.startsWith(QLatin1Char('.')) || info.isSymLink())
            continue;
        const QString path = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        if (info.isDir()) {
            walk(folder, path, depth + 1, out);
            continue;
        }
        if (!info.isFile())
            continue;
        // An empty original means the name does not follow a conflict-copy pattern.
        const QString original = projectFormat::conflictCopyOriginal(name);
        if (original.isEmpty())
            continue;
        // The original is placed in the copy's own folder, so a copy in a subfolder belongs to the
        // member of that subfolder.
        const QString member = relative.isEmpty() ? original : relative + QLatin1Char('/') + original;
        // A copy of a file that is not a project member is ignored.
        if (!projectFormat::isMemberPath(member))
            continue;
        out.append({member, path, info.size(), info.lastModified()});
    }
}

QString translate(const char *text)
{
    return QCoreApplication::translate("conflictCopies", text);
}

} // namespace

namespace conflictCopies {

QList<ConflictCopy> find(const QString &markerPath)
{
    QList<ConflictCopy> copies;
    const QString folder = projectFolderForMarker(markerPath);
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink())
        return copies;
    walk(folder, QString(), 0, copies);
    // Sorted by the copy's full relative path, so the order does not depend on how the walk
    // reached each entry.
    std::sort(copies.begin(), copies.end(), [](const ConflictCopy &a, const ConflictCopy &b) { return a.copy < b.copy; });
    return copies;
}

bool isTextCopy(const ConflictCopy &copy)
{
    // Both tests are required: the member must be an outline path and must also end in ".md".
    return projectFormat::isOutlineMemberPath(copy.member) && copy.member.endsWith(QLatin1String(".md"));
}

TheirVersion readTheirs(const QString &markerPath, const ConflictCopy &copy)
{
    TheirVersion theirs;
    const QString path = projectFolderForMarker(markerPath) + QLatin1Char('/') + copy.copy;
    // The relative path is checked before the file is opened, because it is joined directly onto
    // the project folder.
    if (!projectFormat::isSafeRelativePath(copy.copy)) {
        theirs.error = translate("%1 is not inside the project folder.").arg(copy.copy);
        return theirs;
    }
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly)) {
        theirs.error = translate("Cannot read %1: %2").arg(path, file.errorString());
        return theirs;
    }
    // The size is checked before readAll, so an oversized file is never loaded.
    if (file.size() > maxCopyBytes) {
        theirs.error = translate("%1 is too large to be a text of the project.").arg(path);
        return theirs;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    // Invalid UTF-8 fails the read instead of putting replacement characters into the text that
    // would be merged.
    if (decoder.hasError()) {
        theirs.error = translate("%1 is not UTF-8 text.").arg(path);
        return theirs;
    }
    // Line ends are normalised before parsing. "\r\n" is replaced first, so it becomes one "\n"
    // rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const MetaDocument document = parseMMDFile(text);
    theirs.ok = true;
    theirs.id = document.value(QStringLiteral("ID"));
    // An ID that fails the format check counts as no ID, and ourItemID then goes by the path
    // alone.
    if (!projectFormat::isValidID(theirs.id))
        theirs.id.clear();
    theirs.title = document.value(QStringLiteral("title"));
    theirs.text = document.body;
    return theirs;
}

QString ourItemID(Project &project, const ConflictCopy &copy, const TheirVersion &theirs)
{
    const outlineModel *outline = project.mdlOutline();
    QString found;
    // A std::function lets the lambda call itself. The search is depth-first and stops at the
    // first item whose last path is the member.
    const std::function<void(const outlineItem *)> visit = [&](const outlineItem *item) {
        for (const outlineItem *child : item->children()) {
            if (!found.isEmpty())
                return;
            if (child->lastPath() == copy.member) {
                found = child->ID();
                return;
            }
            visit(child);
        }
    };
    visit(outline->rootItem());
    // The ID the copy names is only a fallback. It is never used for "0" and only counts when it
    // names a text item.
    if (found.isEmpty() && !theirs.id.isEmpty() && theirs.id != u"0") {
        const outlineItem *item = outline->getItemByID(theirs.id);
        if (item && item->isText())
            found = item->ID();
    }
    return found;
}

QString moveToBackups(const QString &markerPath, const ConflictCopy &copy, const QString &backupsFolder,
                      QString *error)
{
    const QString source = projectFolderForMarker(markerPath) + QLatin1Char('/') + copy.copy;
    if (!projectFormat::isSafeRelativePath(copy.copy) || QFileInfo(source).isSymLink()) {
        *error = translate("%1 is not inside the project folder.").arg(copy.copy);
        return {};
    }
    // Example: the copy "part1/notes copy.md" goes to "<backups>/conflicts/part1__notes copy.md".
    const QString root = (backupsFolder.isEmpty() ? projectBackup::backupFolderFor(markerPath) : backupsFolder)
        + QStringLiteral("/conflicts/");
    // Flattened, so copies from different folders with the same name never meet.
    QString flat = copy.copy;
    flat.replace(QLatin1Char('/'), QStringLiteral("__"));
    QString target = root + flat;
    // A name already taken gets a numeric prefix, 2- then 3- and so on, so an earlier settled copy
    // is never overwritten. A dangling link also counts as taken.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = root + QStringLiteral("%1-").arg(n) + flat;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = translate("Cannot read %1: %2").arg(source, file.errorString());
        return {};
    }
    // The bytes are copied and written atomically rather than renamed, so the move also works when
    // the backups folder is on another filesystem.
    const QByteArray bytes = file.readAll();
    file.close();
    if (!QDir().mkpath(root)) {
        *error = translate("Cannot create the folder %1.").arg(root);
        return {};
    }
    const WriteResult written = writeFileAtomically(target, bytes);
    if (!written.ok) {
        *error = written.error;
        return {};
    }
    // The source is removed only after the backup is written. If that removal fails, the backup is
    // removed again and the copy stays in the project folder.
    if (!QFile::remove(source)) {
        QFile::remove(target);
        *error = translate("Cannot remove %1 from the project folder.").arg(source);
        return {};
    }
    syncDirectory(QFileInfo(source).absolutePath());
    qCInfo(lcConflictCopies).noquote() << "Moved the conflict copy" << source << "to" << target;
    return target;
}

ResolveResult resolve(Project &project, const QString &markerPath, const ConflictCopy &copy, Resolution resolution,
                      const QString &backupsFolder)
{
    namespace O = Enums::Outline;
    ResolveResult result;
    TheirVersion theirs;
    QString ours;
    // KeepOurs needs neither their text nor our item.
    if (resolution != Resolution::KeepOurs) {
        theirs = readTheirs(markerPath, copy);
        if (!theirs.ok) {
            result.error = theirs.error;
            return result;
        }
        ours = ourItemID(project, copy, theirs);
        // TheirsAsNew can go on without our item; the new text is then appended at the top level.
        if (ours.isEmpty() && resolution == Resolution::TakeTheirs) {
            result.error = translate("No text of the project belongs to %1.").arg(copy.copy);
            return result;
        }
    }
    // The copy is moved before any outline change, so a failed move returns with the outline
    // untouched.
    result.movedTo = moveToBackups(markerPath, copy, backupsFolder, &result.error);
    if (result.movedTo.isEmpty())
        return result;

    outlineModel *outline = project.mdlOutline();
    if (resolution == Resolution::TakeTheirs) {
        const QModelIndex index = outline->getIndexByID(ours, O::text);
        outline->setData(index, theirs.text);
    } else if (resolution == Resolution::TheirsAsNew) {
        const outlineItem *our = ours.isEmpty() ? nullptr : outline->getItemByID(ours);
        // The title is our item's title, else their title, else the member path.
        const QString title = our ? our->title() : (theirs.title.isEmpty() ? copy.member : theirs.title);
        auto item = std::make_unique<outlineItem>(outline, translate("%1 (conflict copy)").arg(title),
                                                  QStringLiteral("md"));
        // The new item becomes the next sibling of our item, or the last top-level item when there
        // is no item of ours.
        const QModelIndex parent = our ? outline->indexFromItem(our->parent()) : QModelIndex();
        const int row = our ? our->row() + 1 : outline->rowCount();
        outlineItem *added = outline->insertItem(std::move(item), row, parent);
        // At this point the copy has already been moved, so the result carries movedTo with ok
        // still false.
        if (!added) {
            result.error = translate("The new text could not be added to the outline.");
            return result;
        }
        added->getUniqueID();
        added->setData(O::text, theirs.text);
        result.newID = added->ID();
    }
    result.ok = true;
    return result;
}

} // namespace conflictCopies
