// Times a replacement of a pair of letters found in nearly every text of a generated project
// of 2,000 texts and 1,000,000 words (40 folders of 50 texts of 500 words), saved as a folder:
// pellucidan-cli replace (load, find, apply, save) against pellucidan-cli check (load only),
// both as the processes a script runs, then the steps inside one process.
#include "core/search/projectreplace.h"
#include "core/search/replacecommand.h"
#include "core/search/searchoptions.h"
#include "core/storage/loadsave.h"
#include "benchproject.h"
#include "common/benchhelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using benchhelpers::best;

// Milliseconds a run of pellucidan-cli takes, or -1 when it fails.
double runCli(const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pellucidan-cli"), arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        QTextStream(stderr) << "pellucidan-cli " << arguments.join(u' ') << " failed: " << process.readAllStandardError();
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bench.plq"));
    const QString pair = QStringLiteral("er");
    {
        Project project;
        const int textsWithPair = benchproject::build(project, pair);
        outlineItem *root = project.mdlOutline()->rootItem();
        project.setPath(path);
        if (!saveProject(project, false).ok) {
            out << "could not write the project\n";
            return 1;
        }
        out << "words in the project: " << root->wordCount() << ", texts holding \"" << pair << "\": " << textsWithPair
            << " of 2000\n";
    }

    // The processes a script runs: replace forth and back, so each run changes every text.
    const double check = best([&] { runCli({QStringLiteral("check"), path}); });
    double replace = 1e18;
    // An even number of runs leaves the project as it was made.
    for (int i = 0; i < 4; ++i) {
        const bool forth = i % 2 == 0;
        const QString from = forth ? pair : pair.toUpper() + QStringLiteral("#");
        const QString to = forth ? pair.toUpper() + QStringLiteral("#") : pair;
        replace = std::min(replace, runCli({QStringLiteral("replace"), path, from, to}));
    }
    out << "pellucidan-cli check: " << check << " ms\n";
    out << "pellucidan-cli replace \"" << pair << "\" (load, replace, save): " << replace << " ms = "
        << replace / check << " x check\n";

    // The steps inside one process.
    Project project;
    settings().reset();
    QElapsedTimer timer;
    timer.start();
    loadProject(project, path);
    const double load = timer.nsecsElapsed() / 1e6;
    const Replacer replacer(pair, pair.toUpper() + QStringLiteral("#"));
    ReplacePlan plan;
    const double find = best([&] { plan = projectReplace::find(project, replacer, SearchOptions()); });
    timer.restart();
    std::unique_ptr<ProjectReplaceCommand> command = projectReplace::makeCommand(project, plan);
    const double build = timer.nsecsElapsed() / 1e6;
    timer.restart();
    command->redo();
    const double apply = timer.nsecsElapsed() / 1e6;
    timer.restart();
    const bool saved = saveProject(project, false).ok;
    const double save = timer.nsecsElapsed() / 1e6;
    timer.restart();
    command->undo();
    const double undo = timer.nsecsElapsed() / 1e6;
    out << "in one process: load " << load << " ms, find " << plan.matches.size() << " matches in "
        << plan.fields.size() << " fields " << find << " ms, build the step " << build << " ms, apply " << apply
        << " ms, save " << save << " ms" << (saved ? "" : " (FAILED)") << ", undo " << undo << " ms\n";
    out << "resident memory: " << benchhelpers::residentMegabytes() << " MB\n";
    return 0;
}
