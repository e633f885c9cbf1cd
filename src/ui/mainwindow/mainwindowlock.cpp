// The open project's lock and its backup on close.
#include "ui/mainwindow/mainwindow.h"

#include "core/settings/appsettings.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectlock.h"
#include "ui/common/uifunctions.h"
#include "ui/common/dialogprovider.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

// Decides, when a project opens, whether this window holds its lock, opens it read-only or gives
// up, and keeps m_lock and m_readOnly consistent with that choice. lockProject asks the user only
// when another holder is found. finishProjectFiles makes the closing backup and drops the lock,
// and targetIsFree refuses a save over a project held elsewhere. moveLockTo takes a lock at a new
// path. Each of them replaces m_lock outright, destroying the previous lock object.
Q_LOGGING_CATEGORY(lcProjectLockUi, "pellucidan.mainwindow.lock")

namespace {
// Builds the HTML sentence naming who holds the lock, escaping every text part. Foreign means some
// file sits at the lock's place, Elsewhere means another computer, and any other state means
// another process on this computer.
QString holderText(const ProjectLockStatus &status)
{
    if (status.state == ProjectLockState::Foreign)
        return MainWindow::tr("The file %1 stands where this project's lock goes, so another program may be "
                              "using the project.")
            .arg(status.path.toHtmlEscaped());
    // The start time is shown in local time and in the current locale's short format.
    const QString since = QLocale().toString(status.info.started.toLocalTime(), QLocale::ShortFormat);
    if (status.state == ProjectLockState::Elsewhere)
        return MainWindow::tr("It was opened on the computer %1 (process %2, since %3, version %4). It may still be "
                              "open there.")
            .arg(status.info.host.toHtmlEscaped())
            .arg(status.info.pid)
            .arg(since.toHtmlEscaped(), status.info.version.toHtmlEscaped());
    return MainWindow::tr("It is open in another Pellucidan on this computer (process %1, since %2, version %3).")
        .arg(status.info.pid)
        .arg(since.toHtmlEscaped(), status.info.version.toHtmlEscaped());
}
} // namespace

// Locked means "go ahead and open writable", not that m_lock is set. It is also returned when no
// lock could be written, or when taking over fails after the user chose to open anyway.
MainWindow::LockAnswer MainWindow::lockProject(const QString &path)
{
    // Cleared first, so a flag from an earlier read-only project does not carry over.
    m_readOnly = false;
    auto lock = std::make_unique<ProjectLock>();
    ProjectLock::AcquireResult acquired = lock->acquire(path);
    if (acquired.ok) {
        // A stale lock is taken over without asking; only its old holder is logged.
        if (acquired.before.state == ProjectLockState::Stale)
            qCInfo(lcProjectLockUi).noquote() << "Took over the lock of" << path << "left by process"
                                              << acquired.before.info.pid << "on" << acquired.before.info.host
                                              << ", which is no longer running.";
        m_lock = std::move(lock);
        return LockAnswer::Locked;
    }
    // A failure with no other holder means the lock file itself could not be written.
    if (!acquired.before.inUse()) {
        // No lock could be written (a read-only folder, say): opening still works, unguarded.
        qCWarning(lcProjectLockUi).noquote() << "Opening" << path << "without a lock:" << acquired.error;
        m_lock.reset();
        return LockAnswer::Locked;
    }

    const QString text = QStringLiteral("<p><b>") + tr("The project %1 is in use.").arg(QFileInfo(path).fileName().toHtmlEscaped())
        + QStringLiteral("</b></p><p>") + holderText(acquired.before) + QStringLiteral("</p><p>")
        + tr("Two programs saving the same project overwrite each other's work. Open it read-only to look "
             "without saving, or open it anyway if you are sure the other one is closed.")
        + QStringLiteral("</p>");
    // Open and Ignore are relabelled as "Open read-only" and "Open anyway". Open is the default
    // button, so Enter picks read-only.
    const auto answer = dialogProvider().labelledQuestion(
        this, tr("Project in use"), text, QMessageBox::Open | QMessageBox::Ignore | QMessageBox::Cancel,
        QMessageBox::Open, {{QMessageBox::Open, tr("Open read-only")}, {QMessageBox::Ignore, tr("Open anyway")}});
    if (answer == QMessageBox::Open) {
        qCInfo(lcProjectLockUi).noquote() << "Opening" << path << "read-only: it is in use.";
        m_readOnly = true;
        m_lock.reset();
        return LockAnswer::ReadOnly;
    }
    // Cancel, or closing the box, gives Cancelled with m_lock untouched and m_readOnly false.
    if (answer != QMessageBox::Ignore)
        return LockAnswer::Cancelled;
    // Tries again with TakeOver mode; if even that fails, opening goes on without a lock.
    acquired = lock->acquire(path, ProjectLock::Mode::TakeOver);
    if (acquired.ok) {
        qCWarning(lcProjectLockUi).noquote() << "Opening" << path << "although it is in use; the lock is now ours.";
        m_lock = std::move(lock);
    } else {
        qCWarning(lcProjectLockUi).noquote() << "Opening" << path << "although it is in use, without a lock:"
                                             << acquired.error;
        m_lock.reset();
    }
    return LockAnswer::Locked;
}

void MainWindow::finishProjectFiles()
{
    // A read-only window changed nothing on disk; the other program makes its own backups.
    if (!m_readOnly && !m_currentProject.isEmpty() && appSettings::backupOnClose()
        && QFileInfo(m_currentProject).isFile()) {
        projectBackup::BackupOptions options;
        options.keep = appSettings::backupCount();
        options.onlyIfChanged = true;
        const projectBackup::BackupResult backup = projectBackup::makeBackup(m_currentProject, options);
        // A failed backup only shows a status warning; the lock is still dropped below.
        if (!backup.ok)
            statusMessage(tr("WARNING: No backup of project %1: %2").arg(QFileInfo(m_currentProject).fileName(), backup.error),
                          5000, 3);
    }
    m_lock.reset();
    m_readOnly = false;
}

// A lock this window holds counts as free. Any other holder blocks the save with a status warning
// and a log line.
bool MainWindow::targetIsFree(const QString &path)
{
    const ProjectLockStatus status = ProjectLock::inspect(path);
    if (status.inUse() && status.state != ProjectLockState::Ours) {
        statusMessage(tr("WARNING: Project %1 not saved: it is open in another program.").arg(QFileInfo(path).fileName()),
                      5000, 3);
        qCWarning(lcProjectLockUi).noquote() << "Not saving over" << path << ", which is in use:" << status.path;
        return false;
    }
    return true;
}

// Takes a lock at the new path. If that fails, m_lock becomes null, so the window runs unlocked
// rather than keeping the old lock.
void MainWindow::moveLockTo(const QString &path)
{
    auto lock = std::make_unique<ProjectLock>();
    const ProjectLock::AcquireResult acquired = lock->acquire(path);
    if (!acquired.ok)
        qCWarning(lcProjectLockUi).noquote() << "No lock for" << path << ":" << acquired.error;
    // The old place is no longer ours to hold.
    m_lock = acquired.ok ? std::move(lock) : nullptr;
}
