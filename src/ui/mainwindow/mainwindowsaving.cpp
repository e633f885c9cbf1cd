// Saving with the files written off the window's thread, and files changed by other programs.
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"

#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/backgroundsave.h"
#include "core/storage/durablebatch.h"
#include "core/storage/loadsave.h"
#include "core/storage/outsidechanges.h"
#include "core/storage/projectwatcher.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/listdialog.h"
#include "ui/common/dialogprovider.h"
#include "ui/welcome/shippedprojects.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTimer>

// A logging category of its own, so saving messages can be filtered apart from the rest of the
// window.
Q_LOGGING_CATEGORY(lcSaving, "pellucidan.ui.mainwindow.saving")

namespace {

// Builds an HTML list of file paths relative to folder, escaped so names with < or & show
// literally. For folder /p and file /p/text/a.md, the item is <li>text/a.md</li>; no files give
// "<ul></ul>".
QString fileList(const QString &folder, const QStringList &files)
{
    QString list = QStringLiteral("<ul>");
    for (const QString &file : files)
        list += QStringLiteral("<li>") + QDir(folder).relativeFilePath(file).toHtmlEscaped() + QStringLiteral("</li>");
    return list + QStringLiteral("</ul>");
}

} // namespace

// Must run before any saving or watching, because saveInBackground, isSaving and watchProjectFiles
// all use these two objects. Watcher signals lead into checkOutsideChanges.
void MainWindow::createSaving()
{
    m_backgroundSave = new BackgroundSave(this);
    connect(m_backgroundSave, &BackgroundSave::finished, this, &MainWindow::backgroundSaveFinished);
    m_watcher = new ProjectWatcher(this);
    connect(m_watcher, &ProjectWatcher::changed, this, &MainWindow::checkOutsideChanges);
}

bool MainWindow::isSaving() const
{
    return m_backgroundSave && m_backgroundSave->isRunning();
}

void MainWindow::waitForSave()
{
    if (m_backgroundSave)
        m_backgroundSave->wait();
}

// Each early return either drops the request (no project open) or defers it (a save or question is
// under way). Otherwise pending edits are committed before the snapshot is taken, so they are part
// of what gets written.
void MainWindow::saveInBackground()
{
    if (m_currentProject.isEmpty())
        return;
    // One save at a time; nor while a question about changed files waits for its answer.
    if (isSaving() || m_savingHere || m_checkingOutsideChanges) {
        // Requests made meanwhile collapse into one flag; resumeDeferredSave runs a single save
        // once the current one ends.
        m_saveAgain = true;
        return;
    }
    m_projectPage->commitPendingEdits();
    if (isShippedProject(m_currentProject) || m_readOnly) {
        saveDatas(); // says why it does not save
        return;
    }
    // m_changedDuringSave is cleared here, so only edits made after the snapshot keep the project
    // dirty once the save reports.
    m_saveTimerNoChanges->stop();
    m_changedDuringSave = false;
    m_backgroundSave->start(takeSaveSnapshot(*m_project, settings().saveToZip()));
}

void MainWindow::backgroundSaveFinished(const SaveSnapshot &snapshot, const SaveOutcome &outcome)
{
    // An outcome for a project that was closed, or replaced by another path, is ignored.
    if (!m_project || m_project->path() != snapshot.path)
        return;
    applySaveOutcome(*m_project, snapshot, outcome);
    if (!outcome.written && (!outcome.changedMembers.isEmpty() || !outcome.result.clashes.isEmpty())) {
        // Nothing was written: the save goes on with the writer's answers.
        saveDatas();
    } else {
        reportSaveResult(outcome.result, m_changedDuringSave);
        watchProjectFiles();
    }
    // A check postponed during the save runs from the event loop, after this slot has returned.
    if (std::exchange(m_recheckOutsideChanges, false))
        QTimer::singleShot(0, this, &MainWindow::checkOutsideChanges);
    resumeDeferredSave();
}

void MainWindow::resumeDeferredSave()
{
    if (std::exchange(m_saveAgain, false))
        QTimer::singleShot(0, this, &MainWindow::saveInBackground);
}

// Returns true only when the save succeeded and every file was written.
bool MainWindow::reportSaveResult(const ProjectSaveResult &result, bool changedMeanwhile)
{
    const QString name = markerFileName();
    if (!result.unsavedFiles.isEmpty())
        ListDialog::showList(this, tr("Files not saved"),
                             tr("The following files were not saved and appear to be open in "
                                "another program"),
                             result.unsavedFiles);
    for (const QString &copy : result.copies)
        qCInfo(lcSaving).noquote() << "Your version was saved as" << copy;
    // A member that could not be written means the disk lags behind: stay dirty.
    if (result.ok && result.unsavedFiles.isEmpty()) {
        m_projectDirty = changedMeanwhile;
        statusMessage(tr("Project %1 saved.").arg(name), 5000, 0);
        qCInfo(lcSaving).noquote() << QStringLiteral("Project %1 saved.").arg(name);
        Q_EMIT projectSaved(m_currentProject);
        if (result.reloadNeeded) {
            // Files kept as another program left them are shown by loading the project again.
            const QString path = m_currentProject;
            // By the time the timer fires, the writer may have switched project or edited again,
            // so the path and clean state are checked anew. The project is reloaded only if
            // closeProject succeeds.
            QTimer::singleShot(0, this, [this, path] {
                if (m_currentProject == path && m_projectDirty == false && closeProject())
                    loadProject(path);
            });
        }
        return true;
    }
    statusMessage(tr("WARNING: Project %1 not saved.").arg(name), 5000, 3);
    qCWarning(lcSaving).noquote() << QStringLiteral("Project %1 not saved.").arg(name) << result.error;
    return false;
}

