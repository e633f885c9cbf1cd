/*
 * Times the Markdown tokenizer on a generated novel-like document, first line by line over the
 * whole text and then on one paragraph line tokenized again and again. generateDocument builds the
 * lines from a generator with a fixed seed, so every run tokenizes the same text.
 * wholeDocumentLineByLine passes each line its own stored state and its neighbours' states, the
 * way a highlighter would, and writes the resulting state back so the next pass reads it.
 */
#include "core/markdown/markdowntokenizer.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

namespace {

// A novel-like Markdown document of about `words` words: headings, paragraphs with emphasis,
// links and code, lists, quotes, fences and tables, one block per line.
QStringList generateDocument(int words)
{
    // Plain words are mixed with words that carry inline markup, so the paragraphs exercise the
    // inline scanners as well as plain text.
    static const QStringList vocabulary = {
        u"the"_qs,  u"night"_qs, u"was"_qs,      u"*quiet*"_qs, u"and"_qs,  u"**cold**"_qs,
        u"she"_qs,  u"walked"_qs, u"`slowly`"_qs, u"towards"_qs, u"[the](http://x.org)"_qs,
        u"old"_qs,  u"house"_qs, u"~~never~~"_qs, u"again,"_qs,  u"@anna"_qs, u"said"_qs,
        u"&amp;"_qs, u"<b>"_qs,  u"nothing."_qs,  u"{++more++}"_qs, u"H~2~O"_qs};
    // A fixed seed makes the document, and so the timings, the same in every run.
    QRandomGenerator random(42);
    QStringList lines;
    int count = 0;
    int block = 0;
    while (count < words) {
        // Blocks cycle in groups of twelve: cycle positions 0, 5, 7, 9 and 11 are fixed block
        // types and the other seven are random paragraphs. The switch reads the value before the
        // increment, while arg() sees the incremented value, so the first iteration takes case 0
        // and writes "## Chapter 1".
        switch (block++ % 12) {
        case 0:
            lines << u"## Chapter %1"_qs.arg(block) << QString();
            // The counts are rough word tallies per block, and the loop only stops once count
            // reaches words, so the document may overshoot by up to one block.
            count += 2;
            continue;
        case 5:
            lines << u"- first item with *stress*"_qs << u"- second item"_qs << QString();
            count += 8;
            continue;
        case 7:
            lines << u"> a quoted line"_qs << u"continued lazily"_qs << QString();
            count += 5;
            continue;
        case 9:
            lines << u"```"_qs << u"int main() { return 0; }"_qs << u"```"_qs << QString();
            count += 6;
            continue;
        case 11:
            lines << u"| a | b |"_qs << u"|---|---|"_qs << u"| 1 | 2 |"_qs << QString();
            count += 6;
            continue;
        default:
            break;
        }
        QStringList paragraph;
        // bounded(120) yields 0 to 119, so a paragraph has 60 to 179 words.
        const int length = 60 + int(random.bounded(120));
        for (int i = 0; i < length; ++i)
            paragraph << vocabulary.at(int(random.bounded(vocabulary.size())));
        // Each paragraph is one long line followed by a blank line, which separates it from the
        // next block.
        lines << paragraph.join(QLatin1Char(' ')) << QString();
        count += length;
    }
    return lines;
}

} // namespace

class bench_MarkdownTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeDocumentLineByLine();
    void oneParagraphLine();
};

void bench_MarkdownTokenizer::wholeDocumentLineByLine()
{
    const QStringList lines = generateDocument(200000);
    qInfo("%lld lines", qlonglong(lines.size()));
    MarkdownTokenizer tokenizer;
    // All states start at -1, and the first benchmark iteration replaces them, so later iterations
    // tokenize against the states left by the previous pass.
    QList<int> states(lines.size(), -1);
    qsizetype tokens = 0;
    QBENCHMARK {
        tokens = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // clear() resets the tokens and the state between lines, so nothing carries over from
            // the line before.
            tokenizer.clear();
            // The previous line's state comes from the current pass, while the next line's state
            // still holds the value from the previous pass, because it has not been retokenized
            // yet.
            tokenizer.tokenize(lines.at(i), states.at(i), i > 0 ? states.at(i - 1) : -1,
                               i + 1 < lines.size() ? states.at(i + 1) : -1);
            states[i] = tokenizer.getState();
            tokens += tokenizer.getTokens().size();
        }
    }
    // Confirms that the loop did real work.
    QVERIFY(tokens > 0);
}

void bench_MarkdownTokenizer::oneParagraphLine()
{
    // The cost of one keystroke in a long paragraph.
    const QStringList lines = generateDocument(400);
    const QString line = lines.at(2);
    MarkdownTokenizer tokenizer;
    // Paragraph states on both sides place the line in the middle of a paragraph, so the
    // measurement covers only tokenizing this line, with no neighbour changes.
    QBENCHMARK {
        tokenizer.clear();
        tokenizer.tokenize(line, MarkdownStateParagraph, MarkdownStateParagraphBreak,
                           MarkdownStateParagraphBreak);
    }
    QVERIFY(!tokenizer.getTokens().isEmpty());
}

QTEST_APPLESS_MAIN(bench_MarkdownTokenizer)
#include "bench_markdowntokenizer.moc"
