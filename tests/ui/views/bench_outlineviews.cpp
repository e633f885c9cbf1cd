// How long the cork board and the outline table take to show the root folder of a large
// project (2,000 texts, 1,000,000 words), and whether scrolling through them recounts anything.
//
//   bench_outlineviews [runs]     (default 5; a release build, offscreen or under xvfb-run)
//
// Reported per view: the median time from giving the view its folder to the first full paint,
// then the time to scroll from top to bottom page by page, and the number of model changes
// seen while scrolling (a recount would announce itself there; it must be 0).
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/views/corkview.h"
#include "ui/views/outlineview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>

using namespace Enums;

namespace {
constexpr int texts = 2000;
constexpr int wordsPerText = 500;

void fill(outlineModel &model)
{
    QString text;
    for (int w = 0; w < wordsPerText; ++w)
        text += QStringLiteral("word%1 ").arg(w % 37);
    auto *book = model.appendItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Book"), QStringLiteral("folder")));
    Q_UNUSED(book)
    for (int i = 0; i < texts; ++i) {
        auto item = std::make_unique<outlineItem>(nullptr, QStringLiteral("Scene %1").arg(i), QStringLiteral("md"));
        outlineItem *added = model.appendItem(std::move(item));
        added->setData(Outline::text, text);
        added->setData(Outline::summarySentence, QStringLiteral("What happens in scene %1").arg(i));
        added->setData(Outline::summaryFull, QStringLiteral("A longer summary of the scene, a few lines long, so "
                                                            "that the card has something to wrap."));
        added->setData(Outline::setGoal, 400);
    }
}

struct Figures
{
    double showMs = 0;
    double scrollMs = 0;
    qsizetype changes = 0;
};

template<typename View>
Figures measure(View &view, outlineModel &model)
{
    Figures figures;
    view.resize(1200, 800);
    view.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    view.setModel(&model);
    view.setRootIndex(QModelIndex());
    view.viewport()->repaint();
    QApplication::processEvents();
    figures.showMs = double(timer.nsecsElapsed()) / 1e6;

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QScrollBar *bar = view.verticalScrollBar();
    timer.restart();
    for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->pageStep())) {
        bar->setValue(value);
        view.viewport()->repaint();
    }
    figures.scrollMs = double(timer.nsecsElapsed()) / 1e6;
    figures.changes = changes.size();
    view.hide();
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    settings().reset();
    Project project;
    QElapsedTimer build;
    build.start();
    fill(*project.mdlOutline());
    std::printf("project: %d texts, %d words, built in %.0f ms\n", texts,
                project.mdlOutline()->rootItem()->wordCount(), double(build.nsecsElapsed()) / 1e6);

    for (const char *kind : {"cork board", "outline table"}) {
        std::vector<double> show, scroll;
        qsizetype changes = 0;
        for (int run = 0; run < runs; ++run) {
            Figures figures;
            if (kind[0] == 'c') {
                corkView view;
                figures = measure(view, *project.mdlOutline());
            } else {
                outlineView view(nullptr, project.mdlCharacter(), project.mdlLabels(), project.mdlStatus());
                figures = measure(view, *project.mdlOutline());
            }
            show.push_back(figures.showMs);
            scroll.push_back(figures.scrollMs);
            changes += figures.changes;
        }
        std::printf("%-14s show %.1f ms (median of %d), scroll to the end %.1f ms, changes while scrolling %lld\n",
                    kind, median(show), runs, median(scroll), static_cast<long long>(changes));
    }
    return 0;
}
