#include "core/storage/folderstore.h"

#include "core/app/atomicfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFolderStore, "pellucidan.storage.folderstore")

namespace {

const QStringList &knownTopLevelMembers()
{
    static const QStringList names = {
        QStringLiteral("PELLUCIDAN"),   QStringLiteral("infos.txt"),  QStringLiteral("summary.txt"),
        QStringLiteral("status.txt"),   QStringLiteral("labels.txt"), QStringLiteral("revisions.xml"),
        QStringLiteral("world.opml"),   QStringLiteral("plots.xml"),  QStringLiteral("settings.txt"),
    };
    return names;
}

const QStringList &memberTrees()
{
    static const QStringList trees = {QStringLiteral("outline"), QStringLiteral("characters")};
    return trees;
}

// Relative paths of the files of one member tree, dot-entries (and what they hold) left out.
void listTree(const QString &folder, const QString &relative, QStringList &out)
{
    QDir dir(folder + QLatin1Char('/') + relative);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System,
                                                    QDir::Name);
    for (const QFileInfo &info : entries) {
        if (info.fileName().startsWith(QLatin1Char('.')))
            continue;
        const QString path = relative + QLatin1Char('/') + info.fileName();
        if (info.isDir() && !info.isSymLink())
            listTree(folder, path, out);
        else if (info.isFile())
            out.append(path);
    }
}

QStringList listMembersOnDisk(const QString &folder)
{
    QStringList paths;
    for (const QString &name : knownTopLevelMembers()) {
        if (QFileInfo(folder + QLatin1Char('/') + name).isFile())
            paths.append(name);
    }
    for (const QString &tree : memberTrees()) {
        if (QFileInfo(folder + QLatin1Char('/') + tree).isDir())
            listTree(folder, tree, paths);
    }
    return paths;
}

bool isUnder(const QString &path, const QString &prefix)
{
    return path == prefix || (path.startsWith(prefix) && path.size() > prefix.size() && path.at(prefix.size()) == u'/');
}

