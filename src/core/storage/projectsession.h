#pragma once

#include "core/storage/loadsave.h"
#include "core/storage/sessionquestions.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BackgroundSave;
class Project;
class ProjectLock;
class ProjectWatcher;
class QModelIndex;
class QTimer;
class RecoveryJournal;

// The one owner of the open project: the models, the save cache and file stamps (inside the
// Project), the dirty state, the one running save, Save As, the auto-save timers, files changed
// by other programs, the lock and the backup on close. It has no widgets: the questions it must
// ask go through SessionQuestions, and what a window shows of a save comes through signals.
//
// States: Closed -> Open (clean or dirty) -> Saving (a background save runs) -> Open.
// A question (a save that needs the writer's answer, a reload) runs an event loop; meanwhile
// every save or check asked for is deferred and runs once the question is answered.
class ProjectSession : public QObject
{
    Q_OBJECT

public:
    explicit ProjectSession(QObject *parent = nullptr);
    ~ProjectSession() override;

    void setQuestions(SessionQuestions *questions) { m_questions = questions; }
    // A path that must never be written to (the demo projects shipped with the program).
    void setProtectedPathCheck(std::function<bool(const QString &)> check) { m_isProtected = std::move(check); }

    // Never null: an empty project while none is open.
    Project *project() const { return m_project.get(); }
    bool isOpen() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // None while no project is open, false right after opening or saving, true after a change.
    std::optional<bool> dirty() const { return m_dirty; }
    bool isReadOnly() const { return m_readOnly; }
    bool isSaving() const;
    bool isAsking() const { return m_asking > 0; }

    // Opening ---------------------------------------------------------------------------------
    enum class LockOutcome { Locked, ReadOnly, Cancelled };
    // Takes the lock of the project at `path`, asking when another program holds it.
    LockOutcome takeLock(const QString &path);
    // Replaces the project with an empty one (views must be rebound).
    void resetProject();
    // Reads the project at `path` into a fresh project. On failure the project stays empty.
    ProjectLoadResult load(const QString &path);
    // The project now in memory is the open one, at `path` (after load(), or a new project the
    // caller filled): clean, watched, its auto-saves started.
    void begin(const QString &path);
    // Ends the open project: waits for a running save, makes the backup, releases the lock and
    // leaves an empty project. Returns the backup's error, if any.
    QString close();
    // The same without letting go of the project in memory (the program is quitting): no more
    // saves, a backup, the lock released.
    QString finishFiles();

    // Saving ----------------------------------------------------------------------------------
    // Saves now, asking what must be asked; true when the project is saved. A running background
    // save finishes first.
    bool save();
    // Saves under a new marker path; on success the project lives there (lock included), on
    // failure it stays where and as it was.
    bool saveAs(const QString &path);
    // Saves with the files written off this thread (the Save action and the auto-saves).
    void saveInBackground();
    // Returns once a running background save has finished and its outcome is applied.
    void waitForSave();
    // Writes every edit that waits for its pause into the models: typing in open texts and any
    // field the window holds (see pendingEditsNeeded).
    void commitPendingEdits();
    void setAutoSave(bool periodic, int minutes, bool idle, int seconds);
    QTimer *periodicTimer() const { return m_periodic; }
    QTimer *idleTimer() const { return m_idle; }

    // Files changed by other programs ---------------------------------------------------------
    // Looks for files of the open project changed by other programs and offers to load the
    // changed texts that have no unsaved edits.
    void checkOutsideChanges();
    ProjectWatcher *watcher() const { return m_watcher; }

    // Marks the project changed (project settings, which live outside the models).
    void markModified();

    // The crash-recovery journal of the open project: what was typed since the last save, kept
    // in the user's data folder; removed after a save that wrote it all, or when closing.
    RecoveryJournal *journal() const { return m_journal; }

Q_SIGNALS:
    // Before anything reads the models: every view writes what it holds.
    void pendingEditsNeeded();
    // Any change of the project.
    void modified();
    // A save ended: `saved` false when the project is not (fully) on disk.
    void saveFinished(const ProjectSaveResult &result, bool saved);
    // Files the writer chose to keep as another program left them need a new load to show.
    void reloadNeeded(const QString &path);
    // Texts taken in from the disk at the writer's word.
    void textsReloaded(const QStringList &members);
    // A save was refused before writing (read-only, a shipped project, a target in use).
    void saveRefused(const QString &path, const QString &reason);

private:
    void projectChanged();
    bool saveHere(); // synchronous, with questions
    void backgroundSaveFinished(const SaveSnapshot &snapshot, const SaveOutcome &outcome);
    bool finishSave(const ProjectSaveResult &result, bool changedMeanwhile);
    void resumeDeferred();
    void watchFiles();
    bool refusesToSave(const QString &target);
    void connectProject();
    void installQuestions();
    void journalOutlineChange(const QModelIndex &topLeft, const QModelIndex &bottomRight);

    std::unique_ptr<Project> m_project;
    std::unique_ptr<ProjectLock> m_lock;
    SessionQuestions *m_questions = nullptr;
    std::function<bool(const QString &)> m_isProtected;
    QString m_path;
    std::optional<bool> m_dirty;
    bool m_readOnly = false;

    BackgroundSave *m_background = nullptr;
    ProjectWatcher *m_watcher = nullptr;
    QTimer *m_periodic = nullptr;
    QTimer *m_idle = nullptr;
    RecoveryJournal *m_journal = nullptr;
    bool m_periodicOn = false;
    bool m_idleOn = false;

    int m_asking = 0;                // a question of a save or a reload waits for its answer
    bool m_changedDuringSave = false; // the models changed after the running save's snapshot
    bool m_saveDeferred = false;      // a save was asked for while one ran or a question waited
    bool m_checkDeferred = false;     // outside changes to look at once the save is over
    QHash<QString, qint64> m_declinedChanges; // member path -> time of the change the writer kept out
};
