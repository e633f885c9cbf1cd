// Compiles a generated 1,000,000-word, 2,000-text outline to Markdown and prints the timings.
// Run the Release build: build-rel/bin/bench_compile
#include "core/compile/exportersettings.h"
#include "core/compile/pellucidanexporter.h"
#include "outlinebuilder.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Returns `words` words from the 18-entry vocabulary, choosing index (seed * 31 + w * 7) % 18, so
// each text starts at a different word. For example, seed 0 gives "the" at w 0 and "light..."
// (index 7) at w 1. Every 12th word ends a sentence with ".\n\n", and all other words are followed
// by two spaces. The vocabulary includes straight quotes, a three-dot ellipsis and a triple dash,
// so the transformations below have matches to rewrite.
QString generatedText(int seed, int words)
{
    static const char *vocabulary[] = {"the", "keeper", "walked", "along", "\"cold\"", "shore",
                                       "and", "light...", "turned", "---", "slowly", "over",
                                       "water", "while", "gulls", "cried", "above", "rocks"};
    constexpr int size = int(sizeof(vocabulary) / sizeof(*vocabulary));
    QString text;
    // Seven characters per word is a rough estimate of a word plus its separator. It avoids most
    // reallocations while the text grows.
    text.reserve(words * 7);
    for (int w = 0; w < words; ++w) {
        text += QLatin1String(vocabulary[(seed * 31 + w * 7) % size]);
        text += (w % 12 == 11) ? QStringLiteral(".\n\n") : QStringLiteral("  ");
    }
    return text;
}

// Takes the list by value, so sorting does not touch the caller's list. With the five runs used
// here, index 5 / 2 = 2 is the middle value. An empty list would index out of range.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);

    QElapsedTimer clock;
    clock.start();
    OutlineBuilder outline;
    // 100 folders of 20 texts gives 2,000 texts, and at 500 words each that is 1,000,000 words.
    constexpr int folders = 100, textsPerFolder = 20, wordsPerText = 500;
    for (int f = 0; f < folders; ++f) {
        auto *folder = outline.folder(outline.root(), QStringLiteral("Chapter %1").arg(f + 1));
        for (int t = 0; t < textsPerFolder; ++t)
            outline.text(folder, QStringLiteral("Scene %1").arg(t + 1),
                         generatedText(f * textsPerFolder + t, wordsPerText));
    }
    // This figure covers only building the outline, since the clock was started just before it.
    out << "Built " << folders * textsPerFolder << " texts, " << folders * textsPerFolder * wordsPerText
        << " words in " << clock.elapsed() << " ms\n";

    CompileSource source;
    source.root = outline.root();
    const markdown format;

    ExporterSettings plain;
    ExporterSettings transformed;
    transformed.setTransformFlag(QStringLiteral("Dash"), true);
    transformed.setTransformFlag(QStringLiteral("Ellipse"), true);
    transformed.setTransformFlag(QStringLiteral("Spaces"), true);
    transformed.setDoubleQuotes(QStringLiteral("«___»"));
    // A pattern row in which the fourth field is true. It removes a trailing "ly", so "slowly" is
    // written as "slow". Of the benchmark's settings, only this one uses a regular expression.
    transformed.setCustomReplacements({{true, QStringLiteral("(\\w+)ly\\b"), QStringLiteral("\\1"), true}});

    // Each settings set is compiled five times and the median and the fastest run are reported.
    // The size shown comes from the last run's output.
    for (const auto &[label, settings] : {std::pair{"default settings", &plain},
                                          std::pair{"all transformations", &transformed}}) {
        QList<double> runs;
        qsizetype size = 0;
        for (int i = 0; i < 5; ++i) {
            clock.restart();
            const ExportResult result = format.output(source, *settings);
            // nsecsElapsed / 1e6 gives milliseconds with a fractional part, which is finer than
            // elapsed() would give.
            runs.append(clock.nsecsElapsed() / 1e6);
            size = result.text.size();
        }
        out << "Markdown compile, " << label << ": median " << median(runs) << " ms, best "
            << *std::min_element(runs.begin(), runs.end()) << " ms (" << size << " characters)\n";
    }
    // One transformation at a time, to see where the time goes.
    const QList<QPair<QString, std::function<void(ExporterSettings &)>>> singles = {
        {QStringLiteral("Dash"), [](ExporterSettings &s) { s.setTransformFlag(QStringLiteral("Dash"), true); }},
        {QStringLiteral("Ellipse"), [](ExporterSettings &s) { s.setTransformFlag(QStringLiteral("Ellipse"), true); }},
        {QStringLiteral("Spaces"), [](ExporterSettings &s) { s.setTransformFlag(QStringLiteral("Spaces"), true); }},
        {QStringLiteral("DoubleQuotes"), [](ExporterSettings &s) { s.setDoubleQuotes(QStringLiteral("«___»")); }},
        {QStringLiteral("Custom pattern"), [](ExporterSettings &s) {
             s.setCustomReplacements({{true, QStringLiteral("(\\w+)ly\\b"), QStringLiteral("\\1"), true}});
         }},
    };
    // Each single transformation gets a fresh default ExporterSettings and is timed once, not five
    // times. These numbers are therefore noisier than the medians above.
    for (const auto &[label, apply] : singles) {
        ExporterSettings settings;
        apply(settings);
        clock.restart();
        format.output(source, settings);
        out << "  " << label << " alone: " << clock.nsecsElapsed() / 1e6 << " ms\n";
    }
    return 0;
}
