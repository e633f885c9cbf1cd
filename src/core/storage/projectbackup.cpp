/*
 * Makes and restores ZIP backups of projects. makeBackup takes a snapshot of the project as it is
 * on disk (an archive project's bytes as they are, or a folder project's members plus its
 * version), sorted by name. When asked, it compares the snapshot with the newest backup found by
 * backupsOf. It then writes a new ZIP atomically under a time-stamped name tagged by the project
 * path, and prunes older backups beyond the keep count. restoreBackup writes a backup out only as
 * a new project. It unpacks into a folder only when every entry is a member and the version entry
 * is "1"; otherwise it copies the archive whole. One size cap of 2^30 bytes (1 GiB) applies to
 * reading projects and backups.
 */
#include "core/storage/projectbackup.h"

#include "core/app/atomicfile.h"
#include "core/app/functions.h"
#include "core/storage/folderstore.h"
#include "core/storage/projectformat.h"
#include "core/storage/ziparchive.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

Q_LOGGING_CATEGORY(lcBackup, "pellucidan.storage.projectbackup")

namespace projectBackup {

namespace {

// Backups are never larger than what the archive reader accepts back.
constexpr qint64 maxProjectSize = qint64(1) << 30;

QString markerBaseName(const QString &markerPath)
{
    QString name = QFileInfo(markerPath).fileName();
    // Case-insensitive: "Novel.PLQ" gives "Novel". Any other extension stays in the name.
    if (name.endsWith(QLatin1String(".plq"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// Eight hex digits of the project's full path: which project a backup belongs to.
QString projectTag(const QString &markerPath)
{
    // The path is made absolute and cleaned first, so "a/../Novel.plq" and "Novel.plq" seen from
    // the same directory give the same tag. The tag is the first 8 hex digits of the SHA-256 of
    // the path in UTF-8.
    const QString full = QDir::cleanPath(QFileInfo(markerPath).absoluteFilePath());
    return QString::fromLatin1(QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
}

const QRegularExpression &backupPattern()
{
    // Captures: 1 the name, 2 the UTC stamp, 3 the optional counter, 4 the tag. The greedy name
    // still parses when the name has underscores, because everything after it is anchored to the
    // end.
    static const QRegularExpression pattern(
        QStringLiteral("^(.*)_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}-\\d{3})(?:-(\\d+))?_([0-9a-f]{8})\\.zip$"));
    return pattern;
}

// entries is sorted so that comparing with a backup's entries does not depend on order. archive is
// left empty for folder projects, which tells makeBackup to build a ZIP.
struct Snapshot
{
    bool ok = false;
    QString error;
    ZipEntries entries;  // sorted by name
    QByteArray archive;  // the project file itself when it is an archive
};

ZipEntries sorted(ZipEntries entries)
{
    // Sorted by name only; entries are compared as whole pairs later.
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return entries;
}

Snapshot takeSnapshot(const QString &markerPath)
{
    Snapshot snapshot;
    QFile marker(markerPath);
    if (!marker.open(QIODevice::ReadOnly)) {
        snapshot.error = QCoreApplication::translate("projectBackup", "Cannot read %1: %2").arg(markerPath, marker.errorString());
        return snapshot;
    }
    // Checked before reading, so an oversized archive is never loaded into memory.
    if (marker.size() > maxProjectSize) {
        snapshot.error = QCoreApplication::translate("projectBackup", "%1 is too large to back up.").arg(markerPath);
        return snapshot;
    }
    const QByteArray bytes = marker.readAll();
    const ZipReadResult archive = readZipArchive(bytes);
    if (archive.isZip) {
        if (!archive.ok) {
            snapshot.error = QCoreApplication::translate("projectBackup", "%1 is a damaged archive (%2).").arg(markerPath, archive.error);
            return snapshot;
        }
        snapshot.entries = sorted(archive.entries);
        snapshot.archive = bytes;
        snapshot.ok = true;
        return snapshot;
    }
    // Not a ZIP, so the marker is taken as the marker of a folder project whose files sit in a
    // separate folder.
    const QString folder = projectFolderForMarker(markerPath);
    if (!QFileInfo(folder).isDir()) {
        snapshot.error = QCoreApplication::translate("projectBackup", "The folder %1 that holds the project's files is missing.").arg(folder);
        return snapshot;
    }
    const FolderReadResult read = readProjectFolder(folder);
    if (!read.unreadableFiles.isEmpty()) {
        // A backup that silently lacks a text is worse than none: say so instead.
        snapshot.error = QCoreApplication::translate("projectBackup", "Cannot read %1.").arg(read.unreadableFiles.join(QStringLiteral(", ")));
        return snapshot;
    }
    qint64 total = 0;
    for (auto it = read.files.cbegin(); it != read.files.cend(); ++it) {
        snapshot.entries.append({it.key(), it.value()});
        total += it.value().size();
    }
    // For a folder project the cap applies to the sum of member sizes, which is known only after
    // everything was read.
    if (total > maxProjectSize) {
        snapshot.error = QCoreApplication::translate("projectBackup", "%1 is too large to back up.").arg(markerPath);
        return snapshot;
    }
    // The marker holds the version; an archive keeps it as the entry "PELLUCIDAN".
    if (!read.files.contains(projectFormat::versionMember))
        snapshot.entries.append({projectFormat::versionMember, bytes.trimmed()});
    snapshot.entries = sorted(snapshot.entries);
    snapshot.ok = true;
    return snapshot;
}

bool sameContent(const QString &backupPath, const ZipEntries &entries)
{
    QFile file(backupPath);
    // An unreadable, oversized or damaged newest backup counts as different, so a fresh backup
    // gets written.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxProjectSize)
        return false;
    const ZipReadResult read = readZipArchive(file.readAll());
    return read.ok && sorted(read.entries) == entries;
}

// A file name that no earlier backup of this second has taken.
QString newBackupPath(const QString &folder, const QString &markerPath)
{
    // The stamp is in UTC to the millisecond. Its fixed-width fields make string order equal to
    // time order, which backupsOf relies on.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz"));
    const QString base = folder + QLatin1Char('/') + sanitizedName(markerBaseName(markerPath)) + QLatin1Char('_') + stamp;
    const QString tag = QLatin1Char('_') + projectTag(markerPath) + QStringLiteral(".zip");
    QString path = base + tag;
    // A taken name gets "-2", "-3" and so on before the tag. A dangling symlink counts as taken
    // too.
    for (int n = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++n)
        path = base + QStringLiteral("-%1").arg(n) + tag;
    return path;
}

} // namespace

QString backupRoot()
{
    return writablePath(QStringLiteral("backups"));
}

QString sanitizedName(const QString &projectName)
{
    QString name;
    for (const QChar c : projectName) {
        // Path separators, characters that Windows forbids in names, control and format
        // characters, and NUL each become "_".
        const bool unsafe = c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<'
            || c == u'>' || c == u'|' || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.isNull();
        name.append(unsafe ? QChar(u'_') : c);
    }
    // No ".", ".." or hidden folder, no blanks or dots at either end.
    while (!name.isEmpty() && (name.front() == u'.' || name.front().isSpace()))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u'.' || name.back().isSpace()))
        name.chop(1);
    // Capped at 80 UTF-16 units. A name left empty by all of this becomes "project".
    if (name.size() > 80)
        name.truncate(80);
    if (name.isEmpty())
        name = QStringLiteral("project");
    return name;
}

QString backupFolderFor(const QString &markerPath, const QString &root)
{
    const QString base = root.isEmpty() ? backupRoot() : root;
    return QDir::cleanPath(base + QLatin1Char('/') + sanitizedName(markerBaseName(markerPath)));
}

QStringList backupsOf(const QString &markerPath, const QString &folder)
{
    const QString tag = projectTag(markerPath);
    QList<QPair<QString, QString>> found; // (stamp and counter, path)
    // Hidden files are listed too, since a sanitized name can still start with a character QDir
    // treats as hidden.
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.zip")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        const QRegularExpressionMatch match = backupPattern().match(info.fileName());
        // Only this project's tag counts, and symlinks are never listed, so pruning cannot delete
        // through a link.
        if (!match.hasMatch() || match.captured(4) != tag || info.isSymLink())
            continue;
        const QString counter = match.captured(3).isEmpty() ? QStringLiteral("1") : match.captured(3);
        // Sort key stamp#counter, with the counter padded to six digits so that "10" sorts after
        // "9". A missing counter is 1, the same as the first name newBackupPath tries. Descending
        // order puts the newest first.
        found.append({match.captured(2) + QLatin1Char('#') + counter.rightJustified(6, u'0'), info.absoluteFilePath()});
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList result;
    for (const auto &[key, path] : std::as_const(found))
        result.append(path);
    return result;
}

BackupResult makeBackup(const QString &markerPath, const BackupOptions &options)
{
    BackupResult result;
    const QString folder = options.folder.isEmpty() ? backupFolderFor(markerPath) : options.folder;
    // The snapshot is taken before the folder is made, so a project that cannot be read leaves no
    // empty backup folder behind.
    const Snapshot snapshot = takeSnapshot(markerPath);
    if (!snapshot.ok) {
        result.error = snapshot.error;
        qCWarning(lcBackup).noquote() << "No backup of" << markerPath << ":" << result.error;
        return result;
    }
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        result.error = QCoreApplication::translate("projectBackup", "Cannot create the folder %1.").arg(folder);
        qCWarning(lcBackup).noquote() << result.error;
        return result;
    }
    const QStringList existing = backupsOf(markerPath, folder);
    // Compared only against the newest backup. An unchanged project returns that backup's path and
    // skips pruning.
    if (options.onlyIfChanged && !existing.isEmpty() && sameContent(existing.first(), snapshot.entries)) {
        qCInfo(lcBackup).noquote() << "No backup of" << markerPath << "needed: unchanged since" << existing.first();
        result.ok = true;
        result.unchanged = true;
        result.path = existing.first();
        return result;
    }

    // An archive project's file is stored byte for byte; a folder project is packed from the
    // sorted entries.
    QByteArray bytes = snapshot.archive;
    if (bytes.isEmpty()) {
        const ZipWriteResult archive = buildZipArchive(snapshot.entries);
        if (!archive.ok) {
            result.error = QCoreApplication::translate("projectBackup", "Cannot build the backup of %1: %2").arg(markerPath, archive.error);
            qCWarning(lcBackup).noquote() << result.error;
            return result;
        }
        bytes = archive.bytes;
    }
    result.path = newBackupPath(folder, markerPath);
    const WriteResult written = writeFileAtomically(result.path, bytes);
    if (!written.ok) {
        result.error = written.error;
        result.path.clear();
        return result;
    }
    // Syncs the directory so that the new name survives a crash, not just the file's content.
    syncDirectory(folder);
    qCInfo(lcBackup).noquote() << "Backed up" << markerPath << "to" << result.path;
    result.ok = true;

    if (options.keep > 0) {
        const QStringList all = backupsOf(markerPath, folder);
        // The list is read again so it includes the new backup. With keep 3 and 5 backups, indices
        // 3 and 4 (the two oldest) are removed. A failed removal is only logged, and ok stays
        // true.
        for (qsizetype i = options.keep; i < all.size(); ++i) {
            if (QFile::remove(all.at(i))) {
                result.removed.append(all.at(i));
                qCInfo(lcBackup).noquote() << "Removed the old backup" << all.at(i);
            } else {
                qCWarning(lcBackup).noquote() << "Cannot remove the old backup" << all.at(i);
            }
        }
    }
    return result;
}

RestoreResult restoreBackup(const QString &backupPath, const QString &targetMarker)
{
    RestoreResult result;
    const QString target = QDir::cleanPath(QFileInfo(targetMarker).absoluteFilePath());
    const QString folder = projectFolderForMarker(target);
    // This check is case-sensitive, unlike markerBaseName.
    if (!target.endsWith(QLatin1String(".plq"))) {
        result.error = QCoreApplication::translate("projectBackup", "%1 is not a project file name (*.plq).").arg(target);
        return result;
    }
    for (const QString &path : {target, folder}) {
        const QFileInfo info(path);
        // A dangling symlink at either place also blocks the restore, so nothing is ever written
        // through a link.
        if (info.exists() || info.isSymLink()) {
            result.error = QCoreApplication::translate("projectBackup", "%1 already exists; a backup is only ever restored as a new project.").arg(path);
            return result;
        }
    }
    QFile file(backupPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("projectBackup", "Cannot read %1: %2").arg(backupPath, file.errorString());
        return result;
    }
    if (file.size() > maxProjectSize) {
        result.error = QCoreApplication::translate("projectBackup", "%1 is too large to be a backup.").arg(backupPath);
        return result;
    }
    const QByteArray bytes = file.readAll();
    const ZipReadResult archive = readZipArchive(bytes);
    if (!archive.isZip || !archive.ok) {
        result.error = archive.isZip ? QCoreApplication::translate("projectBackup", "%1 is a damaged archive (%2).").arg(backupPath, archive.error)
                                     : QCoreApplication::translate("projectBackup", "%1 is not a backup archive.").arg(backupPath);
        return result;
    }

    bool folderForm = false;
    // When several version entries exist, the last one decides.
    for (const auto &[name, content] : archive.entries) {
        if (name == projectFormat::versionMember)
            folderForm = content.trimmed() == "1";
    }
    for (const auto &[name, content] : archive.entries) {
        // Anything but members (someone else's entries, odd paths) stays packed: an archive copy.
        if (!projectFormat::isMemberPath(name))
            folderForm = false;
    }

    if (!folderForm) {
        // Archive form: the backup's bytes themselves become the new project file.
        const WriteResult written = writeFileAtomically(target, bytes);
        if (!written.ok) {
            result.error = written.error;
            return result;
        }
    } else {
        if (!QDir().mkpath(folder)) {
            result.error = QCoreApplication::translate("projectBackup", "Cannot create the folder %1.").arg(folder);
            return result;
        }
        const auto fail = [&](const QString &error) {
            // The folder was made just now and holds only what this restore wrote.
            QDir(folder).removeRecursively();
            result.error = error;
            return result;
        };
        QStringList folders;
        for (const auto &[name, content] : archive.entries) {
            // The entries passed the isMemberPath check, which demands safe relative paths or
            // fixed top-level names, so each path stays inside folder.
            const QString path = folder + QLatin1Char('/') + name;
            const QString parent = QFileInfo(path).absolutePath();
            if (!QDir().mkpath(parent))
                return fail(QCoreApplication::translate("projectBackup", "Cannot create the folder %1.").arg(parent));
            const WriteResult written = writeFileAtomically(path, content);
            if (!written.ok)
                return fail(written.error);
            if (!folders.contains(parent))
                folders.append(parent);
        }
        // Each directory that received files is synced before the marker is written.
        for (const QString &dir : std::as_const(folders))
            syncDirectory(dir);
        syncDirectory(folder);
        // The marker last: until it stands, nothing looks like a finished project.
        const WriteResult written = writeFileAtomically(target, QByteArrayLiteral("1"));
        if (!written.ok)
            return fail(written.error);
    }
    syncDirectory(QFileInfo(target).absolutePath());
    qCInfo(lcBackup).noquote() << "Restored" << backupPath << "as" << target;
    result.ok = true;
    result.path = target;
    return result;
}

} // namespace projectBackup
