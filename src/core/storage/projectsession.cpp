#include "core/storage/projectsession.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/models/textdocumentregistry.h"
#include "core/settings/appsettings.h"
#include "core/settings/settings.h"
#include "core/storage/backgroundsave.h"
#include "core/storage/durablebatch.h"
#include "core/storage/journalfile.h"
#include "core/storage/outsidechanges.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectlock.h"
#include "core/storage/projectwatcher.h"
#include "core/storage/recoveryjournal.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSession, "pellucidan.storage.projectsession")

ProjectSession::ProjectSession(QObject *parent)
    : QObject(parent), m_project(std::make_unique<Project>()), m_background(new BackgroundSave(this)),
      m_watcher(new ProjectWatcher(this)), m_periodic(new QTimer(this)), m_idle(new QTimer(this)),
      m_journal(new RecoveryJournal(this))
{
    m_idle->setSingleShot(true);
    connect(m_periodic, &QTimer::timeout, this, &ProjectSession::saveInBackground);
    connect(m_idle, &QTimer::timeout, this, &ProjectSession::saveInBackground);
    connect(m_background, &BackgroundSave::finished, this, &ProjectSession::backgroundSaveFinished);
    connect(m_watcher, &ProjectWatcher::changed, this, &ProjectSession::checkOutsideChanges);
    connectProject();
}

ProjectSession::~ProjectSession()
{
    // A save writing its files finishes them; its outcome goes nowhere.
    disconnect(m_background, nullptr, this, nullptr);
    m_background->wait();
}

bool ProjectSession::isSaving() const
{
    return m_background->isRunning();
}

void ProjectSession::connectProject()
{
    connect(m_project.get(), &Project::modified, this, &ProjectSession::projectChanged);
    connect(m_project->mdlOutline(), &QAbstractItemModel::dataChanged, this, &ProjectSession::journalOutlineChange);
    installQuestions();
}

void ProjectSession::journalOutlineChange(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Only the writer's changes to the open project: not the reading of a project, nor a
    // read-only one (its journal is not started).
    if (!isOpen() || !m_journal->isActive() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const outlineModel *outline = m_project->mdlOutline();
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
        const QString field = journalFile::fieldOfColumn(column);
        if (field.isEmpty())
            continue;
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const outlineItem *item = outline->itemFromIndex(topLeft.sibling(row, column));
            if (item && item != outline->rootItem() && !item->ID().isEmpty())
                m_journal->record(item->ID(), field, item->data(column, Qt::EditRole).toString());
        }
    }
}

void ProjectSession::installQuestions()
{
    m_project->setClashQuestion([this](const QStringList &files) {
        ++m_asking;
        const auto done = qScopeGuard([this] { --m_asking; });
        return m_questions && m_questions->moveFilesAside(files);
    });
    m_project->setOutsideChangeQuestion([this](const QStringList &files) {
        ++m_asking;
        const auto done = qScopeGuard([this] { --m_asking; });
        return m_questions ? m_questions->filesChangedOnDisk(files) : OutsideChangeAnswer::Cancel;
    });
}

void ProjectSession::resetProject()
{
    waitForSave();
    // Views may still point at the old models until they are rebound; the old set goes after
    // the current event so nothing dereferences a freed model meanwhile.
    Project *old = m_project.release();
    disconnect(old, nullptr, this, nullptr);
    old->deleteLater();
    m_project = std::make_unique<Project>();
    connectProject();
}