void MainWindow::askAboutOutsideChangesOnSave()
{
    // Installs the callback the project calls with the clashing files. Dialog indexes 0 to 2 map
    // to the three actions, and any other index, including 3 for Cancel, gives Cancel.
    m_project->setOutsideChangeQuestion([this](const QStringList &files) {
        const QString folder = projectFolderForMarker(m_currentProject);
        const QString text = QStringLiteral("<p><b>")
            + tr("Another program changed these files of the project since they were opened or saved:")
            + QStringLiteral("</b></p>") + fileList(folder, files) + QStringLiteral("<p>")
            + tr("Saving now would replace them with your version.") + QStringLiteral("</p>");
        const QStringList answers = {tr("Keep the version on disk"), tr("Overwrite with my version"),
                                     tr("Keep both (save mine as a copy)"), tr("Cancel")};
        const int chosen = dialogProvider().choose(this, tr("Files changed by another program"), text, answers, 2);
        switch (chosen) {
        case 0:
            return OutsideChangeAnswer::KeepDisk;
        case 1:
            return OutsideChangeAnswer::Overwrite;
        case 2:
            return OutsideChangeAnswer::SaveCopy;
        default:
            return OutsideChangeAnswer::Cancel;
        }
    });
}

void MainWindow::watchProjectFiles()
{
    if (!m_watcher)
        return;
    // Zip saves and a closed project stop the watcher. Otherwise it follows the folder and the
    // files listed in the save cache's keys.
    if (m_currentProject.isEmpty() || settings().saveToZip()) {
        m_watcher->stop();
        return;
    }
    m_watcher->watch(projectFolderForMarker(m_currentProject), m_project->saveCache().keys());
}

void MainWindow::checkOutsideChanges()
{
    if (!m_projectOpen || m_currentProject.isEmpty() || settings().saveToZip())
        return;
    // Our own save writes the files; look again once its outcome is known.
    if (isSaving() || m_savingHere || m_checkingOutsideChanges) {
        m_recheckOutsideChanges = true;
        return;
    }
    const QString folder = projectFolderForMarker(m_currentProject);
    QStringList changed = changedMembersOnDisk(*m_project, folder);
    // Drops files the writer already declined whose modification time is unchanged. A file changed
    // again after being declined gets a new time and is offered again.
    changed.removeIf([&](const QString &path) {
        const auto declined = m_declinedChanges.constFind(path);
        return declined != m_declinedChanges.constEnd()
            && *declined == stampOfFile(folder + QLatin1Char('/') + path).modifiedNs;
    });
    // Texts with edits of the writer's wait for the question of the next save.
    const QStringList offer = membersWithoutUnsavedEdits(*m_project, changed);
    if (!offer.isEmpty()) {
        QStringList files;
        for (const QString &path : offer)
            files.append(folder + QLatin1Char('/') + path);
        const QString text = QStringLiteral("<p><b>") + tr("Another program changed these texts of the project:")
            + QStringLiteral("</b></p>") + fileList(folder, files) + QStringLiteral("<p>")
            + tr("They have no unsaved changes here. Load the new versions?") + QStringLiteral("</p>");
        // The flag holds while the modal question is open, so saves and further checks started
        // meanwhile are deferred instead of running alongside it.
        m_checkingOutsideChanges = true;
        const auto answer = dialogProvider().question(this, tr("Texts changed by another program"), text,
                                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        m_checkingOutsideChanges = false;
        if (answer == QMessageBox::Yes) {
            const QStringList taken = takeInOutlineItems(*m_project, folder, offer);
            qCInfo(lcSaving).noquote() << "Loaded the new versions of" << taken.join(QStringLiteral(", "));
            statusMessage(tr("Loaded the new versions of %n text(s).", nullptr, int(taken.size())), 5000, 1);
        } else {
            // Remembering the declined file's modification time stops the same change from being
            // offered again.
            for (const QString &path : offer)
                m_declinedChanges.insert(path, stampOfFile(folder + QLatin1Char('/') + path).modifiedNs);
        }
    }
    // The watcher is re-armed after loading, then any postponed check and deferred save resume in
    // that order.
    watchProjectFiles();
    if (std::exchange(m_recheckOutsideChanges, false))
        QTimer::singleShot(0, this, &MainWindow::checkOutsideChanges);
    resumeDeferredSave();
}
