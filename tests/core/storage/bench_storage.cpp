// Times load, full save and one-text save of a generated 1,000,000-word, 2,000-text project,
// against merely reading and word-counting the same files; and the longest stall of the event
// loop while a full save runs in the background (snapshot, writing on a worker, applying).
#include "core/app/functions.h"
#include "core/storage/backgroundsave.h"
#include "core/storage/loadsave.h"
#include "sampleproject.h"
#include "common/benchhelpers.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

using benchhelpers::best;
using benchhelpers::generatedText;

} // namespace

// Writes the generated project once, then times each operation through best and prints every
// figure at the end; it returns 1 if the first save or a background save fails, so no timings are
// printed for a broken save.
int main(int argc, char *argv[])
{
    // app.exec() below runs the event loop that the background-save runs measure.
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.plq"));

    {
        Project project;
        settings().reset();
        outlineItem *root = project.mdlOutline()->rootItem();
        // 40 folders of 50 texts give the 2,000 texts, and 500 for each of them gives the
        // 1,000,000 words the file names.
        for (int f = 0; f < 40; ++f) {
            outlineItem *folder = storagetest::addItem(root, QStringLiteral("Chapter %1").arg(f + 1), QStringLiteral("folder"));
            for (int t = 0; t < 50; ++t) {
                outlineItem *text = storagetest::addItem(folder, QStringLiteral("Scene %1").arg(t + 1), QStringLiteral("md"));
                // The seed f * 50 + t differs for every text: folder 2, text 3 gives 103, and the
                // seeds run from 0 to 1999.
                text->setData(Enums::Outline::text, generatedText(f * 50 + t, 500));
            }
        }
        // The scope ends after this save, so the project is gone and every load and save below
        // starts from what is on disk.
        project.setPath(path);
        if (!saveProject(project, false).ok)
            return 1;
    }

    // Baseline: read every member file and count the words of the texts.
    long long words = 0;
    const double baseline = best([&] {
        // Reset inside the lambda so repeated runs don't add up; the printed count is that of the
        // last run.
        words = 0;
        // Reads the folder named after Big.plq, which the save above wrote.
        QDirIterator it(dir.filePath(QStringLiteral("Big")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            file.open(QIODevice::ReadOnly);
            words += wordCount(QString::fromUtf8(file.readAll()));
        }
    });

    double load = 0;
    {
        load = best([&] {
            Project project;
            // Each run resets the settings, so no run starts from what the previous load left in
            // them.
            settings().reset();
            loadProject(project, path);
        });
    }

    Project project;
    settings().reset();
    loadProject(project, path);
    int copies = 0;
    const double fullSave = best([&] {
        // The cache is cleared and each run gets a new path (Copy0.plq, Copy1.plq, ...), so no run
        // can reuse what an earlier run wrote.
        clearSaveCache(project);
        project.setPath(dir.filePath(QStringLiteral("Copy%1.plq").arg(copies++)));
        saveProject(project, false);
    });
    // Chapter 21, scene 26, in the order the project was loaded from disk.
    outlineItem *one = project.mdlOutline()->rootItem()->child(20)->child(25);
    int round = 0;
    const double oneText = best([&] {
        // ++round gives a different text on every run, so every save has a real change to write.
        one->setData(Enums::Outline::text, generatedText(++round, 500));
        saveProject(project, false);
    }, 5);
    // The true argument makes this the archive save; every run writes the same Zip.plq.
    const double zipSave = best([&] { project.setPath(dir.filePath(QStringLiteral("Zip.plq"))); saveProject(project, true); });

    // A full save run the way the window runs it, with a 1 ms timer standing in for the
    // window's events: the longest gap between two ticks is the longest freeze.
    double snapshotMs = 0;
    // Both figures keep the worst of the three runs.
    double longestStall = 0;
    double backgroundTotal = 0;
    for (int run = 0; run < 3; ++run) {
        // Clearing the cache and taking a new path each run make each background run write the
        // whole project.
        clearSaveCache(project);
        project.setPath(dir.filePath(QStringLiteral("Background%1.plq").arg(run)));
        BackgroundSave background;
        QElapsedTimer sinceTick;
        double stall = 0;
        QTimer ticker;
        ticker.setInterval(1);
        // Each tick records the gap since the previous one; with a 1 ms interval, anything well
        // above 1 ms is time the event loop could not run.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            stall = std::max(stall, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        bool done = false;
        // The outcome is applied on the event loop's thread, then quit comes 5 ms later, so a few
        // ticks after the apply are measured as well.
        QObject::connect(&background, &BackgroundSave::finished, [&](const SaveSnapshot &snapshot, const SaveOutcome &outcome) {
            applySaveOutcome(project, snapshot, outcome);
            done = outcome.result.ok;
            QTimer::singleShot(5, &app, &QCoreApplication::quit);
        });
        QElapsedTimer total;
        // Starting 20 ms after exec means the ticker is already running, so the time spent taking
        // the snapshot shows up as a stall too.
        QTimer::singleShot(20, [&] {
            total.start();
            QElapsedTimer timer;
            timer.start();
            background.start(takeSaveSnapshot(project, false));
            snapshotMs = std::max(snapshotMs, timer.nsecsElapsed() / 1e6);
        });
        // The first gap is counted from here, just before the loop starts.
        sinceTick.start();
        ticker.start();
        app.exec();
        // A failed background save ends the run with 1 instead of printing timings.
        if (!done)
            return 1;
        backgroundTotal = std::max(backgroundTotal, total.nsecsElapsed() / 1e6);
        longestStall = std::max(longestStall, stall);
    }

    out << "words counted in the files: " << words << "\n";
    out << QStringLiteral("read + word count: %1 ms\n").arg(baseline, 0, 'f', 1);
    // For example, a 300 ms load against a 100 ms baseline prints 3.00x.
    out << QStringLiteral("load:              %1 ms (%2x the baseline)\n").arg(load, 0, 'f', 1).arg(load / baseline, 0, 'f', 2);
    out << QStringLiteral("full folder save:  %1 ms\n").arg(fullSave, 0, 'f', 1);
    // For example, 12 ms against a 400 ms full save prints 0.030.
    out << QStringLiteral("one-text save:     %1 ms (%2 of a full save)\n").arg(oneText, 0, 'f', 1).arg(oneText / fullSave, 0, 'f', 3);
    out << QStringLiteral("archive save:      %1 ms\n").arg(zipSave, 0, 'f', 1);
    out << QStringLiteral("background full save: %1 ms in all; snapshot on the event loop's thread %2 ms; "
                          "longest stall of the event loop %3 ms (worst of 3)\n")
               .arg(backgroundTotal, 0, 'f', 1)
               .arg(snapshotMs, 0, 'f', 1)
               .arg(longestStall, 0, 'f', 1);
    return 0;
}
