// Screenshots of the window on a copy of the demo project in the light and the dark appearance,
// at the size of the screen it runs on: every tab, the distraction-free editor and the settings
// window. scripts/screenshots runs it under Xvfb once per screen size.
//
//   shot_appearance OUTPUT_FOLDER
#include "core/app/functions.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/settings/settingswindow.h"
#include "ui/style/appearance.h"
#include "ui/views/charactertreeview.h"
#include "ui/views/plottreeview.h"
#include "ui/common/dialogprovider.h"
#include "common/scripteddialogprovider.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Runs the event loop for the whole msecs span (400 ms by default) instead of stopping when the
// queue is empty. That way layouts, repaints and timers that fire during the span reach the screen
// before a grab. Each processEvents call waits at most 50 ms for new events.
void settle(int msecs = 400)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msecs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The whole screen, so a window larger than it shows as cut off, as the writer would see it.
bool save(const QString &folder, const QString &name)
{
    // Settle first, so a widget changed just before this call is not grabbed half drawn.
    settle();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    // grabWindow(0) takes the whole screen, not one widget, so a settings window or full-screen
    // editor on top is included. The outcome goes to stdout on success and to stderr on failure,
    // and the caller keeps going either way.
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Searches depth first for the first row whose folder flag equals folder, visiting a row's
// children before its next sibling. A text row only matches when its text is non-empty, so the
// text shot shows writing rather than a blank page. Returns an invalid index when nothing matches.
QModelIndex firstOf(const outlineModel *model, bool folder, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const auto *item = static_cast<const outlineItem *>(index.internalPointer());
        if (item && item->isFolder() == folder && (folder || !item->text().isEmpty()))
            return index;
        if (const QModelIndex inside = firstOf(model, folder, index); inside.isValid())
            return inside;
    }
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    // QSettings objects built with the default constructor find their file from the organization
    // and application names set next, so these come before anything reads settings.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("pellucidan"));
    QApplication::setApplicationName(QStringLiteral("pellucidan"));
    // A missing output folder exits with 2, which keeps a usage error apart from 1, used for a
    // failed copy, load or screenshot.
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot_appearance OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    useIconTheme();

    QTemporaryDir work;
    const QString demo = appPath(QStringLiteral("sample-projects/The Glassblower's Winter"));
    // The demo folder and its .plq file are both copied into a temporary directory, so the shipped
    // sample is never changed. Any nonzero exit of cp aborts the run.
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), demo, demo + QStringLiteral(".plq"), work.path()}) != 0) {
        std::fprintf(stderr, "could not copy the demo project from %s\n", qPrintable(demo));
        return 1;
    }
    const QString copy = work.filePath(QStringLiteral("The Glassblower's Winter.plq"));
    // The scripted provider answers dialogs in place of modal boxes. It is uninstalled with
    // nullptr before it goes out of scope.
    ScriptedDialogProvider dialogs;
    setDialogProvider(&dialogs);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    bool ok = true;
    // Light first, then dark. The mode is stored and applied before this pass builds its
    // MainWindow, so the window is created under it, and the shots go to the light or dark
    // subfolder.
    for (const bool dark : {false, true}) {
        appearance::store(dark ? appearance::Mode::Dark : appearance::Mode::Light);
        appearance::apply(dark ? appearance::Mode::Dark : appearance::Mode::Light);
        const QString folder = QDir(out).filePath(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        QDir().mkpath(folder);

        // A fresh window for each pass; it is destroyed at the end of the loop body, after the
        // project is closed.
        MainWindow window;
        window.setGeometry(screen);
        window.show();
        // save is evaluated before ok, so a failed shot never skips later ones, while ok keeps any
        // earlier failure.
        ok = save(folder, QStringLiteral("welcome")) && ok;
        if (!window.loadProject(copy)) {
            std::fprintf(stderr, "could not open the demo project\n");
            return 1;
        }
        ProjectPage *page = window.projectPage();
        QTabWidget *tabs = page->tabMain();
        const QList<std::pair<int, const char *>> shown = {
            {MainWindow::TabInfos, "general"}, {MainWindow::TabSummary, "summary"},
            {MainWindow::TabPersos, "characters"}, {MainWindow::TabPlots, "plots"},
            {MainWindow::TabWorld, "world"}, {MainWindow::TabOutline, "outline"}};
        for (const auto &[tab, name] : shown) {
            tabs->setCurrentIndex(tab);
            // Selects the first child of the characters list's first top-level row, so the shot
            // shows a filled-in sheet.
            if (tab == MainWindow::TabPersos)
                page->lstCharacters->setCurrentIndex(
                    page->lstCharacters->model()->index(0, 0, page->lstCharacters->model()->index(0, 0)));
            if (tab == MainWindow::TabPlots)
                // The list's model() is the plots' data model; its rows are the tree widget's items.
                if (QTreeWidgetItem *group = page->lstPlots->topLevelItem(0); group && group->childCount() > 0)
                    page->lstPlots->setCurrentItem(group->child(0));
            ok = save(folder, QString::fromLatin1(name)) && ok;
        }
        tabs->setCurrentIndex(MainWindow::TabRedac);
        // The first folder is opened for the shot named editor-cork, then the first text with
        // content for editor-text.
        page->editorTab->openIndex(firstOf(window.mdlOutline(), true));
        ok = save(folder, QStringLiteral("editor-cork")) && ok;
        page->editorTab->openIndex(firstOf(window.mdlOutline(), false));
        ok = save(folder, QStringLiteral("editor-text")) && ok;

        page->redacEditor->showFullScreen();
        // fullScreen() may be null; in that case no distraction-free shot is taken and ok is left
        // as it is. The settle after leaving full screen lets the main window come back before the
        // settings window opens.
        if (fullScreenEditor *full = page->redacEditor->fullScreen()) {
            ok = save(folder, QStringLiteral("distraction-free")) && ok;
            full->leaveFullscreen();
        }
        settle();

        // showSettings(0) opens on the first page, and setTab(2) and setTab(3) select the pages
        // saved as views and labels.
        if (settingsWindow *settings = window.showSettings(0)) {
            ok = save(folder, QStringLiteral("settings-general")) && ok;
            settings->setTab(2);
            ok = save(folder, QStringLiteral("settings-views")) && ok;
            settings->setTab(3);
            ok = save(folder, QStringLiteral("settings-labels")) && ok;
            settings->close();
        }

        // The copy is thrown away: its changes are discarded, no question shown.
        dialogs.answers = {QMessageBox::Discard, QMessageBox::Discard};
        // The settle lets the close finish before the window is destroyed at the end of this pass.
        window.closeProject();
        settle();
    }
    // The process exits with 1 when any screenshot of either pass failed.
    setDialogProvider(nullptr);
    return ok ? 0 : 1;
}
