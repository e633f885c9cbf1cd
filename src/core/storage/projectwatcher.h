#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class QTimer;

// Watches the files of an open project folder and its folders for changes made by other
// programs, and reports them once things have been quiet for a moment (an editor or a sync
// service often writes a file in several steps). Saves may replace files and folders: watch()
// again after a save follows what is there now.
//
// On Linux the folders alone are watched (inotify reports a change to a file in them by name):
// one watch per folder instead of one per file, so opening a book of thousands of texts does not
// wait for thousands of watches. Elsewhere, or when the system refuses (too many watches), Qt's
// file system watcher watches each file (and polls what it cannot watch).
class ProjectWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Mechanism { Folders, Files };

    explicit ProjectWatcher(QObject *parent = nullptr, Mechanism mechanism = Mechanism::Folders);
    ~ProjectWatcher() override;
    Mechanism mechanism() const;

    // `members`: relative paths of the files the project owns inside `folder`.
    void watch(const QString &folder, const QStringList &members);
    void stop();
    void setQuietInterval(int milliseconds);

    class Backend;

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<Backend> m_backend;
    QTimer *m_quiet = nullptr;
    QString m_folder;
};
