#include "cli/savelock.h"

#include "cli/command.h"
#include "core/storage/projectlock.h"

#include <QLocale>

int lockProjectForSave(ProjectLock &lock, const QString &markerPath, bool force)
{
    const ProjectLockStatus status = ProjectLock::inspect(markerPath);
    if (status.inUse()) {
        if (force) {
            // Saving anyway, but the lock stays the holder's: it still has the project open.
            cliError(QStringLiteral("warning: %1 is in use; saving anyway (--force)").arg(markerPath), 0);
            return 0;
        }
        if (status.state == ProjectLockState::Foreign)
            return cliError(QStringLiteral("%1: %2 stands where the project's lock goes; not saved (use --force to save anyway)")
                                .arg(markerPath, status.path));
        return cliError(QStringLiteral("%1 is open in Pellucidan %2 on %3 (process %4, since %5); not saved "
                                       "(use --force to save anyway)")
                            .arg(markerPath, status.info.version, status.info.host)
                            .arg(status.info.pid)
                            .arg(status.info.started.toLocalTime().toString(Qt::ISODate)));
    }
    const ProjectLock::AcquireResult acquired = lock.acquire(markerPath);
    if (!acquired.ok) {
        if (acquired.before.inUse())
            return cliError(QStringLiteral("%1 is in use; not saved (use --force to save anyway)").arg(markerPath));
        // No lock could be written (say, a folder that takes no new files): the save reports its own trouble.
        cliError(QStringLiteral("warning: %1").arg(acquired.error), 0);
    }
    if (acquired.before.state == ProjectLockState::Stale)
        cliError(QStringLiteral("took over the lock of process %1, which is no longer running").arg(acquired.before.info.pid), 0);
    return 0;
}
