// What the window shows of the open project's session: saves, backups, texts changed on disk.
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"

#include "core/models/project.h"
#include "core/storage/projectsession.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/listdialog.h"
#include "ui/mainwindow/windowquestions.h"
#include "ui/welcome/shippedprojects.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSaving, "pellucidan.ui.mainwindow.saving")

void MainWindow::createSession()
{
    m_session = new ProjectSession(this);
    m_questions = std::make_unique<WindowQuestions>(this);
    m_session->setQuestions(m_questions.get());
    m_session->setProtectedPathCheck([](const QString &path) { return isShippedProject(path); });
    // Every view writes what it holds before anything reads the models.
    connect(m_session, &ProjectSession::pendingEditsNeeded, this, [this] {
        if (m_projectPage)
            m_projectPage->commitPendingEdits();
    });
    connect(m_session, &ProjectSession::modified, this, &MainWindow::projectModified);
    connect(m_session, &ProjectSession::saveFinished, this, &MainWindow::reportSaveResult);
    connect(m_session, &ProjectSession::saveRefused, this, [](const QString &path, const QString &reason) {
        statusMessage(tr("WARNING: Project %1 not saved.").arg(QFileInfo(path).fileName()) + QLatin1Char(' ') + reason,
                      5000, 3);
    });
    connect(m_session, &ProjectSession::textsReloaded, this, [](const QStringList &taken) {
        statusMessage(tr("Loaded the new versions of %n text(s).", nullptr, int(taken.size())), 5000, 1);
    });
    connect(m_session, &ProjectSession::reloadNeeded, this, [this](const QString &path) {
        // Files kept as another program left them are shown by loading the project again.
        QTimer::singleShot(0, this, [this, path] {
            if (currentProject() == path && projectDirty() == false && closeProject())
                loadProject(path);
        });
    });
}

bool MainWindow::isSaving() const
{
    return m_session->isSaving();
}

void MainWindow::waitForSave()
{
    m_session->waitForSave();
}

void MainWindow::saveInBackground()
{
    m_session->saveInBackground();
}

void MainWindow::checkOutsideChanges()
{
    if (m_projectOpen)
        m_session->checkOutsideChanges();
}

ProjectWatcher *MainWindow::projectWatcher() const
{
    return m_session->watcher();
}

void MainWindow::reportSaveResult(const ProjectSaveResult &result, bool saved)
{
    const QString name = markerFileName();
    if (!result.unsavedFiles.isEmpty())
        ListDialog::showList(this, tr("Files not saved"),
                             tr("The following files were not saved and appear to be open in "
                                "another program"),
                             result.unsavedFiles);
    if (saved) {
        statusMessage(tr("Project %1 saved.").arg(name), 5000, 0);
        Q_EMIT projectSaved(currentProject());
        return;
    }
    statusMessage(tr("WARNING: Project %1 not saved.").arg(name), 5000, 3);
}

void MainWindow::finishProjectFiles()
{
    const QString name = markerFileName();
    const QString error = m_session->close();
    if (!error.isEmpty())
        statusMessage(tr("WARNING: No backup of project %1: %2").arg(name, error), 5000, 3);
}
