// Opening a generated 2,000-text, 1,000,000-word project in the window until the event loop is
// idle, with its last open text shown in the main editor; then the folder text column of the
// root: opening it and scrolling through it page by page.
//
//   bench_maineditor [runs]     (default 5; a release build, under xvfb-run for a real display)
//
// Each run is a fresh process (this program in child mode), so resident memory is that of a
// writer who just opened the book.
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"
#include "ui/editors/mdeditview.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/foldertextview.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "../../core/storage/sampleproject.h"
#include "common/benchhelpers.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using benchhelpers::generatedText;
using benchhelpers::residentMegabytes;

bool generate(const QString &path)
{
    Project project;
    settings().reset();
    outlineItem *root = project.mdlOutline()->rootItem();
    QString last;
    for (int f = 0; f < 40; ++f) {
        outlineItem *folder = storagetest::addItem(root, QStringLiteral("Chapter %1").arg(f + 1), QStringLiteral("folder"));
        for (int t = 0; t < 50; ++t) {
            outlineItem *text = storagetest::addItem(folder, QStringLiteral("Scene %1").arg(t + 1), QStringLiteral("md"));
            text->setData(Enums::Outline::text, generatedText(f * 50 + t, 500));
            last = text->ID();
        }
    }
    settings().setValue(QStringLiteral("openIndexes"), QJsonArray{0, QJsonArray{last}, QJsonValue()});
    settings().setValue(QStringLiteral("lastTab"), int(MainWindow::TabRedac)); // the Editor tab
    project.setPath(path);
    return saveProject(project, false).ok;
}

// Runs the event loop until nothing is left to do (no posted events, no zero timers).
void settle()
{
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

int child(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString path = QString::fromLocal8Bit(argv[2]);
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    settle();

    QElapsedTimer timer;
    timer.start();
    if (!window.loadProject(path))
        return 1;
    settle();
    const double open = timer.nsecsElapsed() / 1e6;
    mainEditor *editor = window.projectPage()->redacEditor;
    editorWidget *shown = editor->currentEditor();
    if (!shown || !shown->txtRedacText->isVisible() || shown->txtRedacText->toPlainText().isEmpty()) {
        std::fprintf(stderr, "the last open text is not shown\n");
        return 1;
    }
    const double rss = residentMegabytes();

    // The root's texts as one column, in a new tab.
    timer.restart();
    editor->setCurrentModelIndex(QModelIndex(), true);
    editor->setFolderView(QStringLiteral("text"));
    settle();
    const double column = timer.nsecsElapsed() / 1e6;
    folderTextView *view = editor->currentEditor()->folderText;
    const qsizetype built = view->editors().size();
    QScrollBar *bar = view->verticalScrollBar();
    double worst = 0;
    double total = 0;
    const int pages = 60;
    for (int page = 1; page <= pages; ++page) {
        timer.restart();
        bar->setValue(bar->value() + view->viewport()->height());
        settle();
        const double step = timer.nsecsElapsed() / 1e6;
        worst = std::max(worst, step);
        total += step;
    }
    std::printf("open %.1f rss %.1f column %.1f built %lld scroll-mean %.1f scroll-worst %.1f built-after %lld\n",
                open, rss, column, static_cast<long long>(built), total / pages, worst,
                static_cast<long long>(view->editors().size()));
    std::fflush(stdout);
    window.closeProject();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.plq"));
    if (!generate(path)) {
        std::fprintf(stderr, "cannot write the project\n");
        return 1;
    }
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
        process.waitForFinished(300000);
        std::printf("run %d: %s", run + 1, process.readAllStandardOutput().constData());
    }
    std::printf("(ms and MB: open = load until idle with the last text shown; column = the root as one "
                "column; scroll = one page down, until idle)\n");
    return 0;
}