QString replacePrefix(const QString &path, const QString &from, const QString &to)
{
    return to + path.mid(from.size());
}

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// rename(2) replaces a file target atomically, which QFile::rename refuses to do.
bool renamePath(const QString &from, const QString &to, QString *error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Carries out the renames in order. Each source is found where earlier renames put it; a target
// that another pending rename still needs is moved aside first (to a name the reader still
// loads, so a crash at that moment loses nothing). Pending sources are indexed by their current
// place, so a long run of renames stays fast.
class RenamePlanner
{
public:
    RenamePlanner(const QString &folder, QHash<QString, QByteArray> &cache, QSet<QString> &touchedDirs)
        : m_folder(folder), m_cache(cache), m_touchedDirs(touchedDirs)
    {
    }

    QStringList run(const QList<MemberRename> &renames)
    {
        QStringList problems;
        for (qsizetype i = 0; i < renames.size(); ++i) {
            m_pendingAt.insert(renames.at(i).from, i);
            m_locationOf.insert(i, renames.at(i).from);
        }
        for (qsizetype i = 0; i < renames.size(); ++i) {
            const QString source = takePending(i);
            const QString target = renames.at(i).to;
            if (source.isEmpty() || source == target)
                continue;
            const QFileInfo sourceInfo(full(source));
            if (!sourceInfo.exists())
                continue; // carried along by its folder, or gone
            const QFileInfo targetInfo(full(target));
            if (targetInfo.exists() || targetInfo.isSymLink()) {
                if (neededLater(target) || targetInfo.isDir()) {
                    QString error;
                    if (!move(target, asideName(target), targetInfo.isDir(), &error)) {
                        problems.append(QStringLiteral("Cannot move %1 aside: %2").arg(full(target), error));
                        continue;
                    }
                }
            }
            const QString targetParent = parentOf(target);
            if (!m_madeDirs.contains(targetParent)) {
                QDir().mkpath(full(targetParent));
                m_madeDirs.insert(targetParent);
            }
            qCDebug(lcFolderStore).noquote() << "* Renaming/moving" << source << "to" << target;
            QString error;
            if (!move(source, target, sourceInfo.isDir(), &error))
                problems.append(QStringLiteral("Cannot rename %1 to %2: %3").arg(full(source), full(target), error));
        }
        return problems;
    }

private:
    QString full(const QString &relative) const { return m_folder + QLatin1Char('/') + relative; }

    // The current place of pending rename i, which is then no longer pending.
    QString takePending(qsizetype index)
    {
        const QString location = m_locationOf.take(index);
        if (!location.isNull())
            m_pendingAt.remove(location);
        return location;
    }

    bool neededLater(const QString &target) const
    {
        if (m_pendingAt.contains(target))
            return true;
        const QString prefix = target + QLatin1Char('/');
        const auto it = m_pendingAt.lowerBound(prefix);
        return it != m_pendingAt.end() && it.key().startsWith(prefix);
    }

    QString asideName(const QString &target) const
    {
        const QString parent = parentOf(target);
        const QString name = target.mid(parent.isEmpty() ? 0 : parent.size() + 1);
        for (;;) {
            const QString candidate = (parent.isEmpty() ? QString() : parent + QLatin1Char('/'))
                + QStringLiteral("~moving-%1-").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                + name;
            if (!QFileInfo::exists(full(candidate)))
                return candidate;
        }
    }

    bool move(const QString &from, const QString &to, bool isDir, QString *error)
    {
        if (!renamePath(full(from), full(to), error))
            return false;
        m_touchedDirs.insert(full(parentOf(from)));
        m_touchedDirs.insert(full(parentOf(to)));

        // Pending sources at or below the old place move with it.
        QList<QPair<QString, qsizetype>> pending;
        if (const auto exact = m_pendingAt.constFind(from); exact != m_pendingAt.constEnd())
            pending.append({exact.key(), exact.value()});
        const QString prefix = from + QLatin1Char('/');
        for (auto it = m_pendingAt.lowerBound(prefix); it != m_pendingAt.end() && it.key().startsWith(prefix); ++it)
            pending.append({it.key(), it.value()});
        for (const auto &[path, index] : pending) {
            const QString moved = replacePrefix(path, from, to);
            m_pendingAt.remove(path);
            m_pendingAt.insert(moved, index);
            m_locationOf.insert(index, moved);
        }

        // The cache follows the files: every entry at or below the old path moves with it.
        if (!isDir) {
            if (m_cache.contains(from)) {
                const QByteArray content = m_cache.take(from);
                qCDebug(lcFolderStore).noquote() << "  * Updating cache:" << from << to;
                m_cache.insert(to, content);
            }
            return true;
        }
        QList<QPair<QString, QByteArray>> moved;
        for (auto it = m_cache.begin(); it != m_cache.end();) {
            if (isUnder(it.key(), from)) {
                moved.append({replacePrefix(it.key(), from, to), it.value()});
                qCDebug(lcFolderStore).noquote() << "  * Updating cache:" << it.key() << moved.constLast().first;
                it = m_cache.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto &[path, content] : moved)
            m_cache.insert(path, content);
        return true;
    }

    QString m_folder;
    QHash<QString, QByteArray> &m_cache;
    QSet<QString> &m_touchedDirs;
    QMap<QString, qsizetype> m_pendingAt; // current place of each pending source
    QHash<qsizetype, QString> m_locationOf;
    QSet<QString> m_madeDirs;
};

void removeEmptyFolders(const QString &path, QSet<QString> &touchedDirs)
{
    QDir dir(path);
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        if (info.isDir() && !info.isSymLink() && !info.fileName().startsWith(QLatin1Char('.'))) {
            removeEmptyFolders(info.filePath(), touchedDirs);
            if (QDir(info.filePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                && dir.rmdir(info.fileName())) {
                qCDebug(lcFolderStore).noquote() << "* Removing empty directory:" << info.filePath();
                touchedDirs.insert(path);
            }
        }
    }
}

} // namespace

QString projectFolderForMarker(const QString &markerPath)
{
    if (markerPath.endsWith(QLatin1String(".plq"), Qt::CaseInsensitive))
        return markerPath.chopped(4);
    return markerPath + QStringLiteral("_files");
}

bool isKnownTopLevelMember(const QString &name)
{
    return knownTopLevelMembers().contains(name);
}

void syncDirectory(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

FolderReadResult readProjectFolder(const QString &folder)
{
    FolderReadResult result;
    for (const QString &path : listMembersOnDisk(folder)) {
        const QString fullPath = folder + QLatin1Char('/') + path;
        QFile file(fullPath);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcFolderStore).noquote() << "Cannot open file " + fullPath + ": " + file.errorString();
            result.errors.append(path);
            result.unreadableFiles.append(fullPath);
            continue;
        }
        result.files.insert(path, file.readAll());
    }
    return result;
}