ProjectSession::LockOutcome ProjectSession::takeLock(const QString &path)
{
    m_readOnly = false;
    auto lock = std::make_unique<ProjectLock>();
    ProjectLock::AcquireResult acquired = lock->acquire(path);
    if (acquired.ok) {
        if (acquired.before.state == ProjectLockState::Stale)
            qCInfo(lcSession).noquote() << "Took over the lock of" << path << "left by process"
                                        << acquired.before.info.pid << "on" << acquired.before.info.host
                                        << ", which is no longer running.";
        m_lock = std::move(lock);
        return LockOutcome::Locked;
    }
    if (!acquired.before.inUse()) {
        // No lock could be written (a read-only folder, say): opening still works, unguarded.
        qCWarning(lcSession).noquote() << "Opening" << path << "without a lock:" << acquired.error;
        m_lock.reset();
        return LockOutcome::Locked;
    }
    ProjectInUseAnswer answer = ProjectInUseAnswer::Cancel;
    if (m_questions) {
        ++m_asking;
        answer = m_questions->projectInUse(path, acquired.before);
        --m_asking;
    }
    if (answer == ProjectInUseAnswer::ReadOnly) {
        qCInfo(lcSession).noquote() << "Opening" << path << "read-only: it is in use.";
        m_readOnly = true;
        m_lock.reset();
        return LockOutcome::ReadOnly;
    }
    if (answer != ProjectInUseAnswer::OpenAnyway)
        return LockOutcome::Cancelled;
    acquired = lock->acquire(path, ProjectLock::Mode::TakeOver);
    if (acquired.ok) {
        qCWarning(lcSession).noquote() << "Opening" << path << "although it is in use; the lock is now ours.";
        m_lock = std::move(lock);
    } else {
        qCWarning(lcSession).noquote() << "Opening" << path << "although it is in use, without a lock:"
                                       << acquired.error;
        m_lock.reset();
    }
    return LockOutcome::Locked;
}

ProjectLoadResult ProjectSession::load(const QString &path)
{
    m_journal->stop();
    resetProject();
    m_project->setPath(path);
    ProjectLoadResult result = ::loadProject(*m_project, path);
    if (!result.opened) {
        // Nothing usable was read: keep no half-filled models that a save could write back.
        resetProject();
        m_lock.reset();
        m_readOnly = false;
    }
    return result;
}

void ProjectSession::begin(const QString &path)
{
    m_project->setPath(path);
    m_path = path;
    m_dirty = false;
    m_changedDuringSave = false;
    m_declinedChanges.clear();
    setAutoSave(settings().autoSave(), settings().autoSaveDelay(), settings().autoSaveNoChanges(),
                settings().autoSaveNoChangesDelay());
    watchFiles();
    if (!m_readOnly)
        m_journal->start(path);
}

QString ProjectSession::close()
{
    if (m_path.isEmpty())
        return {};
    const QString error = finishFiles();
    m_path.clear();
    m_dirty.reset();
    m_declinedChanges.clear();
    m_saveDeferred = m_checkDeferred = m_changedDuringSave = false;
    resetProject();
    clearSaveCache(*m_project);
    return error;
}

QString ProjectSession::finishFiles()
{
    if (m_path.isEmpty())
        return {};
    waitForSave();
    m_periodic->stop();
    m_idle->stop();
    m_watcher->stop();
    // The writer saved or chose to drop the changes: the journal has nothing left to keep.
    m_journal->discard();
    m_journal->stop();
    QString error;
    // A read-only session changed nothing on disk; the other program makes its own backups.
    if (!m_readOnly && appSettings::backupOnClose() && QFileInfo(m_path).isFile()) {
        projectBackup::BackupOptions options;
        options.keep = appSettings::backupCount();
        options.onlyIfChanged = true;
        const projectBackup::BackupResult backup = projectBackup::makeBackup(m_path, options);
        if (!backup.ok)
            error = backup.error;
    }
    m_lock.reset();
    m_readOnly = false;
    m_periodicOn = m_idleOn = false;
    return error;
}

void ProjectSession::setAutoSave(bool periodic, int minutes, bool idle, int seconds)
{
    m_periodicOn = periodic;
    m_idleOn = idle;
    m_periodic->setInterval(qMax(1, minutes) * 60 * 1000);
    m_idle->setInterval(qMax(1, seconds) * 1000);
    if (periodic && isOpen() && !m_readOnly)
        m_periodic->start();
    else
        m_periodic->stop();
    if (!idle)
        m_idle->stop();
}

void ProjectSession::projectChanged()
{
    markModified();
}

void ProjectSession::markModified()
{
    if (!isOpen())
        return;
    m_dirty = true;
    if (isSaving())
        m_changedDuringSave = true;
    if (m_idleOn && !m_readOnly)
        m_idle->start();
    Q_EMIT modified();
}

void ProjectSession::commitPendingEdits()
{
    Q_EMIT pendingEditsNeeded();
    if (TextDocumentRegistry *documents = m_project->documents())
        documents->commitAll();
}

