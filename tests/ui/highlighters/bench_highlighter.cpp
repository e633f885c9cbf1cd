// What highlighting costs per keystroke in a long text: a 200,000-word Markdown document in a
// QTextDocument with the Markdown highlighter and spell checking (Enchant, en_US) on, typed
// into in its middle. The typing starts a new paragraph (two Returns) every 600 characters, so
// the paragraph being typed stays the size of the document's own (100 words).
//
//   bench_highlighter [keystrokes]     (default 2000; a release build, offscreen)
//
// Reported: the time to highlight the whole document once, then per keystroke the time spent
// in the highlighter (every block it highlighted, queued re-highlights included) and the whole
// edit (document change, highlighting and the event loop turn), as mean, median, 95th
// percentile and maximum, and the number of blocks highlighted per keystroke; then the whole
// edit of the same typing in the same document without a highlighter, for comparison.
#include "core/settings/settings.h"
#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellchecker.h"
#include "ui/highlighters/markdownhighlighter.h"
#include "ui/highlighters/textwidgeteditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int totalWords = 200000;
constexpr int wordsPerParagraph = 100;

// Counts what the highlighter does, block by block.
class TimedHighlighter : public MarkdownHighlighter
{
public:
    using MarkdownHighlighter::MarkdownHighlighter;
    qint64 nanoseconds = 0;
    int blocks = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        QElapsedTimer timer;
        timer.start();
        MarkdownHighlighter::highlightBlock(text);
        nanoseconds += timer.nsecsElapsed();
        ++blocks;
    }
};

// Ordinary prose with some Markdown, references and a misspelling now and then.
QString story()
{
    const QStringList words = QStringLiteral(
        "the keeper walked along the shore while evening light fell over the quiet harbour "
        "and she remembered every storm that had broken against these old stones before "
        "morning came with gulls and rain and a letter nobody expected to read again")
        .split(QLatin1Char(' '));
    QString text;
    text.reserve(totalWords * 7);
    int written = 0;
    for (int p = 0; written < totalWords; ++p) {
        if (p % 20 == 0)
            text += QStringLiteral("## Chapter %1\n\n").arg(p / 20 + 1);
        for (int w = 0; w < wordsPerParagraph; ++w, ++written) {
            const QString &word = words.at((p * 7 + w) % words.size());
            if (w % 37 == 5)
                text += QLatin1Char('*') + word + QStringLiteral("* ");
            else if (w % 53 == 11)
                text += QStringLiteral("{C:1:Anna} ");
            else if (w % 61 == 17)
                text += QStringLiteral("wrold ");
            else
                text += word + QLatin1Char(' ');
        }
        text += QStringLiteral("ends here.\n\n");
    }
    return text;
}

// Types into the middle of the document; returns the time of each whole keystroke in ms.
// `before` runs just before each keystroke, outside the measured time.
template<typename Before>
std::vector<double> type(QTextDocument &document, int keystrokes, Before before)
{
    QTextCursor cursor(&document);
    cursor.setPosition(document.findBlockByNumber(document.blockCount() / 2 + 1).position() + 40);
    const QString typed = QStringLiteral("and then a quiet voice spoke of hope ");
    std::vector<double> totalMs;
    QElapsedTimer timer;
    for (int k = 0; k < keystrokes; ++k) {
        before(cursor.position());
        timer.start();
        if (k % 600 == 599)
            cursor.insertText(QStringLiteral("\n\n"));
        else
            cursor.insertText(typed.at(k % typed.size()));
        QCoreApplication::processEvents(); // queued re-highlights of a previous block
        totalMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    return totalMs;
}

struct Stats
{
    double mean, median, p95, max;
};

Stats stats(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    return {sum / values.size(), values[values.size() / 2], values[values.size() * 95 / 100],
            values.back()};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int keystrokes = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;

    const std::shared_ptr<BasicDictionary> dictionary =
        Spellchecker::getDictionary(QStringLiteral("enchant:en_US"));
    if (!dictionary) {
        std::fprintf(stderr, "No Enchant en_US dictionary: install hunspell-en-us.\n");
        return 1;
    }
    settings().reset();

    QTextDocument document;
    TextWidgetEditor editor(&document);
    editor.setDictionary(dictionary);
    editor.setDefaultFontSize(12);
    auto *highlighter = new TimedHighlighter(&editor, &document);
    QCoreApplication::processEvents();

    const QString text = story();
    QElapsedTimer timer;
    timer.start();
    document.setPlainText(text);
    const double fullMs = timer.nsecsElapsed() / 1e6;
    std::printf("Document: %d words, %d blocks, %lld characters; first full highlight %.0f ms\n",
                totalWords, document.blockCount(), static_cast<long long>(text.size()), fullMs);

    // Each keystroke's share is collected just before the next one (and after the last).
    std::vector<double> highlightMs;
    int blocks = 0;
    bool typing = false;
    const auto collect = [&] {
        if (typing) {
            highlightMs.push_back(highlighter->nanoseconds / 1e6);
            blocks += highlighter->blocks;
        }
        highlighter->nanoseconds = 0;
        highlighter->blocks = 0;
    };
    const std::vector<double> totalMs = type(document, keystrokes, [&](int position) {
        collect();
        typing = true;
        editor.setCursorPosition(position);
    });
    collect();

    QTextDocument plain;
    plain.documentLayout();
    plain.setPlainText(text);
    const std::vector<double> plainMs = type(plain, keystrokes, [](int) {});

    const Stats h = stats(highlightMs);
    const Stats t = stats(totalMs);
    std::printf("%d keystrokes, %.2f blocks highlighted per keystroke\n", keystrokes,
                double(blocks) / keystrokes);
    std::printf("highlight per keystroke: mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms\n",
                h.mean, h.median, h.p95, h.max);
    std::printf("whole edit per keystroke: mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms\n",
                t.mean, t.median, t.p95, t.max);
    const Stats p = stats(plainMs);
    std::printf("whole edit without highlighter: mean %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms\n",
                p.mean, p.median, p.p95, p.max);
    std::printf("goal: highlight <= 0.5 ms per keystroke: %s\n", h.mean <= 0.5 ? "met" : "NOT met");
    return 0;
}
