#include "core/storage/folderstore.h"

#include "core/app/atomicfile.h"
#include "core/storage/durablebatch.h"
#include "core/storage/projectformat.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QDateTime>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <future>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFolderStore, "pellucidan.storage.folderstore")

namespace {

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

// Names in a folder that do not decode (not UTF-8), which the folder listing leaves out: shown
// with their odd bytes as \xNN. Dot-names are left out as every dot-entry is.
QStringList undecodableNames(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.') || QFile::encodeName(QFile::decodeName(name)) == name)
            continue;
        QString shown;
        for (const char byte : name) {
            const auto code = static_cast<unsigned char>(byte);
            shown += code >= 0x20 && code < 0x7f ? QString(QLatin1Char(byte)) : QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        }
        names.append(shown);
    }
    ::closedir(dir);
    names.sort();
    return names;
}

// Why a file that looks like a member is not read, or empty when it is read (or is not one).
QString whyNotRead(const QFileInfo &info, bool memberName)
{
    if (!memberName)
        return {};
    if (info.isSymLink())
        return QStringLiteral("it is a symbolic link");
    if (info.exists() && !info.isFile() && !info.isDir())
        return QStringLiteral("it is not a regular file");
    return {};
}

void noteNotRead(const QString &path, const QString &why, QStringList *notRead)
{
    if (!why.isEmpty() && notRead)
        notRead->append(QStringLiteral("%1 was not read: %2").arg(path, why));
}

// Relative paths of the member files of the outline/ tree; dot-entries, symbolic links and
// files that are not members by name are left out (and what dot-folders hold). What looks like
// a member but is left out is named in notRead.
void listOutlineTree(const QString &folder, const QString &relative, QStringList &out, QStringList *notRead)
{
    QDir dir(folder + QLatin1Char('/') + relative);
    if (notRead) {
        for (const QString &name : undecodableNames(dir.path()))
            notRead->append(QStringLiteral("%1/%2 was not read: its name is not valid UTF-8").arg(relative, name));
    }
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System
                                                        | QDir::Hidden,
                                                    QDir::Name);
    for (const QFileInfo &info : entries) {
        if (info.fileName().startsWith(QLatin1Char('.')))
            continue;
        const QString path = relative + QLatin1Char('/') + info.fileName();
        if (info.isSymLink()) {
            noteNotRead(path, whyNotRead(info, true), notRead);
            continue;
        }
        if (info.isDir())
            listOutlineTree(folder, path, out, notRead);
        else if (info.isFile() && projectFormat::isOutlineMemberPath(path))
            out.append(path);
        else
            noteNotRead(path, whyNotRead(info, projectFormat::isOutlineMemberPath(path)), notRead);
    }
}

QStringList listMembersOnDisk(const QString &folder, QStringList *notRead = nullptr)
{
    QStringList paths;
    for (const QString &name : projectFormat::topLevelMembers()) {
        const QFileInfo info(folder + QLatin1Char('/') + name);
        if (info.isFile() && !info.isSymLink())
            paths.append(name);
        else
            noteNotRead(name, whyNotRead(info, true), notRead);
    }
    const QFileInfo outline(folder + QStringLiteral("/outline"));
    if (outline.isDir() && !outline.isSymLink())
        listOutlineTree(folder, QStringLiteral("outline"), paths, notRead);
    else if (outline.isSymLink())
        noteNotRead(QStringLiteral("outline"), whyNotRead(outline, true), notRead);
    const QFileInfo characters(folder + QStringLiteral("/characters"));
    if (characters.isDir() && !characters.isSymLink()) {
        if (notRead) {
            for (const QString &name : undecodableNames(characters.filePath()))
                notRead->append(QStringLiteral("characters/%1 was not read: its name is not valid UTF-8").arg(name));
        }
        const QFileInfoList entries = QDir(characters.filePath()).entryInfoList(QDir::Files | QDir::System | QDir::Hidden,
                                                                                QDir::Name);
        for (const QFileInfo &info : entries) {
            const QString path = QStringLiteral("characters/") + info.fileName();
            const bool memberName = projectFormat::isCharacterMemberPath(path);
            if (!info.isSymLink() && info.isFile() && memberName)
                paths.append(path);
            else if (!info.fileName().startsWith(QLatin1Char('.')))
                noteNotRead(path, whyNotRead(info, memberName), notRead);
        }
    } else if (characters.isSymLink()) {
        noteNotRead(QStringLiteral("characters"), whyNotRead(characters, true), notRead);
    }
    return paths;
}