bool ProjectSession::refusesToSave(const QString &target)
{
    const QString name = QFileInfo(target).fileName();
    if (m_isProtected && m_isProtected(target)) {
        qCWarning(lcSession).noquote() << "Refusing to write into the shipped projects folder:" << target;
        Q_EMIT saveRefused(target, tr("It is a project shipped with the program."));
        return true;
    }
    if (m_readOnly) {
        qCWarning(lcSession).noquote() << "Not saving" << m_path << ": it was opened read-only.";
        Q_EMIT saveRefused(target, tr("It was opened read-only."));
        return true;
    }
    Q_UNUSED(name)
    return false;
}

void ProjectSession::waitForSave()
{
    m_background->wait();
}

void ProjectSession::saveInBackground()
{
    if (!isOpen())
        return;
    // One save at a time; nor while a question waits for its answer.
    if (isSaving() || isAsking()) {
        m_saveDeferred = true;
        return;
    }
    commitPendingEdits();
    if (refusesToSave(m_path))
        return;
    m_idle->stop();
    m_changedDuringSave = false;
    m_background->start(takeSaveSnapshot(*m_project, settings().saveToZip()));
}

void ProjectSession::backgroundSaveFinished(const SaveSnapshot &snapshot, const SaveOutcome &outcome)
{
    if (m_project->path() != snapshot.path)
        return;
    applySaveOutcome(*m_project, snapshot, outcome);
    if (!outcome.written && (!outcome.changedMembers.isEmpty() || !outcome.result.clashes.isEmpty())) {
        // Nothing was written: the save goes on with the writer's answers.
        saveHere();
    } else {
        finishSave(outcome.result, m_changedDuringSave);
        watchFiles();
    }
    resumeDeferred();
}

bool ProjectSession::save()
{
    waitForSave(); // a save already writing finishes first; this one follows it
    if (isAsking())
        return false; // asked for while a question waits: the save that asked goes on
    if (!isOpen()) {
        qCCritical(lcSession) << "There is no current project to save.";
        return false;
    }
    commitPendingEdits(); // typing still waiting for its pause belongs in the save
    if (refusesToSave(m_path))
        return false;
    const bool saved = saveHere();
    resumeDeferred();
    return saved;
}

bool ProjectSession::saveHere()
{
    m_idle->stop();
    // The questions of a save run an event loop: no other save may start meanwhile.
    ++m_asking;
    m_changedDuringSave = false;
    const ProjectSaveResult result = ::saveProject(*m_project);
    --m_asking;
    const bool saved = finishSave(result, m_changedDuringSave);
    watchFiles();
    return saved;
}

bool ProjectSession::saveAs(const QString &path)
{
    // A background save (an auto-save that started while the file dialog was open) is over and
    // its outcome applied to the old folder before anything is re-targeted.
    waitForSave();
    if (isAsking() || !isOpen())
        return false;
    commitPendingEdits();
    const bool elsewhere = path != m_path;
    // A read-only project may be saved as a copy elsewhere, which is then the writer's own.
    const bool copyOfReadOnly = m_readOnly && elsewhere;
    if (copyOfReadOnly)
        m_readOnly = false;
    if (refusesToSave(path)) {
        m_readOnly = m_readOnly || copyOfReadOnly;
        return false;
    }
    if (elsewhere) {
        const ProjectLockStatus status = ProjectLock::inspect(path);
        if (status.inUse() && status.state != ProjectLockState::Ours) {
            qCWarning(lcSession).noquote() << "Not saving over" << path << ", which is in use:" << status.path;
            Q_EMIT saveRefused(path, tr("It is open in another program."));
            return false;
        }
    }
    // Nothing in the new folder is ours until this save writes it.
    const QString oldPath = m_path;
    const QHash<QString, QByteArray> oldCache = m_project->saveCache();
    const QHash<QString, FileStamp> oldStamps = m_project->diskStamps();
    const QList<QPair<QString, QByteArray>> oldExtras = m_project->archiveExtras();
    if (elsewhere) {
        clearSaveCache(*m_project);
        m_project->diskStamps().clear();
        m_path = path;
        m_project->setPath(path);
    }
    if (saveHere()) {
        if (elsewhere) {
            auto lock = std::make_unique<ProjectLock>();
            const ProjectLock::AcquireResult acquired = lock->acquire(path);
            if (!acquired.ok)
                qCWarning(lcSession).noquote() << "No lock for" << path << ":" << acquired.error;
            // The old place is no longer ours to hold.
            m_lock = acquired.ok ? std::move(lock) : nullptr;
            m_declinedChanges.clear();
            watchFiles();
            m_journal->start(path); // what follows is typed into the project at its new place
            if (copyOfReadOnly)
                setAutoSave(settings().autoSave(), settings().autoSaveDelay(), settings().autoSaveNoChanges(),
                            settings().autoSaveNoChangesDelay());
        }
        resumeDeferred();
        return true;
    }
    m_readOnly = m_readOnly || copyOfReadOnly;
    if (elsewhere) {
        // A failed save under a new name leaves the project where and as it was.
        m_path = oldPath;
        m_project->setPath(oldPath);
        m_project->saveCache() = oldCache;
        m_project->diskStamps() = oldStamps;
        m_project->archiveExtras() = oldExtras;
        watchFiles();
    }
    resumeDeferred();
    return false;
}

