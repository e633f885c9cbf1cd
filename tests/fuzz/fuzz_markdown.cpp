// The Markdown tokenizer, line by line with the states chained as the highlighter chains them.

#include "fuzzsupport.h"

#include "core/markdown/markdowntokenizer.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = QString::fromUtf8(fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    QList<int> states(lines.size(), MarkdownStateUnknown);
    MarkdownTokenizer tokenizer;
    int previous = MarkdownStateUnknown;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int next = i + 1 < lines.size() ? states.at(i + 1) : MarkdownStateUnknown;
        tokenizer.clear();
        tokenizer.tokenize(lines.at(i), states.at(i), previous, next);
        states[i] = tokenizer.getState();
        // A backtrack request redoes the previous line once, as the highlighter does.
        if (tokenizer.backtrackRequested() && i > 0) {
            MarkdownTokenizer again;
            again.tokenize(lines.at(i - 1), states.at(i - 1), i > 1 ? states.at(i - 2) : MarkdownStateUnknown,
                           states.at(i));
        }
        previous = states.at(i);
    }
    return 0;
}
