// Times a search over every model and the word and phrase counts on a generated project of
// 2,000 texts and 1,000,000 words (40 folders of 50 texts of 500 words, drawn from a few
// thousand words with a skewed distribution, so phrases repeat as in prose).
#include "core/search/frequencycount.h"
#include "core/search/projectsearch.h"
#include "core/search/searchoptions.h"
#include "benchproject.h"
#include "common/benchhelpers.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

namespace {

using benchhelpers::best;

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    Project project;
    benchproject::build(project);
    const QStringList words = benchproject::vocabulary();
    outlineItem *root = project.mdlOutline()->rootItem();
    out << "words in the project: " << root->wordCount() << "\n";

    SearchOptions options;
    // One letter: a match in most words. The results must not hold a snippet each (built when a
    // row is shown), so what they add to the resident memory stays small per match.
    {
        options.setCaseSensitive(false);
        const CompiledSearch compiled = compileSearchRegex(QStringLiteral("e"), options);
        const double before = benchhelpers::residentMegabytes();
        QElapsedTimer timer;
        timer.start();
        const QList<searchResultModel> results = searchProject(project, compiled.regex, options);
        const double ms = timer.nsecsElapsed() / 1e6;
        const double grown = benchhelpers::residentMegabytes() - before;
        out << "search everything for \"e\" (any case): " << results.size() << " results, " << ms << " ms, "
            << grown << " MB more resident (" << (results.isEmpty() ? 0 : grown * 1048576 / results.size())
            << " bytes per result)\n";
        qsizetype snippets = 0;
        timer.restart();
        for (qsizetype i = 0; i < std::min<qsizetype>(results.size(), 50); ++i)
            snippets += results.at(i).context().size();
        out << "snippets of the first 50 rows: " << timer.nsecsElapsed() / 1e6 << " ms (" << snippets
            << " characters)\n";
        options.setCaseSensitive(true);
    }
    for (const QString &text : {words.at(4000), words.at(3), words.at(0), QStringLiteral("zq")}) {
        for (bool caseSensitive : {true, false}) {
            options.setCaseSensitive(caseSensitive);
            const CompiledSearch compiled = compileSearchRegex(text, options);
            qsizetype found = 0;
            const double ms = best([&] { found = searchProject(project, compiled.regex, options).size(); });
            out << "search everything for \"" << text << "\"" << (caseSensitive ? "" : " (any case)") << ": "
                << found << " results, " << ms << " ms\n";
        }
    }

    QStringList texts;
    const double snapshot = best([&] { texts = frequency::outlineTexts(project.mdlOutline()); });
    out << "snapshot of the texts: " << snapshot << " ms\n";
    qsizetype rows = 0;
    const double wordsMs = best([&] { rows = frequency::countWords(texts, 1, QStringLiteral("a, and, or"))->size(); });
    out << "word frequencies: " << rows << " rows, " << wordsMs << " ms\n";
    const double phrasesMs = best([&] { rows = frequency::countPhrases(texts, 2, 5)->size(); });
    out << "phrases of 2-5 words: " << rows << " rows, " << phrasesMs << " ms\n";
    return 0;
}