bool ProjectSession::finishSave(const ProjectSaveResult &result, bool changedMeanwhile)
{
    for (const QString &copy : result.copies)
        qCInfo(lcSession).noquote() << "Your version was saved as" << copy;
    // A member that could not be written means the disk lags behind: stay dirty.
    const bool saved = result.ok && result.unsavedFiles.isEmpty();
    if (saved) {
        m_dirty = changedMeanwhile;
        // Changes made while the files were written are still only in the journal.
        if (!changedMeanwhile)
            m_journal->discard();
        qCInfo(lcSession).noquote() << QStringLiteral("Project %1 saved.").arg(QFileInfo(m_path).fileName());
    } else {
        m_dirty = true;
        qCWarning(lcSession).noquote() << QStringLiteral("Project %1 not saved.").arg(QFileInfo(m_path).fileName())
                                       << result.error;
    }
    Q_EMIT saveFinished(result, saved);
    if (saved && result.reloadNeeded)
        Q_EMIT reloadNeeded(m_path);
    return saved;
}

void ProjectSession::resumeDeferred()
{
    if (std::exchange(m_checkDeferred, false))
        QTimer::singleShot(0, this, &ProjectSession::checkOutsideChanges);
    if (std::exchange(m_saveDeferred, false))
        QTimer::singleShot(0, this, &ProjectSession::saveInBackground);
}

void ProjectSession::watchFiles()
{
    if (!isOpen() || settings().saveToZip()) {
        m_watcher->stop();
        return;
    }
    m_watcher->watch(projectFolderForMarker(m_path), m_project->saveCache().keys());
}

void ProjectSession::checkOutsideChanges()
{
    if (!isOpen() || settings().saveToZip())
        return;
    // Our own save writes the files; look again once its outcome is known.
    if (isSaving() || isAsking()) {
        m_checkDeferred = true;
        return;
    }
    // Words still waiting for their pause are unsaved edits: they must be in the models before
    // deciding which texts have none.
    commitPendingEdits();
    const QString folder = projectFolderForMarker(m_path);
    QStringList changed = changedMembersOnDisk(*m_project, folder);
    changed.removeIf([&](const QString &member) {
        const auto declined = m_declinedChanges.constFind(member);
        return declined != m_declinedChanges.constEnd()
            && *declined == stampOfFile(folder + QLatin1Char('/') + member).modifiedNs;
    });
    // Texts with edits of the writer's wait for the question of the next save.
    const QStringList offer = membersWithoutUnsavedEdits(*m_project, changed);
    if (!offer.isEmpty()) {
        QStringList files;
        for (const QString &member : offer)
            files.append(folder + QLatin1Char('/') + member);
        bool reload = false;
        if (m_questions) {
            ++m_asking;
            reload = m_questions->reloadChangedTexts(files);
            --m_asking;
        }
        if (reload) {
            // Typing that came in while the question was open is an edit: those texts wait.
            commitPendingEdits();
            const QStringList still = membersWithoutUnsavedEdits(*m_project, offer);
            const QStringList taken = takeInOutlineItems(*m_project, folder, still);
            qCInfo(lcSession).noquote() << "Loaded the new versions of" << taken.join(QStringLiteral(", "));
            Q_EMIT textsReloaded(taken);
        } else {
            for (const QString &member : offer)
                m_declinedChanges.insert(member, stampOfFile(folder + QLatin1Char('/') + member).modifiedNs);
        }
    }
    watchFiles();
    resumeDeferred();
}
