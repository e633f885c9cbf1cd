#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Who holds a project: the small file ".<marker name>.lock" beside the marker. It starts with a
// dot and ends in ".lock", so it is never a member of any project (the reader skips dot-names,
// the writers never list it, archives and backups never hold it).
struct ProjectLockInfo
{
    QString host;
    qint64 pid = 0;
    QDateTime started; // when the holder opened the project (UTC)
    QString version;   // the holder's program version
    QString bootId;    // this host's boot, to tell processes of an earlier boot from live ones
    qint64 pidStart = -1; // the process's own start tick, to tell a reused process id
    QString token;        // tells two locks of one process apart
};

enum class ProjectLockState {
    Free,      // no lock file
    Ours,      // written by this process
    Stale,     // written by a process of this host that is gone: may be taken over
    Held,      // held by a live process on this host
    Elsewhere, // held by a process on another host: cannot tell whether it still runs
    Foreign,   // something at the lock's place that is not a lock of ours: never touched
};

struct ProjectLockStatus
{
    ProjectLockState state = ProjectLockState::Free;
    ProjectLockInfo info; // the holder, when the file could be read
    QString path;         // the lock file
    // True when another program instance may be writing the project.
    bool inUse() const
    {
        return state == ProjectLockState::Held || state == ProjectLockState::Elsewhere
            || state == ProjectLockState::Foreign;
    }
};

class ProjectLock
{
public:
    ProjectLock() = default;
    ~ProjectLock();
    ProjectLock(const ProjectLock &) = delete;
    ProjectLock &operator=(const ProjectLock &) = delete;

    // The lock file of a marker file: beside it, named after it.
    static QString lockPathFor(const QString &markerPath);
    // Reads the lock beside a marker, without changing anything.
    static ProjectLockStatus inspect(const QString &markerPath);

    enum class Mode {
        IfFree,   // take it only when free or stale (a stale lock is taken over and logged)
        TakeOver, // replace any lock of ours, live or not ("open anyway"); never a foreign file
    };
    struct AcquireResult
    {
        bool ok = false;
        ProjectLockStatus before; // what stood there
        QString error;
    };
    // Writes this process's lock beside the marker. Releases any lock this object held before.
    AcquireResult acquire(const QString &markerPath, Mode mode = Mode::IfFree);
    // Removes the lock file, but only while it still holds what this object wrote.
    void release();

    bool isHeld() const { return !m_path.isEmpty(); }
    QString lockPath() const { return m_path; }

    // This process as a lock holder describes it.
    static ProjectLockInfo currentProcess();
    static QByteArray serialize(const ProjectLockInfo &info);

private:
    QString m_path;
    QByteArray m_written;
};
