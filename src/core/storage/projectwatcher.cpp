#include "core/storage/projectwatcher.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <QFileSystemWatcher>
#include <QLoggingCategory>

#if defined(Q_OS_LINUX)
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcWatcher, "pellucidan.storage.watcher")

namespace {

// The members' folders and the folders between them and `folder` (so that a folder added,
// renamed or removed anywhere in the outline is seen), with the file names of the members in each.
QHash<QString, QSet<QString>> membersByFolder(const QString &folder, const QStringList &members)
{
    QHash<QString, QSet<QString>> folders;
    folders.insert(folder, {});
    for (const QString &member : members) {
        const qsizetype slash = member.lastIndexOf(QLatin1Char('/'));
        const QString name = member.mid(slash + 1);
        QString path = slash < 0 ? folder : folder + QLatin1Char('/') + member.left(slash);
        folders[path].insert(name);
        // Up to the project folder, stopping at one already known.
        for (qsizetype up = path.lastIndexOf(QLatin1Char('/')); path.size() > folder.size() && up > folder.size() - 1;
             up = path.lastIndexOf(QLatin1Char('/'))) {
            path.truncate(up);
            if (folders.contains(path))
                break;
            folders.insert(path, {});
        }
    }
    return folders;
}

} // namespace

class ProjectWatcher::Backend
{
public:
    virtual ~Backend() = default;
    // False when the system refused a watch: the caller turns to watching files instead.
    virtual bool watch(const QString &folder, const QStringList &members) = 0;
    virtual void stop() = 0;
};

namespace {

// Qt's watcher, one watch per file and per folder.
class FileWatches : public ProjectWatcher::Backend
{
public:
    FileWatches(QObject *owner, QTimer *quiet) : m_watcher(new QFileSystemWatcher(owner))
    {
        QObject::connect(m_watcher, &QFileSystemWatcher::fileChanged, quiet, qOverload<>(&QTimer::start));
        QObject::connect(m_watcher, &QFileSystemWatcher::directoryChanged, quiet, qOverload<>(&QTimer::start));
    }

    ~FileWatches() override { delete m_watcher; }

    bool watch(const QString &folder, const QStringList &members) override
    {
        const QStringList watchedFiles = m_watcher->files();
        const QStringList watchedDirectories = m_watcher->directories();
        const QSet<QString> watched(watchedFiles.cbegin(), watchedFiles.cend());
        const QSet<QString> watchedDirs(watchedDirectories.cbegin(), watchedDirectories.cend());
        QStringList files;
        for (const QString &member : members) {
            const QString full = folder + QLatin1Char('/') + member;
            // A member gone meanwhile is left out by the watcher itself (one stat less per file).
            if (!watched.contains(full))
                files.append(full);
        }
        QStringList newDirectories;
        const QHash<QString, QSet<QString>> folders = membersByFolder(folder, members);
        for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
            if (!watchedDirs.contains(it.key()) && QFileInfo(it.key()).isDir())
                newDirectories.append(it.key());
        }
        if (!files.isEmpty())
            m_watcher->addPaths(files);
        if (!newDirectories.isEmpty())
            m_watcher->addPaths(newDirectories);
        return true;
    }

    void stop() override
    {
        const QStringList all = m_watcher->files() + m_watcher->directories();
        if (!all.isEmpty())
            m_watcher->removePaths(all);
    }

private:
    QFileSystemWatcher *m_watcher;
};

#if defined(Q_OS_LINUX)

