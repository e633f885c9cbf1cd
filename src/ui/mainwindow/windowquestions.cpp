/*
 * Answers the storage session's questions for the main window: each method builds a message, shows
 * it through dialogProvider and maps the button or entry chosen to the answer type the session
 * expects. Rich text messages escape every file name and lock detail, and list files relative to
 * the current project's folder. Any answer that is not one of the expected buttons or entries
 * falls back to the cancelling or declining answer.
 */
#include "ui/mainwindow/windowquestions.h"

#include "core/storage/folderstore.h"
#include "core/storage/projectlock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/common/dialogprovider.h"
#include "ui/welcome/welcome.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// Builds an HTML bullet list of files, shown relative to folder; with an empty folder the paths
// stay as given. Example: folder "/p" and file "/p/a/b.md" give an item "a/b.md".
QString fileList(const QString &folder, const QStringList &files)
{
    QString list = QStringLiteral("<ul>");
    for (const QString &file : files) {
        const QString shown = folder.isEmpty() ? file : QDir(folder).relativeFilePath(file);
        list += QStringLiteral("<li>") + shown.toHtmlEscaped() + QStringLiteral("</li>");
    }
    return list + QStringLiteral("</ul>");
}

// Three cases: another file occupies the lock's path (Foreign), the lock names another computer
// (Elsewhere), or any other state, described as another instance on this computer.
QString holderText(const ProjectLockStatus &status)
{
    if (status.state == ProjectLockState::Foreign)
        return MainWindow::tr("The file %1 stands where this project's lock goes, so another program may be "
                              "using the project.")
            .arg(status.path.toHtmlEscaped());
    // The start time is shown in local time and in the user's locale's short format.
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

// The project folder derived from the current project's marker path.
QString WindowQuestions::projectFolder() const
{
    return projectFolderForMarker(m_window->currentProject());
}

// A plain text question with one file per line; No is the default, so pressing Enter moves
// nothing.
bool WindowQuestions::moveFilesAside(const QStringList &files)
{
    const QString text = welcome::tr("These files are not part of the project but stand where it must be "
                                     "saved:\n%1\n\nMove them aside (renamed with \".old\") and save?")
                             .arg(files.join(QLatin1Char('\n')));
    return dialogProvider().question(m_window, welcome::tr("Files in the way"), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

OutsideChangeAnswer WindowQuestions::filesChangedOnDisk(const QStringList &files)
{
    const QString text = QStringLiteral("<p><b>")
        + MainWindow::tr("Another program changed these files of the project since they were opened or saved:")
        + QStringLiteral("</b></p>") + fileList(projectFolder(), files) + QStringLiteral("<p>")
        + MainWindow::tr("Saving now would replace them with your version.") + QStringLiteral("</p>");
    const QStringList answers = {MainWindow::tr("Keep the version on disk"), MainWindow::tr("Overwrite with my version"),
                                 MainWindow::tr("Keep both (save mine as a copy)"), MainWindow::tr("Cancel")};
    // Entry indexes follow the order of answers; any result other than 0 to 2 cancels.
    switch (dialogProvider().choose(m_window, MainWindow::tr("Files changed by another program"), text, answers, 2)) {
    case 0:
        return OutsideChangeAnswer::KeepDisk;
    case 1:
        return OutsideChangeAnswer::Overwrite;
    case 2:
        return OutsideChangeAnswer::SaveCopy;
    default:
        return OutsideChangeAnswer::Cancel;
    }
}

// The changed texts have no unsaved edits here, so Yes, loading them, is the default.
bool WindowQuestions::reloadChangedTexts(const QStringList &files)
{
    const QString text = QStringLiteral("<p><b>") + MainWindow::tr("Another program changed these texts of the project:")
        + QStringLiteral("</b></p>") + fileList(projectFolder(), files) + QStringLiteral("<p>")
        + MainWindow::tr("They have no unsaved changes here. Load the new versions?") + QStringLiteral("</p>");
    return dialogProvider().question(m_window, MainWindow::tr("Texts changed by another program"), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

ProjectInUseAnswer WindowQuestions::projectInUse(const QString &markerPath, const ProjectLockStatus &status)
{
    const QString text = QStringLiteral("<p><b>")
        + MainWindow::tr("The project %1 is in use.").arg(QFileInfo(markerPath).fileName().toHtmlEscaped())
        + QStringLiteral("</b></p><p>") + holderText(status) + QStringLiteral("</p><p>")
        + MainWindow::tr("Two programs saving the same project overwrite each other's work. Open it read-only to look "
                         "without saving, or open it anyway if you are sure the other one is closed.")
        + QStringLiteral("</p>");
    // Open and Ignore are relabelled; read-only opening is the default, and Cancel or any other
    // result cancels.
    const auto answer = dialogProvider().labelledQuestion(
        m_window, MainWindow::tr("Project in use"), text, QMessageBox::Open | QMessageBox::Ignore | QMessageBox::Cancel,
        QMessageBox::Open,
        {{QMessageBox::Open, MainWindow::tr("Open read-only")}, {QMessageBox::Ignore, MainWindow::tr("Open anyway")}});
    if (answer == QMessageBox::Open)
        return ProjectInUseAnswer::ReadOnly;
    if (answer == QMessageBox::Ignore)
        return ProjectInUseAnswer::OpenAnyway;
    return ProjectInUseAnswer::Cancel;
}