// Decides whether a relative path stays inside the project folder on disk: it must be a safe
// relative path, and its deepest existing ancestor must resolve (symbolic links followed) to
// the folder or below it, so no link inside the folder can lead a write elsewhere.
class PathGuard
{
public:
    explicit PathGuard(const QString &folder) : m_folder(folder)
    {
        m_canonical = QFileInfo(folder).canonicalFilePath();
    }

    bool inside(const QString &relative)
    {
        if (!projectFormat::isSafeRelativePath(relative) || m_canonical.isEmpty())
            return false;
        QString parent = parentOf(relative);
        while (!parent.isEmpty()) {
            const auto known = m_checked.constFind(parent);
            if (known != m_checked.constEnd())
                return *known;
            const QFileInfo info(m_folder + QLatin1Char('/') + parent);
            if (info.exists() || info.isSymLink()) {
                const QString resolved = info.canonicalFilePath();
                const bool ok = !resolved.isEmpty()
                    && (resolved == m_canonical || resolved.startsWith(m_canonical + QLatin1Char('/')));
                m_checked.insert(parent, ok);
                return ok;
            }
            parent = parentOf(parent);
        }
        return true; // directly in the folder
    }

private:
    QString m_folder;
    QString m_canonical;
    QHash<QString, bool> m_checked;
};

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
    RenamePlanner(const QString &folder, QHash<QString, QByteArray> &cache, QSet<QString> &touchedDirs,
                  QSet<QString> &vacated)
        : m_folder(folder), m_cache(cache), m_touchedDirs(touchedDirs), m_vacated(vacated)
    {
    }

    // Problems as (full path, message) pairs.
    QList<QPair<QString, QString>> run(const QList<MemberRename> &renames)
    {
        QList<QPair<QString, QString>> problems;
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
                        problems.append({full(source), QStringLiteral("Cannot move %1 aside: %2").arg(full(target), error)});
                        continue;
                    }
                }
            }
            const QString targetParent = parentOf(target);
            if (!m_madeDirs.contains(targetParent)) {
                if (!QFileInfo(full(targetParent)).isDir())
                    QDir().mkpath(full(targetParent));
                m_madeDirs.insert(targetParent);
            }
            qCDebug(lcFolderStore).noquote() << "* Renaming/moving" << source << "to" << target;
            QString error;
            if (!move(source, target, sourceInfo.isDir(), &error))
                problems.append({full(source), QStringLiteral("Cannot rename %1 to %2: %3").arg(full(source), full(target), error)});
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
        m_vacated.insert(parentOf(from));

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
    QSet<QString> &m_vacated;
    QMap<QString, qsizetype> m_pendingAt; // current place of each pending source
    QHash<qsizetype, QString> m_locationOf;
    QSet<QString> m_madeDirs;
};

