// Draws the export window (a pandoc format previewed) and the import window (a Markdown file
// previewed) over a copy of a project into two PNGs, to see what a writer sees.
//
//   QT_QPA_PLATFORM=offscreen shot_importexport PROJECT.plq FILE.md export.png import.png
#include "common/shothelpers.h"
#include "core/models/project.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/importers/importerdialog.h"
#include "common/scripteddialogprovider.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: shot_importexport PROJECT.plq FILE.md export.png import.png\n");
        return 2;
    }
    Project project;
    if (!shothelpers::openProject(project, argv[1]))
        return 1;

    exporterDialog exportWindow(nullptr, &project);
    exportWindow.show();
    QComboBox *list = exportWindow.formatList();
    // findText gives -1 when no "Pandoc" row exists, so the loop never runs and the list keeps its
    // first format. Otherwise it walks down from the Pandoc header to the first "HTML" row after
    // it, passing over any HTML entry listed above that header.
    const int pandoc = list->findText(QStringLiteral("Pandoc"));
    for (int row = pandoc; row >= 0 && row < list->count(); ++row) {
        if (list->itemText(row) == u"HTML") {
            list->setCurrentIndex(row);
            break;
        }
    }
    bool done = false;
    QObject::connect(&exportWindow, &exporterDialog::runFinished, [&done] { done = true; });
    exportWindow.previewButton()->click();
    QElapsedTimer timer;
    timer.start();
    // Waits at most 60 seconds for the preview run. On timeout the shot is still taken and shows
    // whatever state the window has reached.
    while (!done && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more pass of events lets the window repaint after the finish signal, before it is
    // grabbed.
    QApplication::processEvents();
    exportWindow.grab().save(QString::fromLocal8Bit(argv[3]));

    ScriptedDialogProvider dialogs;
    // The file chooser opened by the choose button is answered from this list, so it loads FILE.md
    // without showing a real dialog.
    dialogs.fileNames = {QString::fromLocal8Bit(argv[2])};
    importerDialog importWindow(nullptr, &project);
    importWindow.show();
    importWindow.chooseButton()->click();
    QTreeView *tree = importWindow.previewTree();
    // Picks the last top-level row of the preview and then its first child, and selects the child
    // when one exists. For a file with no nested rows, the last row itself is selected.
    const QModelIndex last = tree->model()->index(tree->model()->rowCount() - 1, 0);
    const QModelIndex scene = tree->model()->index(0, 0, last);
    tree->setCurrentIndex(scene.isValid() ? scene : last);
    QApplication::processEvents();
    importWindow.grab().save(QString::fromLocal8Bit(argv[4]));
    return 0;
}
