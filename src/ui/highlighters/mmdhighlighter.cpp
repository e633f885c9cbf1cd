/*
 * Colours Markdown block by block with fixed regular expressions, carrying no state from one block
 * to the next. The highlighter gets its editor interface from editorFor. Each block then runs
 * through the patterns in a fixed order. A later setFormat overrides an earlier one on the same
 * characters, so emphasis wins over the line-level colours and links win over emphasis.
 */
#include "ui/highlighters/mmdhighlighter.h"

#include "ui/highlighters/textwidgeteditor.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

// The widget's own editor interface when it has one, else a plain one living with the widget.
HighlighterEditor *editorFor(QWidget *widget)
{
    // A widget that already implements the interface is used as it is. The editors made here are
    // children of the widget, or of a new document owned by it.
    if (auto *editor = dynamic_cast<HighlighterEditor *>(widget))
        return editor;
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return new TextWidgetEditor(edit);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return new TextWidgetEditor(plain);
    return new TextWidgetEditor(new QTextDocument(widget), widget);
}

QTextCharFormat colored(Qt::GlobalColor color)
{
    QTextCharFormat format;
    format.setForeground(QColor(color));
    return format;
}

using Apply = std::function<void(const QRegularExpressionMatch &)>;

// globalMatch yields non-overlapping matches from left to right, and each one is passed to apply
// in turn.
void forEachMatch(const QRegularExpression &re, const QString &text, const Apply &apply)
{
    QRegularExpressionMatchIterator it = re.globalMatch(text);
    while (it.hasNext())
        apply(it.next());
}

QRegularExpression pattern(const char *source)
{
    QRegularExpression re(QString::fromLatin1(source));
    re.optimize();
    return re;
}

} // namespace

MMDHighlighter::MMDHighlighter(QWidget *textWidget, QObject *parent)
    : BasicHighlighter(editorFor(textWidget), parent)
{
}

void MMDHighlighter::doHighlightBlock(const QString &text)
{
    // As function statics, the expressions are built and optimised once, on the first block
    // highlighted, and every later call shares them.
    static const QRegularExpression title = pattern(R"(^(#+)(\s*)(.*)(#*))");
    static const QRegularExpression code = pattern(R"(^\s{4,}.*$)");
    static const QRegularExpression blockquote = pattern(R"(^(> )+.*$)");
    static const QRegularExpression ordered = pattern(R"(^\d+\.\s+)");
    static const QRegularExpression unordered = pattern(R"(^[\*\+-]\s+)");
    static const QRegularExpression html = pattern(R"(<.+?>)");
    // Group 2 needs at least three characters whose first and last are not the marker. On
    // "**bold**" the first pattern matches "*bold*" from the second character, and the bold pass
    // below then overwrites that match.
    static const QRegularExpression italics[] = {pattern(R"((\*)([^\*].+?[^\*])(\*))"),
                                                 pattern(R"((_)([^_].+?[^_])(_))")};
    static const QRegularExpression bolds[] = {pattern(R"((\*\*)(.+?)(\*\*))"),
                                               pattern(R"((__)(.+?)(__))")};
    static const QRegularExpression inlineLink = pattern(R"((\[)(.*?)(\])(\()(.*?)(\)))");
    static const QRegularExpression referenceLink = pattern(R"((\[)(.*?)(\])\s?(\[)(.*?)(\]))");
    // "{0,3}" where "{,3}" would be read as literal text, and one title group instead of a
    // repeated lazy one that backtracks without end on a long line.
    static const QRegularExpression definition =
        pattern(R"(^\s{0,3}(\[)(.*?)(\]:)\s+([^\s]*)\s*(.*)$)");

    QTextCharFormat marker = colored(Qt::lightGray);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);

    // Unmatched or empty groups are skipped, so setFormat never gets the start of -1 that an
    // unmatched group reports.
    const auto span = [this](const QRegularExpressionMatch &m, int group,
                             const QTextCharFormat &format) {
        if (m.capturedLength(group) > 0)
            setFormat(int(m.capturedStart(group)), int(m.capturedLength(group)), format);
    };

    forEachMatch(title, text, [&](const QRegularExpressionMatch &m) {
        // The block's default format may carry no point size, so the editor's default size stands
        // in for it.
        int base = defaultCharFormat().font().pointSize();
        if (base <= 0)
            base = editor()->defaultFontSize();
        // Each # takes two points off twelve above the base. With a base of 10, "#" gives 20 and
        // "######" gives 10, and a result of 0 or less leaves the fonts unsized. The size stays on
        // marker and bold for the rest of this block, so emphasis and link markup on a heading
        // line share it.
        const int size = base + 12 - 2 * int(m.capturedLength(1));
        if (size > 0) {
            marker.setFontPointSize(size);
            bold.setFontPointSize(size);
        }
        span(m, 1, marker);
        span(m, 3, bold);
        span(m, 4, marker);
    });

    QTextCharFormat codeFormat = colored(Qt::darkGray);
    codeFormat.setFontFixedPitch(true);
    // The anchored patterns match at most once per block, at its start. The html pattern matches
    // every tag, lazily up to its first '>'.
    forEachMatch(code, text, [&](const auto &m) { span(m, 0, codeFormat); });
    forEachMatch(blockquote, text, [&](const auto &m) { span(m, 0, colored(Qt::blue)); });
    forEachMatch(ordered, text, [&](const auto &m) { span(m, 0, colored(Qt::red)); });
    forEachMatch(unordered, text, [&](const auto &m) { span(m, 0, colored(Qt::darkRed)); });
    forEachMatch(html, text, [&](const auto &m) { span(m, 0, colored(Qt::darkGreen)); });

    // Emphasis runs after the line-level colours, so it overrides them inside quotes, list lines
    // and code lines.
    for (const QRegularExpression &re : italics) {
        forEachMatch(re, text, [&](const auto &m) {
            span(m, 1, marker);
            span(m, 2, italic);
            span(m, 3, marker);
        });
    }
    // Bold runs after italics, so on "**bold**" it replaces the italic format that the first
    // italic pattern gave to the inner "*bold*".
    for (const QRegularExpression &re : bolds) {
        forEachMatch(re, text, [&](const auto &m) {
            span(m, 1, marker);
            span(m, 2, bold);
            span(m, 3, marker);
        });
    }

    QTextCharFormat target = colored(Qt::darkGreen);
    target.setFontItalic(true);
    const QTextCharFormat linkText = colored(Qt::darkBlue);
    const QTextCharFormat identifier = colored(Qt::darkMagenta);
    // Groups 1, 3, 4 and 6 are the brackets and parentheses. On "[text](page.md)", group 2 is
    // "text" and group 5 is "page.md".
    forEachMatch(inlineLink, text, [&](const auto &m) {
        for (int group : {1, 3, 4, 6})
            span(m, group, marker);
        span(m, 2, linkText);
        span(m, 5, target);
    });
    // The space between the two bracket pairs is optional, and group 5 is the reference identifier
    // rather than a target.
    forEachMatch(referenceLink, text, [&](const auto &m) {
        for (int group : {1, 3, 4, 6})
            span(m, group, marker);
        span(m, 2, linkText);
        span(m, 5, identifier);
    });
    // For a line such as "[id]: target rest", group 2 is the identifier, group 4 the target up to
    // the first whitespace and group 5 the rest of the line.
    forEachMatch(definition, text, [&](const auto &m) {
        span(m, 1, marker);
        span(m, 3, marker);
        span(m, 2, identifier);
        span(m, 4, target);
        span(m, 5, linkText);
    });
}