// Removes the folders under outline/ that this save emptied (by moving or removing our files
// out of them), with each parent that becomes empty in turn; folders the writer made or keeps
// for itself are never in the list, and a folder that still holds anything stays.
void removeVacatedFolders(const QString &folder, const QSet<QString> &vacated, QSet<QString> &touchedDirs)
{
    QStringList candidates(vacated.cbegin(), vacated.cend());
    // Deepest first, so a parent is looked at after its children.
    std::sort(candidates.begin(), candidates.end(),
              [](const QString &a, const QString &b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    QSet<QString> seen;
    for (QString path : std::as_const(candidates)) {
        while (path.startsWith(QLatin1String("outline/")) && !seen.contains(path)) {
            seen.insert(path);
            const QString full = folder + QLatin1Char('/') + path;
            const QFileInfo info(full);
            if (!info.isDir() || info.isSymLink()
                || !QDir(full).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
                break;
            if (!QDir().rmdir(full))
                break;
            qCDebug(lcFolderStore).noquote() << "* Removing empty directory:" << full;
            path = parentOf(path);
            touchedDirs.insert(folder + QLatin1Char('/') + path);
        }
    }
}

// A free name beside `path` to move a file that is not ours out of the way: "name.old",
// "name.old-2"... (never a member name, so the next load leaves it alone).
QString asideNameFor(const QString &fullPath)
{
    QString candidate = fullPath + QStringLiteral(".old");
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = fullPath + QStringLiteral(".old-%1").arg(n);
    return candidate;
}

bool holdsExactly(const QString &fullPath, const QByteArray &content)
{
    const QFileInfo info(fullPath);
    if (!info.isFile() || info.isSymLink() || info.size() != content.size())
        return false;
    QFile file(fullPath);
    return file.open(QIODevice::ReadOnly) && file.readAll() == content;
}

// The owned paths as they will be once the renames are carried out.
QSet<QString> ownedAfterRenames(const QHash<QString, QByteArray> &cache, const QList<MemberRename> &renames)
{
    QMap<QString, bool> owned;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        owned.insert(it.key(), true);
    for (const MemberRename &rename : renames) {
        QStringList moving;
        if (owned.contains(rename.from))
            moving.append(rename.from);
        const QString prefix = rename.from + QLatin1Char('/');
        for (auto it = owned.lowerBound(prefix); it != owned.end() && it.key().startsWith(prefix); ++it)
            moving.append(it.key());
        for (const QString &path : std::as_const(moving)) {
            owned.remove(path);
            owned.insert(replacePrefix(path, rename.from, rename.to), true);
        }
    }
    QSet<QString> result;
    for (auto it = owned.cbegin(); it != owned.cend(); ++it)
        result.insert(it.key());
    return result;
}

// Where each owned path ends up once the renames are carried out (only the paths that move).
// A rename names the original place of what it moves, so a path follows the rename of itself
// or of its nearest folder.
QHash<QString, QString> finalPlaces(const QHash<QString, QByteArray> &cache, const QList<MemberRename> &renames)
{
    QHash<QString, QString> renameTo;
    for (const MemberRename &rename : renames)
        renameTo.insert(rename.from, rename.to);
    QHash<QString, QString> result;
    if (renameTo.isEmpty())
        return result;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        for (QString prefix = it.key(); !prefix.isEmpty(); prefix = parentOf(prefix)) {
            const auto found = renameTo.constFind(prefix);
            if (found != renameTo.constEnd()) {
                const QString place = replacePrefix(it.key(), prefix, *found);
                if (place != it.key())
                    result.insert(it.key(), place);
                break;
            }
        }
    }
    return result;
}

bool ownsPathOrBelow(const QHash<QString, QByteArray> &cache, const QMap<QString, bool> &sortedOwned, const QString &path)
{
    if (cache.contains(path))
        return true;
    const QString prefix = path + QLatin1Char('/');
    const auto it = sortedOwned.lowerBound(prefix);
    return it != sortedOwned.end() && it.key().startsWith(prefix);
}

// Removes the temporaries that saves killed before their end left in a folder we write to:
// ".<member name>.<8 hex digits>.tmp", standing for some minutes (a save in progress elsewhere
// is left alone).
// Temporaries an interrupted save left in the staging folder: only ours, by their name.
void removeStagingLeftOvers(const QString &stagingFolder)
{
    const QFileInfo info(stagingFolder);
    if (!info.isDir() || info.isSymLink())
        return;
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.tmp$"));
    const QFileInfoList entries = QDir(stagingFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (pattern.match(entry.fileName()).hasMatch() && QFile::remove(entry.filePath()))
            qCInfo(lcFolderStore).noquote() << "Removed a temporary left by an interrupted save:" << entry.filePath();
    }
}

void removeLeftOverTemporaries(const QString &folder, const QString &directory)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+)\\.[0-9a-f]{8}\\.tmp$"));
    const QString relativeDirectory = QDir(folder).relativeFilePath(directory);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-600);
    const QFileInfoList entries = QDir(directory).entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink() || entry.lastModified().toUTC() > before)
            continue;
        const QString member = relativeDirectory == u"." ? match.captured(1) : relativeDirectory + QLatin1Char('/') + match.captured(1);
        if (!projectFormat::isMemberPath(member))
            continue;
        if (QFile::remove(entry.filePath()))
            qCInfo(lcFolderStore).noquote() << "Removed a temporary left by an interrupted save:" << entry.filePath();
    }
}

} // namespace

