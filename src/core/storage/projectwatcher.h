#pragma once

#include <QObject>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

// Watches the files of an open project folder and its folders for changes made by other
// programs, and reports them once things have been quiet for a moment (an editor or a sync
// service often writes a file in several steps). Saves replace files, which ends their watches:
// watch() again after a save adds back what is missing.
class ProjectWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ProjectWatcher(QObject *parent = nullptr);

    // `members`: relative paths of the files the project owns inside `folder`.
    void watch(const QString &folder, const QStringList &members);
    void stop();
    void setQuietInterval(int milliseconds);

Q_SIGNALS:
    void changed();

private:
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_quiet = nullptr;
    QString m_folder;
};