// inotify on the folders alone.
class FolderWatches : public ProjectWatcher::Backend
{
public:
    static std::unique_ptr<FolderWatches> create(QObject *owner, QTimer *quiet)
    {
        const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd < 0) {
            qCInfo(lcWatcher) << "inotify refused (" << std::strerror(errno) << "): watching each file instead";
            return {};
        }
        return std::unique_ptr<FolderWatches>(new FolderWatches(owner, quiet, fd));
    }

    ~FolderWatches() override
    {
        delete m_notifier;
        ::close(m_fd); // ends every watch
    }

    bool watch(const QString &folder, const QStringList &members) override
    {
        // Each folder is added again by its path: a folder a save replaced gets a watch of its
        // own, one still there keeps its watch (inotify hands back the same descriptor).
        QHash<int, Folder> folders;
        const QHash<QString, QSet<QString>> wanted = membersByFolder(folder, members);
        bool refused = false;
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            constexpr uint32_t mask = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM
                | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
            const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(it.key()).constData(), mask);
            if (wd >= 0) {
                folders.insert(wd, Folder{it.key(), it.value()});
            } else if (errno != ENOENT && errno != ENOTDIR) {
                qCInfo(lcWatcher) << "inotify refused" << it.key() << "(" << std::strerror(errno) << ")";
                refused = true; // a folder gone meanwhile is no loss; a full watch table is
            }
        }
        for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
            if (!folders.contains(it.key()))
                ::inotify_rm_watch(m_fd, it.key());
        }
        m_folders = std::move(folders);
        return !refused;
    }

    void stop() override
    {
        for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it)
            ::inotify_rm_watch(m_fd, it.key());
        m_folders.clear();
    }

private:
    FolderWatches(QObject *owner, QTimer *quiet, int fd) : m_fd(fd), m_quiet(quiet)
    {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, owner);
        QObject::connect(m_notifier, &QSocketNotifier::activated, owner, [this] { readEvents(); });
    }

    struct Folder
    {
        QString path;
        QSet<QString> members; // file names
    };

    void readEvents()
    {
        alignas(inotify_event) char buffer[16 * 1024];
        bool changed = false;
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event)) + event->len;
                changed = concerns(*event) || changed;
            }
        }
        if (changed)
            m_quiet->start();
    }

    // Whether an event may be a change by someone else: any entry of a watched folder added,
    // removed or renamed, the folder itself gone, or a member file written.
    bool concerns(const inotify_event &event)
    {
        if (event.mask & IN_Q_OVERFLOW)
            return true; // events were lost: look
        const auto folder = m_folders.find(event.wd);
        if (folder == m_folders.end())
            return false;
        if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
            // Gone or moved away: watched no more (a moved folder's watch would follow it
            // elsewhere); the next watch() adds what stands at the path then.
            if (event.mask & IN_MOVE_SELF)
                ::inotify_rm_watch(m_fd, event.wd);
            m_folders.erase(folder);
            return true;
        }
        if (event.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))
            return true;
        if (event.len == 0)
            return true; // the folder's own attributes
        const QString name = QFile::decodeName(QByteArray(event.name));
        return folder->members.contains(name);
    }

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_quiet;
    QHash<int, Folder> m_folders; // by watch descriptor
};

#endif

} // namespace

ProjectWatcher::ProjectWatcher(QObject *parent, Mechanism mechanism) : QObject(parent), m_quiet(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(500);
    connect(m_quiet, &QTimer::timeout, this, &ProjectWatcher::changed);
#if defined(Q_OS_LINUX)
    if (mechanism == Mechanism::Folders)
        m_backend = FolderWatches::create(this, m_quiet);
#else
    Q_UNUSED(mechanism);
#endif
    if (!m_backend)
        m_backend = std::make_unique<FileWatches>(this, m_quiet);
}

ProjectWatcher::~ProjectWatcher() = default;

ProjectWatcher::Mechanism ProjectWatcher::mechanism() const
{
    return dynamic_cast<const FileWatches *>(m_backend.get()) ? Mechanism::Files : Mechanism::Folders;
}

void ProjectWatcher::setQuietInterval(int milliseconds)
{
    m_quiet->setInterval(milliseconds);
}

void ProjectWatcher::watch(const QString &folder, const QStringList &members)
{
    if (folder != m_folder)
        stop();
    m_folder = folder;
    if (m_backend->watch(folder, members))
        return;
    m_backend->stop();
    m_backend = std::make_unique<FileWatches>(this, m_quiet);
    m_backend->watch(folder, members);
}

void ProjectWatcher::stop()
{
    m_quiet->stop();
    m_backend->stop();
    m_folder.clear();
}