FolderSaveResult saveProjectFolder(const QString &folder, const QList<ProjectMember> &members,
                                   const QList<MemberRename> &renames, QHash<QString, QByteArray> &cache)
{
    FolderSaveResult result;
    QSet<QString> touchedDirs;
    qCDebug(lcFolderStore).noquote() << "Saving to folder" << QFileInfo(folder).fileName();
    if (!QFileInfo(folder).isDir()) {
        QDir().mkpath(folder);
        touchedDirs.insert(QFileInfo(folder).absolutePath());
    }

    QSet<QString> staleCandidates;
    if (cache.isEmpty()) {
        // Nothing is known about this folder: learn which format members are already there
        // instead of wiping the folder, and leave the renames alone (they describe another place).
        const FolderReadResult existing = readProjectFolder(folder);
        cache = existing.files;
        for (const QString &path : existing.errors)
            staleCandidates.insert(path);
    } else {
        result.problems += RenamePlanner(folder, cache, touchedDirs).run(renames);
    }

    QSet<QString> memberPaths;
    memberPaths.reserve(members.size());
    QSet<QString> createdDirs;
    for (const ProjectMember &member : members) {
        memberPaths.insert(member.path);
        const auto cached = cache.constFind(member.path);
        const QString fullPath = folder + QLatin1Char('/') + member.path;
        // A file removed behind our back is written again even though the cache knows it.
        if (cached != cache.constEnd() && *cached == member.content && QFileInfo::exists(fullPath))
            continue;
        qCDebug(lcFolderStore).noquote() << "* Writing file" << member.path
                                         << (cached == cache.constEnd() ? "(not in cache)" : "(different)");
        const QString parent = QFileInfo(fullPath).absolutePath();
        if (!createdDirs.contains(parent)) {
            if (!QFileInfo(parent).isDir()) {
                QDir().mkpath(parent);
                touchedDirs.insert(QFileInfo(parent).absolutePath());
            }
            createdDirs.insert(parent);
        }
        const WriteResult written = writeFileAtomically(fullPath, member.content);
        if (!written.ok) {
            qCWarning(lcFolderStore).noquote() << "Cannot open file " + fullPath + " for writing: " + written.error;
            result.unsavedFiles.append(fullPath);
            continue;
        }
        touchedDirs.insert(parent);
        cache.insert(member.path, member.content);
    }

    // Stale members: what the cache knows but this save did not produce.
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        staleCandidates.insert(it.key());
    for (const QString &path : std::as_const(staleCandidates)) {
        if (memberPaths.contains(path))
            continue;
        const QString fullPath = folder + QLatin1Char('/') + path;
        qCDebug(lcFolderStore).noquote() << "* Removing" << path;
        const QFileInfo info(fullPath);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(fullPath)) {
            result.problems.append(QStringLiteral("Cannot remove %1").arg(fullPath));
            continue; // kept in the cache, so the next save tries again
        }
        touchedDirs.insert(info.absolutePath());
        cache.remove(path);
    }

    const QString outline = folder + QStringLiteral("/outline");
    if (QFileInfo(outline).isDir())
        removeEmptyFolders(outline, touchedDirs);

    for (const QString &dir : std::as_const(touchedDirs))
        syncDirectory(dir);
    for (const QString &problem : std::as_const(result.problems))
        qCWarning(lcFolderStore).noquote() << problem;
    return result;
}
