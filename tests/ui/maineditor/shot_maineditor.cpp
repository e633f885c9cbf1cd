// Pictures of the main editor as a writer sees it, from a copy of a project:
//   shot_maineditor project.plq outdir
// writes outdir/split.png (two panes side by side), outdir/foldertext.png (a folder's texts as
// one column) and outdir/fullscreen.png (the distraction-free window with the default theme).
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/foldertextview.h"
#include "ui/maineditor/maineditor.h"
#include "ui/maineditor/tabsplitter.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// Depth-first, parent-before-children search for the n-th text item, counting from 0, with `n`
// shared by reference across the recursion. `n` is decremented only when a text is met, because
// `&&` short-circuits. For example, with root children [folder F: t1, t2] and t3, n = 1 skips F,
// counts t1 (1 → 0) and returns t2. When there are too few texts it returns nullptr, and `n` has
// dropped by the number of texts seen.
outlineItem *nthText(outlineItem *item, int &n)
{
    for (int i = 0; i < item->childCount(); ++i) {
        outlineItem *child = item->child(i);
        if (child->isText() && n-- == 0)
            return child;
        if (outlineItem *found = nthText(child, n))
            return found;
    }
    return nullptr;
}

// Looks only at the direct children of `item`. It returns the first folder holding at least two
// children of any kind, or nullptr if there is none.
outlineItem *firstFolderWithTexts(outlineItem *item)
{
    for (int i = 0; i < item->childCount(); ++i) {
        outlineItem *child = item->child(i);
        if (child->isFolder() && child->childCount() > 1)
            return child;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: shot_maineditor project.plq outdir\n");
        return 2;
    }
    // Test mode points QStandardPaths at separate test locations, so settings written while taking
    // the pictures stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    MainWindow window;
    // A fixed size keeps every picture the same dimensions from run to run.
    window.resize(1400, 900);
    window.show();
    // A project that fails to load exits with 1, apart from the usage error's 2.
    if (!window.loadProject(QString::fromLocal8Bit(argv[1])))
        return 1;
    window.tabMain->setCurrentIndex(MainWindow::TabRedac);
    outlineModel *outline = window.project()->mdlOutline();
    mainEditor *editor = window.projectPage()->redacEditor;
    // Drops any tabs restored with the project, so only the texts chosen below are shown.
    editor->closeAllTabs();
    // Two counters are needed because `nthText` uses up the one it is given.
    int first = 0;
    int second = 1;
    outlineItem *a = nthText(outline->rootItem(), first);
    outlineItem *b = nthText(outline->rootItem(), second);
    // With `true` the item gets its own tab; the restore test below shows that without it, the
    // current tab's item is replaced.
    editor->setCurrentModelIndex(outline->indexFromItem(a), true);
    // Split state 1 puts the panes side by side, as the split-button test checks. The new pane
    // becomes current, so `b` replaces the copy of `a` there.
    editor->topTabSplitter()->split(false, 1);
    editor->setCurrentModelIndex(outline->indexFromItem(b));
    // The waits let layout and painting settle before each grab. They grow for the lazily built
    // folder column and the full-screen window.
    QTest::qWait(400);
    window.grab().save(out.filePath(QStringLiteral("split.png")));

    editor->closeAllTabs();
    outlineItem *folder = firstFolderWithTexts(outline->rootItem());
    editor->setCurrentModelIndex(outline->indexFromItem(folder), true);
    editor->setFolderView(QStringLiteral("text"));
    QTest::qWait(600);
    window.grab().save(out.filePath(QStringLiteral("foldertext.png")));

    editor->setCurrentModelIndex(outline->indexFromItem(a), true);
    editor->showFullScreen();
    QTest::qWait(800);
    // `fullScreen()` can be null, so the grab is skipped rather than crashing. Full screen is left
    // before the project closes.
    if (fullScreenEditor *full = editor->fullScreen()) {
        full->grab().save(out.filePath(QStringLiteral("fullscreen.png")));
        full->leaveFullscreen();
    }
    window.closeProject();
    return 0;
}
