// Screenshots of the main window on a copy of the demo project, for the README and the
// AppStream metadata (scripts/screenshots runs it under Xvfb).
//
//   shot_window OUTPUT_FOLDER
#include "core/app/functions.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/editors/mdeditview.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/views/charactertreeview.h"
#include "ui/common/dialogprovider.h"
#include "common/scripteddialogprovider.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>

#include <cstdio>

namespace {

// Lets layouts, highlighting and delayed paints settle before a grab.
void settle(int msecs = 400)
{
    // Spins instead of sleeping: each pass handles pending events for at most 50 ms, so timers and
    // paints queued during the wait still run, and the wait can run past msecs by up to one pass.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < msecs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Settles before grabbing so the shot shows the last change, writes folder/name.png, and reports
// the path on stdout or the failure on stderr. The returned bool lets main fold every shot into
// its exit status.
bool save(QWidget *window, const QString &folder, const QString &name)
{
    settle();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = window->grab().save(path);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Depth-first search that visits a parent before its children, and the children before the next
// sibling. With folder true it returns the first folder; otherwise it returns the first non-folder
// item whose text is not empty. When nothing matches it returns an invalid index. Example with
// folder false: root rows [item with empty text, folder A holding item "x"] skip row 0, find
// nothing under it, skip A itself and return "x" from the recursion.
QModelIndex firstOf(const outlineModel *model, bool folder, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // Indexes carry outlineItem pointers; a null one is passed over, but its children are
        // still searched below.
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
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("pellucidan"));
    QApplication::setApplicationName(QStringLiteral("pellucidan"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot_window OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    useIconTheme();

    // The copy lives in a temporary folder that is removed when main returns, so the Markdown
    // added below stays on the copy.
    QTemporaryDir work;
    const QString demo = appPath(QStringLiteral("sample-projects/The Glassblower's Winter"));
    const QString copy = work.filePath(QStringLiteral("The Glassblower's Winter"));
    // Copies both the project folder and the .plq beside it. Any non-zero result aborts with
    // status 1, including the negative values QProcess::execute returns when cp cannot start or
    // crashes.
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-R"), demo, demo + QStringLiteral(".plq"), work.path()}) != 0) {
        std::fprintf(stderr, "could not copy the demo project from %s\n", qPrintable(demo));
        return 1;
    }

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    // Taken before any project is loaded. Each later shot is written save(...) && ok, so the save
    // always runs even after an earlier failure; ok && save(...) would skip it.
    bool ok = save(&window, out, QStringLiteral("welcome"));
    if (!window.loadProject(copy + QStringLiteral(".plq"))) {
        std::fprintf(stderr, "could not open the demo project\n");
        return 1;
    }
    ProjectPage *page = window.projectPage();
    QTabWidget *tabs = page->tabMain();

    tabs->setCurrentIndex(MainWindow::TabOutline);
    ok = save(&window, out, QStringLiteral("outline")) && ok;

    tabs->setCurrentIndex(MainWindow::TabRedac);
    page->editorTab->openIndex(firstOf(window.mdlOutline(), true));
    ok = save(&window, out, QStringLiteral("corkboard")) && ok;
    // The last text of the demo, with a little Markdown added on the copy to show the highlighting.
    const QModelIndex root;
    // Picks the last top-level item: with five rows under the root, that is row 4.
    page->editorTab->openIndex(window.mdlOutline()->index(window.mdlOutline()->rowCount(root) - 1, 0, root));
    // Without a current editor nothing is inserted, but the shot is still taken.
    if (editorWidget *shown = page->redacEditor->currentEditor()) {
        MDEditView *text = shown->txtRedacText;
        text->setFocus();
        // Puts the Markdown after the existing text rather than wherever the cursor was.
        text->moveCursor(QTextCursor::End);
        text->insertPlainText(QStringLiteral(
            "\n\n## Still open\n\n"
            "- Does *Tobiah* keep the ledger, or does {C:1:Tobiah Venn} burn it?\n"
            "- The last image: **glass in the snow**, catching the first light of the thaw.\n"
            "- Check the word *annealing* and the harbour's winter tides.\n\n"
            "> The furnace remembers every hand that fed it.\n"));
    }
    ok = save(&window, out, QStringLiteral("editor")) && ok;

    page->redacEditor->showFullScreen();
    // When fullScreen() gives no editor, the shot is skipped. Leaving full screen afterwards keeps
    // the later shots on the main window.
    if (fullScreenEditor *full = page->redacEditor->fullScreen()) {
        ok = save(full, out, QStringLiteral("distraction-free")) && ok;
        full->leaveFullscreen();
    }

    window.actCompile->trigger();
    // The compile action opens the export dialog as a child of the window, where findChild finds
    // it; without one, the export shot is skipped.
    if (auto *exportWindow = window.findChild<exporterDialog *>()) {
        bool previewed = false;
        QObject::connect(exportWindow, &exporterDialog::runFinished, [&previewed] { previewed = true; });
        exportWindow->previewButton()->click();
        QElapsedTimer clock;
        clock.start();
        // Waits for runFinished for at most 30 seconds; after a timeout the dialog is grabbed
        // anyway.
        while (!previewed && clock.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        ok = save(exportWindow, out, QStringLiteral("export")) && ok;
    }

    tabs->setCurrentIndex(MainWindow::TabPersos);
    page->lstCharacters->setCurrentIndex(page->lstCharacters->model()->index(0, 0, page->lstCharacters->model()->index(0, 0)));
    ok = save(&window, out, QStringLiteral("characters")) && ok;

    // The copy is thrown away: its changes are discarded, no question shown.
    ScriptedDialogProvider dialogs;
    // One queued answer for each question closeProject may ask. The provider is cleared right
    // after, so it never points at dialogs once that local is gone.
    dialogs.answers = {QMessageBox::Discard, QMessageBox::Discard};
    setDialogProvider(&dialogs);
    window.closeProject();
    setDialogProvider(nullptr);
    return ok ? 0 : 1;
}
