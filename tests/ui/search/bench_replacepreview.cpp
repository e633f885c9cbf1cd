// Times the preview of a replacement with 10,000 matches: from "Replace all…" to the list
// painted on screen, then paging through it, and the replacement itself. Run by hand, on a
// release build for figures that mean something.
#include "core/models/project.h"
#include "core/search/findoptions.h"
#include "core/search/replacepreviewmodel.h"
#include "ui/search/replacepreviewdialog.h"
#include "ui/search/searchpanel.h"
#include "core/search/searchfixture.h"
#include "common/benchhelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextStream>
#include <QTreeView>
#include <QUndoStack>

#include <algorithm>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    Project project;
    // Builds the shared fixture content first; the texts made below are added under the outline's
    // root next to it.
    searchfixture::build(project);
    outlineItem *root = project.mdlOutline()->rootItem();
    // 200 texts of 500 words with 50 matches each.
    for (int t = 0; t < 200; ++t) {
        outlineItem *text = searchfixture::addItem(root, QStringLiteral("Scene %1").arg(t + 1), QStringLiteral("md"));
        QString body = benchhelpers::generatedText(t, 450);
        // Appending " Anna" fifty times to each of the 200 texts gives 200 × 50 = 10,000 matches
        // from the appended words.
        for (int m = 0; m < 50; ++m)
            body += QStringLiteral(" Anna");
        text->setData(Enums::Outline::text, body);
    }

    // The panel reaches the project through this function.
    SearchPanel panel([&project] { return &project; }, nullptr);
    panel.resize(300, 600);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    panel.searchTextInput->setText(QStringLiteral("Anna"));
    panel.replaceTextInput->setText(QStringLiteral("Mara"));

    QElapsedTimer timer;
    // The time covers replaceAll, the dialog reaching the screen and a forced paint of the list,
    // so it runs from the command to rows shown.
    timer.start();
    panel.replaceAll();
    ReplacePreviewDialog *preview = panel.previewDialog();
    if (!preview || !QTest::qWaitForWindowExposed(preview))
        return 1;
    // repaint paints right away instead of scheduling it, so the timer includes the painting.
    preview->lstMatches->viewport()->repaint();
    const double shown = timer.nsecsElapsed() / 1e6;
    const int rows = preview->model()->rowCount();
    out << "preview of " << rows << " matches on screen: " << shown << " ms\n";

    // Page by page to the end, each page painted.
    QScrollBar *bar = preview->lstMatches->verticalScrollBar();
    int pages = 0;
    timer.restart();
    double slowest = 0;
    // Steps one page at a time until the bar reaches its maximum, painting each page and keeping
    // the slowest.
    while (bar->value() < bar->maximum()) {
        QElapsedTimer page;
        page.start();
        bar->setValue(bar->value() + bar->pageStep());
        preview->lstMatches->viewport()->repaint();
        slowest = std::max(slowest, page.nsecsElapsed() / 1e6);
        ++pages;
    }
    // std::max(1, pages) avoids dividing by zero when every match fits on one page.
    out << "scrolling " << pages << " pages: " << timer.nsecsElapsed() / 1e6 / std::max(1, pages)
        << " ms a page, slowest " << slowest << " ms\n";

    timer.restart();
    // The click replaces and searches again; undo is timed on its own afterwards.
    QTest::mouseClick(preview->btnReplace, Qt::LeftButton);
    const double replaced = timer.nsecsElapsed() / 1e6;
    out << "replacing them (one undo step) and searching again: " << replaced << " ms\n";
    timer.restart();
    project.undoStack()->undo();
    out << "undo: " << timer.nsecsElapsed() / 1e6 << " ms\n";
    return 0;
}
