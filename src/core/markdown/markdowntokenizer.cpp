/*
 * Turns one line of markdown into position-sorted tokens and a block state, using the states
 * passed in for the previous, current and next lines. tokenize first builds a working copy,
 * m_work, in which every escaped character is replaced by DUMMY_CHAR. It then tries the block
 * rules in a fixed order, and the first one that claims the line wins. Lines that none of them
 * claim get a block kind, a line-break check and the inline passes. Inline passes read and
 * overwrite m_work, so text consumed by an earlier pass is hidden from later ones. When a
 * neighbouring line's tokens depend on this line, requestBacktrack is called.
 */
#include "core/markdown/markdowntokenizer.h"

#include "core/markdown/inlinescanner.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTokenizer, "pellucidan.markdown.tokenizer")

namespace {

// Wraps QChar::isSpace as a plain function so it can be handed to std::all_of.
bool isSpace(QChar c)
{
    return c.isSpace();
}

// An empty line counts as blank, because all_of over an empty range is true.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), isSpace);
}

bool isOneOf(int state, std::initializer_list<int> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Includes the blank line inside a list, so a list survives one blank line.
bool isListState(int state)
{
    return isOneOf(state, {MarkdownStateListLineBreak, MarkdownStateNumberedList,
                           MarkdownStateBulletPointList});
}

// The states between which a trailing two-space line break is recognised; a blank line inside a
// list is not among them.
bool isParagraphLike(int state)
{
    return isOneOf(state, {MarkdownStateParagraph, MarkdownStateBlockquote,
                           MarkdownStateNumberedList, MarkdownStateBulletPointList});
}

// Relies on the ATX heading states being consecutive.
bool isAtxHeadingState(int state)
{
    return state >= MarkdownStateAtxHeading1 && state <= MarkdownStateAtxHeading6;
}

// Three or more `c` followed only by white space ("^===+\s*$", "^~~~+\s*$" and the like).
bool isRunThenBlank(const QString &text, QChar c)
{
    // For c = '=': "====  " is true, "==" is false, " ===" is false because the run must start the
    // line, and "=== x" is false.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == c)
        ++i;
    if (i < 3)
        return false;
    for (; i < text.size(); ++i) {
        if (!isSpace(text.at(i)))
            return false;
    }
    return true;
}

// Either a tab or four spaces counts as indentation.
bool startsWithIndent(const QString &text)
{
    return text.startsWith(QLatin1Char('\t')) || text.startsWith(QLatin1String("    "));
}

// A line of white space and three or more of one of '*', '_' or '-' and nothing else.
bool isHorizontalRule(const QString &text)
{
    // Spaces and tabs may sit between the marks, so "* * *" passes; "*-*" fails on the mixed mark,
    // and a blank line fails on count 0.
    QChar mark;
    int count = 0;
    for (QChar c : text) {
        if (isSpace(c))
            continue;
        if (c != QLatin1Char('*') && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return false;
        if (count > 0 && c != mark)
            return false;
        mark = c;
        ++count;
    }
    return count >= 3;
}

// "^ {0,3}[0-9a-z]+[.)]\s+.*$" with at most three leading spaces, or any leading white space
// inside a list.
bool isNumberedItem(const QString &text, bool anyIndent)
{
    // Worked cases: "1. x" stops at '.', which is followed by a space, so it is true; "1." has
    // nothing after the mark, so it is false. With a fourth leading space and anyIndent false,
    // that space is not a digit, so i == digits and the result is false.
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (anyIndent) {
        while (i < n && isSpace(text.at(i)))
            ++i;
    } else {
        while (i < n && i < 3 && text.at(i) == QLatin1Char(' '))
            ++i;
    }
    // digits marks where the marker characters begin.
    const qsizetype digits = i;
    while (i < n) {
        const char16_t c = text.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z')))
            break;
        ++i;
    }
    if (i == digits || i >= n)
        return false;
    if (text.at(i) != QLatin1Char('.') && text.at(i) != QLatin1Char(')'))
        return false;
    return i + 1 < n && isSpace(text.at(i + 1));
}

} // namespace

void MarkdownTokenizer::clear()
{
    m_tokens.clear();
    m_backtrack = false;
    m_state = MarkdownStateUnknown;
}

void MarkdownTokenizer::addToken(const Token &token)
{
    // An unknown type is reported but still stored.
    if (token.type == TokenUnknown) {
        qCWarning(lcTokenizer, "Token type invalid: position %d, length %d.", token.position,
                  token.length);
    }
    m_tokens.append(token);
}

void MarkdownTokenizer::addToken(int type, int position, int length, int opening, int closing)
{
    addToken(Token{type, position, length, opening, closing});
}

void MarkdownTokenizer::tokenize(const QString &text, int currentState, int previousState,
                                 int nextState)
{
    m_currentState = currentState;
    m_previousState = previousState;
    m_nextState = nextState;

    // Working copy: every character after a backslash becomes the dummy, so escaped markup
    // never matches; the length stays that of the line so positions carry over.
    m_work = text;
    // The ++i skips the replaced character, so in "\\*" the second backslash becomes the dummy and
    // the '*' stays live markup.
    for (qsizetype i = 0; i + 1 < m_work.size(); ++i) {
        if (m_work.at(i) == QLatin1Char('\\')) {
            m_work[i + 1] = DUMMY_CHAR;
            ++i;
        }
    }

    // Inside a fence every line, blank ones included, goes to the code rule, so a blank line never
    // ends a fence.
    if (previousState == MarkdownStateInGithubCodeFence
        || previousState == MarkdownStateInPandocCodeFence) {
        tokenizeCodeBlock(text);
    } else if (previousState != MarkdownStateComment && isBlank(text)) {
        tokenizeBlankLine(text);
    } else if (tokenizeSetextHeadingLine2(text) || tokenizeCodeBlock(text)
               || tokenizeMultilineComment(text) || tokenizeHorizontalRule(text)
               || tokenizeTableDivider(text)) {
        // Block-level lines without inline markup.
    } else {
        // A predicted setext title beats an ATX heading: "# x" above "===" becomes a setext title.
        if (!(tokenizeSetextHeadingLine1(text) || tokenizeAtxHeading(text)
              || tokenizeBlockquote(text) || tokenizeNumberedList(text)
              || tokenizeBulletPointList(text))) {
            tokenizeParagraph(text);
        }
        tokenizeLineBreak(text);
        tokenizeInline(text);
    }

    // A title line is only a title while this line is its underline: otherwise redo it.
    if ((previousState == MarkdownStateSetextHeading1Line1
         && m_state != MarkdownStateSetextHeading1Line2)
        || (previousState == MarkdownStateSetextHeading2Line1
            && m_state != MarkdownStateSetextHeading2Line2)) {
        requestBacktrack();
    }

    // Stable sort keeps insertion order among tokens at one position, so a block token at 0 stays
    // ahead of an inline token at 0.
    std::stable_sort(m_tokens.begin(), m_tokens.end(),
                     [](const Token &a, const Token &b) { return a.position < b.position; });
}

void MarkdownTokenizer::tokenizeBlankLine(const QString &text)
{
    // Keeping a list state over the blank line lets an indented line after it continue the item.
    if (isListState(m_previousState)) {
        setState(MarkdownStateListLineBreak);
    } else if (m_previousState == MarkdownStateCodeBlock
               && (text.startsWith(QLatin1Char('\t')) || text.endsWith(QLatin1String("    ")))) {
        // Inside an indented code block such a line may still be code: leave it undecided.
        setState(MarkdownStateUnknown);
    } else {
        setState(MarkdownStateParagraphBreak);
    }
}

bool MarkdownTokenizer::tokenizeSetextHeadingLine2(const QString &text)
{
    // Worked case after a paragraph: "---" becomes an underline rather than a rule, because this
    // rule runs before tokenizeHorizontalRule. "- - -" is still a rule, since isRunThenBlank needs
    // an unbroken run.
    const int length = int(text.size());
    switch (m_previousState) {
    // The previous line was made a title only because this line was predicted to be its underline;
    // if it is not, that line must be redone.
    case MarkdownStateSetextHeading1Line1:
        if (!isRunThenBlank(text, QLatin1Char('='))) {
            requestBacktrack();
            return false;
        }
        setState(MarkdownStateSetextHeading1Line2);
        addToken(TokenSetextHeading1Line2, 0, length);
        return true;
    case MarkdownStateSetextHeading2Line1:
        if (!isRunThenBlank(text, QLatin1Char('-'))) {
            requestBacktrack();
            return false;
        }
        setState(MarkdownStateSetextHeading2Line2);
        addToken(TokenSetextHeading2Line2, 0, length);
        return true;
    case MarkdownStateParagraph:
        // After a paragraph an underline turns the previous line into a title. The backtrack lets
        // it be retokenized with this line's new state as its next state, where
        // tokenizeSetextHeadingLine1 then claims it.
        if (isRunThenBlank(text, QLatin1Char('='))) {
            requestBacktrack();
            setState(MarkdownStateSetextHeading1Line2);
            addToken(TokenSetextHeading1Line2, 0, length);
            return true;
        }
        if (isRunThenBlank(text, QLatin1Char('-'))) {
            requestBacktrack();
            setState(MarkdownStateSetextHeading2Line2);
            addToken(TokenSetextHeading2Line2, 0, length);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool MarkdownTokenizer::tokenizeSetextHeadingLine1(const QString &text)
{
    const int length = int(text.size());
    // Decided only by the next line's state, whatever this line holds.
    if (m_nextState == MarkdownStateSetextHeading1Line2) {
        setState(MarkdownStateSetextHeading1Line1);
        addToken(TokenSetextHeading1Line1, 0, length);
        return true;
    }
    if (m_nextState == MarkdownStateSetextHeading2Line2) {
        setState(MarkdownStateSetextHeading2Line1);
        addToken(TokenSetextHeading2Line1, 0, length);
        return true;
    }
    return false;
}

bool MarkdownTokenizer::tokenizeCodeBlock(const QString &text)
{
    const int length = int(text.size());
    if (m_previousState == MarkdownStateInGithubCodeFence
        || m_previousState == MarkdownStateInPandocCodeFence) {
        // Stays in the fence unless this line closes it. Closing needs three or more of the
        // fence's own mark followed only by white space, so "```js" inside a fence is code.
        setState(m_previousState);
        const QChar fence = m_previousState == MarkdownStateInGithubCodeFence
                                ? QLatin1Char('`')
                                : QLatin1Char('~');
        if (isRunThenBlank(text, fence)) {
            addToken(TokenCodeFenceEnd, 0, length);
            setState(MarkdownStateCodeFenceEnd);
        } else {
            addToken(TokenCodeBlock, 0, length);
        }
        return true;
    }

    // Indented code starts only after code, a paragraph break or an unknown state, so an indented
    // line after a paragraph continues that paragraph. The indent length becomes the opening
    // markup: "    x" gives 4.
    if (isOneOf(m_previousState, {MarkdownStateCodeBlock, MarkdownStateParagraphBreak,
                                  MarkdownStateUnknown})
        && startsWithIndent(text)) {
        int indent = 0;
        while (indent < length && (text.at(indent) == QLatin1Char(' ')
                                   || text.at(indent) == QLatin1Char('\t')))
            ++indent;
        addToken(TokenCodeBlock, 0, length, indent, 0);
        setState(MarkdownStateCodeBlock);
        return true;
    }

    // Fence openers must start at column 0 and may carry text after the marks, such as
    // "```python". They may directly follow a paragraph.
    if (isOneOf(m_previousState, {MarkdownStateParagraphBreak, MarkdownStateParagraph,
                                  MarkdownStateUnknown, MarkdownStateListLineBreak})) {
        if (text.startsWith(QLatin1String("```"))) {
            addToken(TokenGithubCodeFence, 0, length);
            setState(MarkdownStateInGithubCodeFence);
            return true;
        }
        if (text.startsWith(QLatin1String("~~~"))) {
            addToken(TokenPandocCodeFence, 0, length);
            setState(MarkdownStateInPandocCodeFence);
            return true;
        }
    }
    return false;
}

bool MarkdownTokenizer::tokenizeMultilineComment(const QString &text)
{
    if (m_previousState != MarkdownStateComment)
        return false;
    // Worked case: "a --> b" gives end 2 and a comment token of length 5. The state is left for
    // later rules, and tokenizeHtmlComments consumes the same span.
    const qsizetype end = text.indexOf(QLatin1String("-->"));
    if (end >= 0) {
        // The comment closes here; the rest of the line is decided by the following rules.
        addToken(TokenHtmlComment, 0, int(end + 3));
        return false;
    }
    addToken(TokenHtmlComment, 0, int(text.size()));
    setState(MarkdownStateComment);
    return true;
}

bool MarkdownTokenizer::tokenizeHorizontalRule(const QString &text)
{
    if (!isHorizontalRule(text))
        return false;
    addToken(TokenHorizontalRule, 0, int(text.size()));
    setState(MarkdownStateHorizontalRule);
    return true;
}

bool MarkdownTokenizer::tokenizeTableDivider(const QString &text)
{
    // The header line was made a header only because this line was predicted as the divider; when
    // it is not, that line must be redone.
    if (m_previousState != MarkdownStatePipeTableHeader
        && m_previousState != MarkdownStateParagraph)
        return false;
    const bool divider = inlinescanner::isTableDivider(text);
    if (m_previousState == MarkdownStatePipeTableHeader) {
        if (!divider) {
            requestBacktrack();
            return false;
        }
    } else {
        // A divider under a paragraph requests a backtrack so the paragraph line is retokenized,
        // now seeing a divider as its next state and becoming the header.
        if (!divider)
            return false;
        requestBacktrack();
    }
    setState(MarkdownStatePipeTableDivider);
    addToken(TokenTableDivider, 0, int(text.size()));
    return true;
}

bool MarkdownTokenizer::tokenizeAtxHeading(const QString &text)
{
    // Reads m_work, so an escaped closing mark is not counted: in "# x \#" the final '#' is the
    // dummy and closing stays 0.
    const int length = int(m_work.size());
    int level = 0;
    // At most MAX_MARKDOWN_HEADING_LEVEL leading number signs are counted. No space is required
    // after them, so "#x" is a heading. A lone "#" fails because level reaches the length.
    while (level < length && level < MAX_MARKDOWN_HEADING_LEVEL
           && m_work.at(level) == QLatin1Char('#'))
        ++level;
    if (level == 0 || level >= length)
        return false;
    // A line made only of number signs is no heading, however many there are.
    bool onlyHashes = true;
    for (int i = level; i < length && onlyHashes; ++i)
        onlyHashes = m_work.at(i) == QLatin1Char('#');
    if (onlyHashes)
        return false;
    int closing = 0;
    // The closing run stops at level so it never overlaps the opening: "## Title ##" gives level
    // 2, closing 2 and TokenAtxHeading2.
    while (length - 1 - closing >= level && m_work.at(length - 1 - closing) == QLatin1Char('#'))
        ++closing;
    addToken(TokenAtxHeading1 + level - 1, 0, int(text.size()), level, closing);
    setState(MarkdownStateAtxHeading1 + level - 1);
    return true;
}

bool MarkdownTokenizer::tokenizeBlockquote(const QString &text)
{
    // After a blockquote, every line that reaches this rule continues it, even without '>', and
    // then gets opening 0.
    bool matches = m_previousState == MarkdownStateBlockquote;
    if (!matches) {
        int i = 0;
        while (i < text.size() && i < 3 && text.at(i) == QLatin1Char(' '))
            ++i;
        matches = i < text.size() && text.at(i) == QLatin1Char('>');
    }
    if (!matches)
        return false;
    int opening = 0;
    // Opening runs through the last '>' of the leading '>' and space run: "> > x" gives 3 and ">
    // x" gives 1.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('>'))
            opening = i + 1;
        else if (c != QLatin1Char(' '))
            break;
    }
    addToken(TokenBlockquote, 0, int(text.size()), opening, 0);
    setState(MarkdownStateBlockquote);
    return true;
}

bool MarkdownTokenizer::tokenizeNumberedList(const QString &text)
{
    // After a paragraph, "1. x" is no list item, because Paragraph is in neither set.
    const bool afterBreak = isOneOf(m_previousState,
                                    {MarkdownStateParagraphBreak, MarkdownStateUnknown,
                                     MarkdownStateCodeBlock, MarkdownStateCodeFenceEnd});
    const bool inList = isListState(m_previousState);
    if (!((afterBreak && isNumberedItem(text, false)) || (inList && isNumberedItem(text, true))))
        return false;
    // isNumberedItem allows only white space and [0-9a-z] before the marker, so the first '.' or
    // ')' is the marker. "12. x" gives markerEnd 2 and opening 4, which covers "12. "; any indent
    // is part of the opening.
    const qsizetype period = text.indexOf(QLatin1Char('.'));
    const qsizetype parenthesis = text.indexOf(QLatin1Char(')'));
    qsizetype markerEnd = period;
    if (markerEnd < 0 || (parenthesis >= 0 && parenthesis < markerEnd))
        markerEnd = parenthesis;
    if (markerEnd <= 0)
        return false;
    addToken(TokenNumberedList, 0, int(text.size()), int(markerEnd + 2), 0);
    setState(MarkdownStateNumberedList);
    return true;
}

bool MarkdownTokenizer::tokenizeBulletPointList(const QString &text)
{
    if (!isOneOf(m_previousState,
                 {MarkdownStateUnknown, MarkdownStateParagraphBreak, MarkdownStateListLineBreak,
                  MarkdownStateNumberedList, MarkdownStateBulletPointList,
                  MarkdownStateCodeBlock, MarkdownStateCodeFenceEnd}))
        return false;
    const bool inList = isListState(m_previousState);
    int spaces = 0;
    int bullet = -1;
    bool found = false;
    // A bullet must be followed by a space or tab, so "-x" and a lone "-" fail, and "- " succeeds.
    // A fourth leading space outside a list means indented code. A leading tab after a break or
    // unknown state also disqualifies the line.
    for (int i = 0; i < text.size() && !found; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ')) {
            if (bullet >= 0) {
                found = true;
            } else if (++spaces == 4 && !inList) {
                return false;
            }
        } else if (c == QLatin1Char('\t')) {
            if (bullet >= 0)
                found = true;
            else if (m_previousState == MarkdownStateParagraphBreak
                     || m_previousState == MarkdownStateUnknown)
                return false;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*')) {
            bullet = i;
        } else {
            return false;
        }
    }
    if (!found)
        return false;
    // Opening is the bullet plus one separator: "- x" gives 2 and "  * x" gives 4.
    addToken(TokenBulletPointList, 0, int(text.size()), bullet + 2, 0);
    setState(MarkdownStateBulletPointList);
    return true;
}

void MarkdownTokenizer::tokenizeParagraph(const QString &text)
{
    // Keeps the exact list state, including the blank-line state, so an indented paragraph can
    // continue a list item.
    if (isListState(m_previousState) && startsWithIndent(text))
        setState(m_previousState); // an indented line continues the list item
    else
        setState(MarkdownStateParagraph);
}

void MarkdownTokenizer::tokenizeLineBreak(const QString &text)
{
    // Tests the state passed in for this line, not the one just set by the block rules.
    if (!isParagraphLike(m_currentState))
        return;
    // The previous line's break mark depends on this line being paragraph-like.
    if (isParagraphLike(m_previousState))
        requestBacktrack();
    const qsizetype n = text.size();
    // Worked case: "text  " has n = 6, so the break token covers the single character at 5. It is
    // added only when the next line is paragraph-like too.
    if (isParagraphLike(m_nextState) && n >= 2 && isSpace(text.at(n - 1))
        && isSpace(text.at(n - 2))) {
        addToken(TokenLineBreak, int(n - 1), 1);
    }
}

void MarkdownTokenizer::consume(int from, int to)
{
    // Clamped to the working copy, whose length equals the line's, so positions stay aligned.
    for (int i = std::max(0, from); i < to && i < m_work.size(); ++i)
        m_work[i] = DUMMY_CHAR;
}

// Hides only the marks and leaves the content visible for later passes. Position 4, length 9,
// opening 2 and closing 2 consume 4..6 and 11..13.
void MarkdownTokenizer::consumeMarkup(int position, int length, int opening, int closing)
{
    consume(position, position + opening);
    consume(position + length - closing, position + length);
}

void MarkdownTokenizer::tokenizeInline(const QString &text)
{
    // Code spans are found before HTML comments, tables and patterns, so markup inside them is
    // never tokenized.
    tokenizeReferenceDefinition(text);
    tokenizeVerbatim();
    tokenizeHtmlComments();
    tokenizeTableHeaderRow();
    tokenizeTableRow();
    tokenizePatterns();
}

void MarkdownTokenizer::tokenizeReferenceDefinition(const QString &text)
{
    // "[label]: target": the label must be followed directly by a colon; what follows the colon
    // (usually the target) may be anything.
    int i = 0;
    // Needs '[' as the first non-space character and "]:" searched from two past it. "[]:"
    // therefore fails, since its "]:" lies before the search start.
    while (i < text.size() && isSpace(text.at(i)))
        ++i;
    if (i >= text.size() || text.at(i) != QLatin1Char('['))
        return;
    if (text.indexOf(QLatin1String("]:"), i + 2) < 0)
        return;
    // The token runs from the line start through the first unescaped colon.
    const qsizetype colon = m_work.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    addToken(TokenReferenceDefinition, 0, int(colon + 1));
    // Hiding the first '[' keeps the link passes from starting a link at the label.
    const qsizetype bracket = m_work.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        m_work[bracket] = DUMMY_CHAR;
}

void MarkdownTokenizer::tokenizeVerbatim()
{
    for (const inlinescanner::Match &m : inlinescanner::findVerbatim(m_work)) {
        addToken(TokenVerbatim, m.position, m.length, m.opening, m.closing);
        consume(m.position, m.position + m.length);
    }
}

void MarkdownTokenizer::tokenizeHtmlComments()
{
    qsizetype from = 0;
    // The comment that closes here was already tokenized by tokenizeMultilineComment; consuming it
    // hides its text from the patterns.
    if (m_previousState == MarkdownStateComment) {
        const qsizetype end = m_work.indexOf(QLatin1String("-->"));
        if (end >= 0) {
            consume(0, int(end + 3));
            from = end + 3;
        }
    }
    while (from < m_work.size()) {
        // Searching for "-->" from start + 4 keeps "<!-->" from closing on its own dashes. In "a
        // <!-- b --> c", start is 2 and end is 9, giving length 10.
        const qsizetype start = m_work.indexOf(QLatin1String("<!--"), from);
        if (start < 0)
            break;
        const qsizetype end = m_work.indexOf(QLatin1String("-->"), start + 4);
        if (end < 0) {
            addToken(TokenHtmlComment, int(start), int(m_work.size() - start));
            consume(int(start), int(m_work.size()));
            // An unclosed comment overrides the block state so that the next line continues it.
            setState(MarkdownStateComment);
            break;
        }
        addToken(TokenHtmlComment, int(start), int(end + 3 - start));
        consume(int(start), int(end + 3));
        from = end + 3;
    }
}

void MarkdownTokenizer::tokenizeTableHeaderRow()
{
    // A header needs a block boundary above it, a paragraph-like or unknown state for this line,
    // and a divider predicted below.
    const bool previousAllows =
        isOneOf(m_previousState,
                {MarkdownStateParagraphBreak, MarkdownStateListLineBreak,
                 MarkdownStateSetextHeading1Line2, MarkdownStateSetextHeading2Line2,
                 MarkdownStateHorizontalRule, MarkdownStateCodeFenceEnd, MarkdownStateUnknown})
        || isAtxHeadingState(m_previousState);
    if (!previousAllows
        || (m_state != MarkdownStateParagraph && m_state != MarkdownStateUnknown)
        || m_nextState != MarkdownStatePipeTableDivider)
        return;
    setState(MarkdownStatePipeTableHeader);
    int cellStart = 0;
    // Each pipe is replaced by a space in m_work so no later pattern sees it. "a|b" gives a pipe
    // at 1 and cells 0..1 and 2..3. "|a|" gives a single cell 1..2. A line without pipes gets the
    // header state but no header cells.
    for (int i = 0; i < m_work.size(); ++i) {
        if (m_work.at(i) != QLatin1Char('|'))
            continue;
        addToken(TokenTablePipe, i, 1);
        m_work[i] = QLatin1Char(' ');
        if (i > cellStart)
            addToken(TokenTableHeader, cellStart, i - cellStart);
        cellStart = i + 1;
    }
    if (cellStart > 0 && cellStart < m_work.size())
        addToken(TokenTableHeader, cellStart, int(m_work.size()) - cellStart);
}

void MarkdownTokenizer::tokenizeTableRow()
{
    // Every non-blank line after a divider or row becomes a row, pipes or not; only a blank line,
    // handled before the inline passes, ends the table.
    if (m_previousState != MarkdownStatePipeTableDivider
        && m_previousState != MarkdownStatePipeTableRow)
        return;
    setState(MarkdownStatePipeTableRow);
    for (int i = 0; i < m_work.size(); ++i) {
        if (m_work.at(i) == QLatin1Char('|')) {
            addToken(TokenTablePipe, i, 1);
            m_work[i] = QLatin1Char(' ');
        }
    }
}

void MarkdownTokenizer::tokenizePatterns()
{
    using namespace inlinescanner;
    // The order settles precedence: what an earlier pattern consumes, a later one cannot see.
    struct Pass {
        int type;
        QList<Match> (*find)(const QString &);
        Consume consume;
    };
    // Images precede inline links, so "![a](b)" is consumed before the link pass could see
    // "[a](b)". Strong precedes emphasis, so "**" is not read as two emphasis marks.
    static const Pass passes[] = {
        {TokenImage, findImages, Consume::Whole},
        {TokenInlineLink, findInlineLinks, Consume::Whole},
        {TokenReferenceLink, findReferenceLinks, Consume::Whole},
        {TokenHtmlEntity, findHtmlEntities, Consume::Nothing},
        {TokenAutomaticLink, findAutomaticLinks, Consume::Whole},
        {TokenStrong, findStrong, Consume::Markup},
        {TokenEmphasis, findEmphasis, Consume::Markup},
        {TokenMention, findMentions, Consume::Whole},
        {TokenCMAddition, findCMAdditions, Consume::Markup},
        {TokenCMDeletion, findCMDeletions, Consume::Markup},
        {TokenCMSubstitution, findCMSubstitutions, Consume::Markup},
        {TokenCMComment, findCMComments, Consume::Markup},
        {TokenCMHighlight, findCMHighlights, Consume::Markup},
        {TokenStrikethrough, findStrikethrough, Consume::Markup},
        {TokenHtmlTag, findHtmlTags, Consume::Nothing},
        {TokenSubScript, findSubScripts, Consume::Markup},
        {TokenSuperScript, findSuperScripts, Consume::Markup},
    };
    for (const Pass &pass : passes) {
        // Each pass scans m_work as earlier passes left it.
        for (const Match &m : pass.find(m_work)) {
            addToken(pass.type, m.position, m.length, m.opening, m.closing);
            if (pass.consume == Consume::Whole)
                consume(m.position, m.position + m.length);
            else if (pass.consume == Consume::Markup)
                consumeMarkup(m.position, m.length, m.opening, m.closing);
        }
    }
}