QString projectFolderForMarker(const QString &markerPath)
{
    if (markerPath.endsWith(QLatin1String(".plq"), Qt::CaseInsensitive))
        return markerPath.chopped(4);
    return markerPath + QStringLiteral("_files");
}

void syncDirectory(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

namespace {

// Only the main thread starts and takes it; the worker only fills its future.
struct PrefetchedFolder
{
    QString folder;
    std::future<FolderReadResult> result; // ready once the files are read
    std::future<void> thread;             // may go on with the work `then` gave it
    QDeadlineTimer fresh;
};

PrefetchedFolder &prefetched()
{
    static PrefetchedFolder instance;
    return instance;
}

} // namespace

void prefetchProjectFolder(const QString &folder, std::function<std::function<void()>(FolderReadResult &)> then)
{
    PrefetchedFolder &p = prefetched();
    if (p.thread.valid())
        p.thread.wait();
    p.folder = folder;
    p.fresh = QDeadlineTimer(std::chrono::seconds(10));
    auto promise = std::make_shared<std::promise<FolderReadResult>>();
    p.result = promise->get_future();
    p.thread = std::async(std::launch::async, [folder, then = std::move(then), promise] {
        std::function<void()> more;
        try {
            FolderReadResult read = readProjectFolder(folder);
            if (then)
                more = then(read);
            promise->set_value(std::move(read));
        } catch (...) {
            promise->set_exception(std::current_exception());
            return;
        }
        if (more)
            more();
    });
}

FolderReadResult takeProjectFolder(const QString &folder)
{
    PrefetchedFolder &p = prefetched();
    if (p.result.valid()) {
        // Read long ago (a question waited for the writer), or another folder: read again.
        const bool usable = p.folder == folder && !p.fresh.hasExpired();
        FolderReadResult read = p.result.get();
        p.folder.clear();
        if (usable)
            return read;
    }
    return readProjectFolder(folder);
}

FolderReadResult readProjectFolder(const QString &folder)
{
    FolderReadResult result;
    const qint64 limit = projectFormat::projectSizeLimit();
    qint64 total = 0;
    for (const QString &path : listMembersOnDisk(folder, &result.notRead)) {
        const QString fullPath = folder + QLatin1Char('/') + path;
        // Only a regular file of a sane size: one swapped for a pipe or a device since it was
        // listed must not block or fill the memory.
        ReadResult read = readRegularFile(fullPath, limit - total);
        if (!read.ok && QFileInfo(fullPath).size() > limit - total) {
            result.tooLarge = QStringLiteral("the files of the project hold more than %1 MB, more than can be read safely")
                                  .arg(limit >> 20);
            return result;
        }
        total += read.bytes.size();
        if (!read.ok) {
            qCWarning(lcFolderStore).noquote() << read.error;
            result.errors.append(path);
            result.unreadableFiles.append(fullPath);
            continue;
        }
        result.files.insert(path, std::move(read.bytes));
        result.stamps.insert(path, read.stamp);
    }
    for (const QString &line : std::as_const(result.notRead))
        qCWarning(lcFolderStore).noquote() << line;
    return result;
}

FolderSaveResult saveProjectFolder(const QString &folder, const QList<ProjectMember> &members,
                                   const QList<MemberRename> &renames, QHash<QString, QByteArray> &cache,
                                   ClashPolicy policy, const QSet<QString> &keep,
                                   QHash<QString, FileStamp> *stamps, OutsideChangePolicy outside)
{
    FolderSaveResult result;
    QSet<QString> touchedDirs;
    qCDebug(lcFolderStore).noquote() << "Saving to folder" << QFileInfo(folder).fileName();
    auto full = [&folder](const QString &relative) -> QString { return folder + QLatin1Char('/') + relative; };
    auto refuse = [&result](const QString &problem) {
        result.refused = true;
        result.problems.append(problem);
        qCWarning(lcFolderStore).noquote() << problem;
        return result;
    };

    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir())
        return refuse(QStringLiteral("%1 is a file, not a project folder").arg(folder));
    if (!folderInfo.exists()) {
        if (!QDir().mkpath(folder))
            return refuse(QStringLiteral("Cannot create the project folder %1").arg(folder));
        touchedDirs.insert(QFileInfo(folder).absolutePath());
    }

    // Only renames of files we own are carried out: a last path that came from anywhere else
    // (another folder, an older format) describes nothing of ours.
    QMap<QString, bool> sortedOwned;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        sortedOwned.insert(it.key(), true);
    QList<MemberRename> ownRenames;
    QSet<QString> renameSources;
    for (const MemberRename &rename : renames) {
        if (rename.from != rename.to && ownsPathOrBelow(cache, sortedOwned, rename.from)) {
            ownRenames.append(rename);
            renameSources.insert(rename.from);
        }
    }

    // Every path this save may touch stays inside the folder, or nothing is done.
    PathGuard guard(folder);
    for (const ProjectMember &member : members) {
        if (!guard.inside(member.path))
            return refuse(QStringLiteral("Refusing to save: %1 lies outside the project folder").arg(member.path));
    }
    for (const MemberRename &rename : std::as_const(ownRenames)) {
        if (!guard.inside(rename.from) || !guard.inside(rename.to))
            return refuse(QStringLiteral("Refusing to save: the move of %1 to %2 leaves the project folder")
                              .arg(rename.from, rename.to));
    }
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        if (!guard.inside(it.key()))
            return refuse(QStringLiteral("Refusing to save: %1 lies outside the project folder").arg(it.key()));
    }
    // A path the system cannot hold would fail half-way through the renames: found before.
    {
        const long nameMax = ::pathconf(QFile::encodeName(folderInfo.exists() ? folder : folderInfo.absolutePath()).constData(),
                                        _PC_NAME_MAX);
        const qsizetype longestName = nameMax > 0 ? qsizetype(nameMax) : 255;
        const auto fits = [&](const QString &relative) {
            if (QFile::encodeName(full(relative)).size() >= PATH_MAX)
                return false;
            for (const QStringView part : QStringView(relative).split(u'/')) {
                if (part.toUtf8().size() > longestName)
                    return false;
            }
            return true;
        };
        for (const ProjectMember &member : members) {
            if (!fits(member.path))
                return refuse(QStringLiteral("Refusing to save: the path of %1 is longer than the system allows").arg(full(member.path)));
        }
        for (const MemberRename &rename : std::as_const(ownRenames)) {
            if (!fits(rename.to))
                return refuse(QStringLiteral("Refusing to save: the path of %1 is longer than the system allows").arg(full(rename.to)));
        }
    }

    // Files of ours that someone else changed since we read or wrote them, which this save would
    // replace or remove: never overwritten without the writer's word.
    const QHash<QString, QString> places = finalPlaces(cache, ownRenames);
    if (outside == OutsideChangePolicy::Refuse) {
        QHash<QString, const QByteArray *> memberContent;
        memberContent.reserve(members.size());
        for (const ProjectMember &member : members)
            memberContent.insert(member.path, &member.content);
        for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
            const QString place = places.value(it.key(), it.key());
            const QByteArray *ours = memberContent.value(place);
            const bool replaced = ours ? *ours != it.value() : !keep.contains(place);
            if (!replaced)
                continue;
            const FileStamp stamp = stamps ? stamps->value(it.key()) : FileStamp();
            if (changedSince(full(it.key()), stamp, it.value()))
                result.changedOnDisk.append(it.key());
        }
        if (!result.changedOnDisk.isEmpty()) {
            result.changedOnDisk.sort();
            return refuse(QStringLiteral("Refusing to save: files of the project were changed by another program: %1")
                              .arg(result.changedOnDisk.join(QStringLiteral(", "))));
        }
    }

    // Files that are not ours where a member, a folder of members or a rename target must go.
    const QSet<QString> ownedAfter = ownedAfterRenames(cache, ownRenames);
    QSet<QString> checkedParents;
    QStringList clashPaths;
    auto standsThere = [&](const QString &relative) {
        const QFileInfo info(full(relative));
        return info.exists() || info.isSymLink();
    };
    QHash<QString, QByteArray> identical; // files already holding exactly what we would write
    for (const ProjectMember &member : members) {
        if (!ownedAfter.contains(member.path) && !ownsPathOrBelow(cache, sortedOwned, member.path)
            && standsThere(member.path)) {
            if (holdsExactly(full(member.path), member.content))
                identical.insert(member.path, member.content);
            else
                clashPaths.append(member.path);
            continue;
        }
        for (QString parent = parentOf(member.path); !parent.isEmpty(); parent = parentOf(parent)) {
            if (checkedParents.contains(parent))
                break;
            checkedParents.insert(parent);
            const QFileInfo info(full(parent));
            if ((info.isSymLink() || (info.exists() && !info.isDir())) && !ownedAfter.contains(parent)
                && !cache.contains(parent))
                clashPaths.append(parent);
        }
    }
    for (const MemberRename &rename : std::as_const(ownRenames)) {
        if (standsThere(rename.to) && !ownsPathOrBelow(cache, sortedOwned, rename.to) && !renameSources.contains(rename.to))
            clashPaths.append(rename.to);
    }
    clashPaths.removeDuplicates();
    for (const QString &path : std::as_const(clashPaths))
        result.clashes.append(full(path));
    if (!clashPaths.isEmpty() && policy == ClashPolicy::Refuse)
        return refuse(QStringLiteral("Refusing to save: files that are not part of the project stand where it "
                                     "must write: %1")
                          .arg(result.clashes.join(QStringLiteral(", "))));

    // All or nothing: every changed member is written to a temporary and made durable before any
    // file of the folder is renamed, moved aside or removed. If one cannot be (a full disk, say),
    // the temporaries go and the folder stays exactly as it was.
    QHash<QString, QString> sourceOf; // a member's place after the renames -> the owned file now
    sourceOf.reserve(cache.size());
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        sourceOf.insert(places.value(it.key(), it.key()), it.key());
    QList<const ProjectMember *> changed;
    QSet<QString> memberPaths;
    memberPaths.reserve(members.size());
    for (const ProjectMember &member : members) {
        memberPaths.insert(member.path);
        if (identical.contains(member.path))
            continue; // already holds our bytes: taken over below, not written
        const QString source = sourceOf.value(member.path);
        // A file removed behind our back is written again even though the cache knows it.
        if (!source.isEmpty() && cache.value(source) == member.content && QFileInfo::exists(full(source)))
            continue;
        qCDebug(lcFolderStore).noquote() << "* Writing file" << member.path
                                         << (source.isEmpty() ? "(not in cache)" : "(different)");
        changed.append(&member);
    }
    const QString stagingFolder = full(QStringLiteral(".pellucidan-save"));
    removeStagingLeftOvers(stagingFolder);
    // Never a link: temporaries must not be written anywhere but inside the folder.
    if (!changed.isEmpty()
        && (QFileInfo(stagingFolder).isSymLink() || !QDir().mkpath(stagingFolder)
            || QFileInfo(stagingFolder).isSymLink()))
        return refuse(QStringLiteral("Cannot write into the project folder %1").arg(folder));
    const auto dropStagingFolder = qScopeGuard([&stagingFolder] { QDir().rmdir(stagingFolder); });
    DurableBatch batch(stagingFolder);
    QHash<QString, const ProjectMember *> staged;
    for (const ProjectMember *member : std::as_const(changed)) {
        const QString fullPath = full(member->path);
        QString error;
        if (!batch.stage(fullPath, member->content, &error)) {
            result.unsavedFiles.append(fullPath);
            return refuse(error);
        }
        staged.insert(fullPath, member);
    }
    {
        QString error;
        if (!batch.flush(&error)) {
            for (auto it = staged.cbegin(); it != staged.cend(); ++it)
                result.unsavedFiles.append(it.key());
            return refuse(QStringLiteral("Cannot write the files of the project: %1").arg(error));
        }
    }

    if (!clashPaths.isEmpty()) {
        for (const QString &path : std::as_const(clashPaths)) {
            const QString from = full(path);
            const QString to = asideNameFor(from);
            QString error;
            if (!renamePath(from, to, &error))
                return refuse(QStringLiteral("Cannot move %1 aside: %2").arg(from, error));
            qCInfo(lcFolderStore).noquote() << "Moved" << from << "aside to" << to;
            result.movedAside.append(from + QStringLiteral(" -> ") + to);
            touchedDirs.insert(QFileInfo(from).absolutePath());
        }
    }

    // Nothing is lost by taking over a file that already holds our bytes.
    for (auto it = identical.cbegin(); it != identical.cend(); ++it)
        cache.insert(it.key(), it.value());

    QSet<QString> vacated;
    QSet<QString> unmoved; // sources of failed renames: the only copy of their content may be there
    for (const auto &[source, problem] : RenamePlanner(folder, cache, touchedDirs, vacated).run(ownRenames)) {
        result.problems.append(problem);
        result.unsavedFiles.append(source);
        unmoved.insert(QDir(folder).relativeFilePath(source));
    }

    // The folders of the staged members, once the renames have made theirs.
    QSet<QString> createdDirs;
    for (auto it = staged.cbegin(); it != staged.cend(); ++it) {
        const QString parent = QFileInfo(it.key()).absolutePath();
        if (createdDirs.contains(parent))
            continue;
        if (!QFileInfo(parent).isDir()) {
            QDir().mkpath(parent);
            touchedDirs.insert(QFileInfo(parent).absolutePath());
        }
        createdDirs.insert(parent);
    }
    const DurableBatch::Outcome written = batch.commit();
    for (const QString &directory : std::as_const(createdDirs))
        removeLeftOverTemporaries(folder, directory);
    for (const auto &[fullPath, error] : written.failed) {
        result.problems.append(error);
        result.unsavedFiles.append(fullPath);
    }
    for (const DurableBatch::Committed &done : written.committed) {
        const ProjectMember *member = staged.value(done.path);
        touchedDirs.insert(QFileInfo(done.path).absolutePath());
        cache.insert(member->path, member->content);
    }

    // Stale members: files we own that this save did not produce.
    QStringList stale;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        if (memberPaths.contains(it.key()) || keep.contains(it.key()))
            continue;
        bool underUnmoved = false;
        for (const QString &source : std::as_const(unmoved))
            underUnmoved = underUnmoved || isUnder(it.key(), source);
        if (!underUnmoved)
            stale.append(it.key());
    }
    std::sort(stale.begin(), stale.end());
    for (const QString &path : std::as_const(stale)) {
        const QString fullPath = full(path);
        qCDebug(lcFolderStore).noquote() << "* Removing" << path;
        const QFileInfo info(fullPath);
        if (info.isDir() && !info.isSymLink()) {
            // Our file was replaced by someone's folder: that folder is not ours to remove.
            result.problems.append(QStringLiteral("Cannot remove %1: a folder stands there").arg(fullPath));
            result.unsavedFiles.append(fullPath);
            cache.remove(path);
            continue;
        }
        if ((info.exists() || info.isSymLink()) && !QFile::remove(fullPath)) {
            result.problems.append(QStringLiteral("Cannot remove %1").arg(fullPath));
            result.unsavedFiles.append(fullPath);
            continue; // kept in the cache, so the next save tries again
        }
        touchedDirs.insert(info.absolutePath());
        vacated.insert(parentOf(path));
        cache.remove(path);
    }

    removeVacatedFolders(folder, vacated, touchedDirs);

    if (stamps) {
        // Renamed files keep their times: their stamps follow them; written files get new ones.
        QHash<QString, FileStamp> moved;
        for (auto it = stamps->cbegin(); it != stamps->cend(); ++it) {
            const QString place = places.value(it.key(), it.key());
            if (cache.contains(place))
                moved.insert(place, it.value());
        }
        for (const DurableBatch::Committed &done : written.committed)
            moved.insert(QDir(folder).relativeFilePath(done.path), done.stamp);
        *stamps = std::move(moved);
    }

    for (const QString &dir : std::as_const(touchedDirs))
        syncDirectory(dir);
    for (const QString &problem : std::as_const(result.problems))
        qCWarning(lcFolderStore).noquote() << problem;
    return result;
}
