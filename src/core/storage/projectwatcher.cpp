#include "core/storage/projectwatcher.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

ProjectWatcher::ProjectWatcher(QObject *parent)
    : QObject(parent), m_watcher(new QFileSystemWatcher(this)), m_quiet(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(500);
    connect(m_quiet, &QTimer::timeout, this, &ProjectWatcher::changed);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_quiet, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_quiet, qOverload<>(&QTimer::start));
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
    const QStringList watchedFiles = m_watcher->files();
    const QStringList watchedDirectories = m_watcher->directories();
    const QSet<QString> watched(watchedFiles.cbegin(), watchedFiles.cend());
    const QSet<QString> watchedDirs(watchedDirectories.cbegin(), watchedDirectories.cend());
    QStringList files;
    QSet<QString> directories = {folder};
    for (const QString &member : members) {
        const QString full = folder + QLatin1Char('/') + member;
        // A member gone meanwhile is left out by the watcher itself (one stat less per file).
        if (!watched.contains(full))
            files.append(full);
        directories.insert(QFileInfo(full).absolutePath());
    }
    QStringList newDirectories;
    for (const QString &directory : std::as_const(directories)) {
        if (!watchedDirs.contains(directory) && QFileInfo(directory).isDir())
            newDirectories.append(directory);
    }
    if (!files.isEmpty())
        m_watcher->addPaths(files);
    if (!newDirectories.isEmpty())
        m_watcher->addPaths(newDirectories);
}

void ProjectWatcher::stop()
{
    m_quiet->stop();
    const QStringList all = m_watcher->files() + m_watcher->directories();
    if (!all.isEmpty())
        m_watcher->removePaths(all);
    m_folder.clear();
}
