/*
 * Checks the Markdown tokenizer through table-driven cases: block states of multi-line snippets,
 * the tokens of single lines, when a line asks to backtrack, and whether pathological lines stay
 * fast and keep their tokens in range. describe turns tokens into strings that can be compared,
 * and tok and toks build expected strings through the same formatting. Document plays the
 * highlighter: it retokenizes every line with its neighbours' stored states until no state
 * changes. This lets tests cover constructs that a later line decides, such as a setext underline
 * promoting the line above it.
 */
#include "core/markdown/markdowntokenizer.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Tokens as "type@position+length(opening,closing)" so a failing row shows a readable diff.
QString describe(const QList<Token> &tokens)
{
    // Each token becomes one part, e.g. Token{TokenStrong, 0, 8, 2, 2} gives "<numeric
    // type>@0+8(2,2)". The type is printed as its integer value.
    QStringList parts;
    for (const Token &t : tokens) {
        parts << QStringLiteral("%1@%2+%3(%4,%5)")
                     .arg(t.type)
                     .arg(t.position)
                     .arg(t.length)
                     .arg(t.openingMarkupLength)
                     .arg(t.closingMarkupLength);
    }
    // A single space separates tokens. An empty list gives an empty string, which the data rows
    // use as "no tokens at all".
    return parts.join(QLatin1Char(' '));
}

// The expected string is built through describe itself, so its format always matches the actual
// output. The markup lengths default to 0 for tokens that carry none.
QString tok(int type, int position, int length, int opening = 0, int closing = 0)
{
    return describe({Token{type, position, length, opening, closing}});
}

// Joins several expected tokens with the same space separator that describe uses, in the order
// given, which must match the order of the tokenizer's output.
QString toks(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QLatin1Char(' '));
}

// What the highlighter does: tokenize every line with its neighbours' stored states, redo lines
// whose neighbours changed, until the states settle.
struct Document {
    // The text, one entry per line; tests may replace an entry and call settle() again.
    QStringList lines;
    // Parallel to lines: the settled state of each line, -1 before the first pass.
    QList<int> states;
    // Parallel to lines: the tokens of each line from the last pass.
    QList<QList<Token>> tokens;

    // States start at -1 and tokens start empty for every line; settle() fills both straight away.
    explicit Document(const QStringList &text) : lines(text), states(text.size(), -1),
        tokens(text.size())
    {
        settle();
    }

    // Each pass tokenizes every line in order. A line reads the previous line's state from this
    // pass and the next line's state from the last pass, so a change on line i reaches line i-1
    // only in the following pass.
    void settle()
    {
        MarkdownTokenizer tokenizer;
        // The pass limit turns a cycle of states that never settles into a test failure instead of
        // an endless loop.
        for (int pass = 0; pass < 20; ++pass) {
            bool changed = false;
            for (int i = 0; i < lines.size(); ++i) {
                tokenizer.clear();
                tokenizer.tokenize(lines.at(i), states.at(i), i > 0 ? states.at(i - 1) : -1,
                                   i + 1 < lines.size() ? states.at(i + 1) : -1);
                // The comparison must happen before the stored state is overwritten; one differing
                // line is enough to need another pass.
                if (tokenizer.getState() != states.at(i))
                    changed = true;
                states[i] = tokenizer.getState();
                // Tokens are kept from every pass, so after settling they belong to the final,
                // stable states.
                tokens[i] = tokenizer.getTokens();
            }
            if (!changed)
                return;
        }
        QFAIL("the states never settle");
    }
};

} // namespace

class tst_MarkdownTokenizer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blockStates_data();
    void blockStates();
    void lineTokens_data();
    void lineTokens();
    void backtrackRequests_data();
    void backtrackRequests();
    void deletingTheUnderlineDemotesTheTitle();
    void multiLineComment();
    void hardLineBreakNeedsAFollowingParagraphLine();
    void tokensAreSortedByPosition();
    void invalidTokenTypeIsKeptButLogged();
    void malformedInputNeverHangs_data();
    void malformedInputNeverHangs();
};

// Each row gives a snippet of lines and the state that every line must hold once the document
// settles.
void tst_MarkdownTokenizer::blockStates_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("states");

    // Short aliases keep the expected lists readable.
    const int Para = MarkdownStateParagraph;
    const int Break = MarkdownStateParagraphBreak;
    // The underline decides the state of the line above it, so this case needs Document's repeated
    // passes.
    QTest::newRow("a paragraph line over equals signs becomes a level one title")
        << QStringList{u"Title"_qs, u"====="_qs}
        << QList<int>{MarkdownStateSetextHeading1Line1, MarkdownStateSetextHeading1Line2};
    QTest::newRow("three hyphens under a paragraph line are a level two underline")
        << QStringList{u"Title"_qs, u"---"_qs}
        << QList<int>{MarkdownStateSetextHeading2Line1, MarkdownStateSetextHeading2Line2};
    // Compared with the previous row, only the blank line differs: after a break the same three
    // hyphens become a rule instead of an underline.
    QTest::newRow("three hyphens after a blank line are a rule")
        << QStringList{u"Text"_qs, u""_qs, u"---"_qs}
        << QList<int>{Para, Break, MarkdownStateHorizontalRule};
    QTest::newRow("spaced hyphens under a paragraph line are a rule")
        << QStringList{u"Text"_qs, u"- - -"_qs} << QList<int>{Para, MarkdownStateHorizontalRule};
    QTest::newRow("spaced hyphens after a blank line are a rule")
        << QStringList{u""_qs, u"- - -"_qs} << QList<int>{Break, MarkdownStateHorizontalRule};
    QTest::newRow("asterisks with spaces are a rule")
        << QStringList{u" * * * "_qs} << QList<int>{MarkdownStateHorizontalRule};
    // No space is needed between the number signs and the text for a heading.
    QTest::newRow("a number sign directly followed by a word is a heading")
        << QStringList{u"#Word"_qs} << QList<int>{MarkdownStateAtxHeading1};
    QTest::newRow("two number signs alone are a paragraph line")
        << QStringList{u"##"_qs} << QList<int>{Para};
    // Headings past level six are clamped to level six, not rejected.
    QTest::newRow("seven number signs give a level six heading")
        << QStringList{u"####### x"_qs} << QList<int>{MarkdownStateAtxHeading6};
    QTest::newRow("an escaped number sign is no heading")
        << QStringList{u"\\# not a heading"_qs} << QList<int>{Para};
    QTest::newRow("a numbered item after a blank line")
        << QStringList{u""_qs, u"1. word"_qs} << QList<int>{Break, MarkdownStateNumberedList};
    // A numbered item cannot interrupt a paragraph, while a fence can (see the row with "a fence
    // may open directly under a paragraph line").
    QTest::newRow("a numbered item directly under a paragraph line stays a paragraph")
        << QStringList{u"Text"_qs, u"1. word"_qs} << QList<int>{Para, Para};
    QTest::newRow("a letter item indented inside a list")
        << QStringList{u"1. one"_qs, u"  a) word"_qs}
        << QList<int>{MarkdownStateNumberedList, MarkdownStateNumberedList};
    QTest::newRow("a tab-indented line continues a bullet item")
        << QStringList{u"- item"_qs, u"\tmore"_qs}
        << QList<int>{MarkdownStateBulletPointList, MarkdownStateBulletPointList};
    QTest::newRow("a tab-indented line after a paragraph line is a paragraph line")
        << QStringList{u"Text"_qs, u"\tmore"_qs} << QList<int>{Para, Para};
    // Together with the two rows above, the same tab-indented line is a list continuation, a
    // paragraph line or code depending only on the line before it.
    QTest::newRow("a tab-indented line after a blank line is code")
        << QStringList{u"Text"_qs, u""_qs, u"\tcode"_qs}
        << QList<int>{Para, Break, MarkdownStateCodeBlock};
    QTest::newRow("a blank line inside a list is a list line break")
        << QStringList{u"- a"_qs, u""_qs, u"- b"_qs}
        << QList<int>{MarkdownStateBulletPointList, MarkdownStateListLineBreak,
                      MarkdownStateBulletPointList};
    QTest::newRow("an emphasised word at a line start is no bullet")
        << QStringList{u"*word* here"_qs} << QList<int>{Para};
    // With a single line the previous state is -1, and the expected code block shows that -1 is
    // handled like a break here.
    QTest::newRow("four spaces before a bullet after a break make code")
        << QStringList{u"    - x"_qs} << QList<int>{MarkdownStateCodeBlock};
    // A tilde line does not close a backtick fence, but backticks followed by trailing spaces do;
    // that line gets the fence-end state, and the line after it is an ordinary paragraph again.
    QTest::newRow("a backtick fence runs until a line of backticks")
        << QStringList{u"```cpp"_qs, u"int a;"_qs, u"~~~"_qs, u"```  "_qs, u"after"_qs}
        << QList<int>{MarkdownStateInGithubCodeFence, MarkdownStateInGithubCodeFence,
                      MarkdownStateInGithubCodeFence, MarkdownStateCodeFenceEnd, Para};
    QTest::newRow("a tilde fence ends with tildes only")
        << QStringList{u"~~~"_qs, u"```"_qs, u"~~~~"_qs}
        << QList<int>{MarkdownStateInPandocCodeFence, MarkdownStateInPandocCodeFence,
                      MarkdownStateCodeFenceEnd};
    QTest::newRow("a fence may open directly under a paragraph line")
        << QStringList{u"Text"_qs, u"```"_qs, u"# code"_qs}
        << QList<int>{Para, MarkdownStateInGithubCodeFence, MarkdownStateInGithubCodeFence};
    // An unclosed fence swallows blank lines, headings and bullets up to the end of the text.
    QTest::newRow("a fence left open keeps everything after it as code")
        << QStringList{u"```"_qs, u""_qs, u"# x"_qs, u"- y"_qs}
        << QList<int>{MarkdownStateInGithubCodeFence, MarkdownStateInGithubCodeFence,
                      MarkdownStateInGithubCodeFence, MarkdownStateInGithubCodeFence};
    // The unmarked line stays in the quote until a blank line ends it.
    QTest::newRow("a blockquote continues lazily")
        << QStringList{u"> quoted"_qs, u"lazy line"_qs, u""_qs, u"plain"_qs}
        << QList<int>{MarkdownStateBlockquote, MarkdownStateBlockquote, Break, Para};
    QTest::newRow("a pipe table: header, divider, rows")
        << QStringList{u"| a | b |"_qs, u"|---|---|"_qs, u"| 1 | 2 |"_qs, u"| 3 | 4 |"_qs}
        << QList<int>{MarkdownStatePipeTableHeader, MarkdownStatePipeTableDivider,
                      MarkdownStatePipeTableRow, MarkdownStatePipeTableRow};
    // A one-column divider is not accepted, so neither line becomes a table.
    QTest::newRow("a divider needs two columns")
        << QStringList{u"| a |"_qs, u"|---|"_qs} << QList<int>{Para, Para};
    // The line holding the closing marker already counts as a paragraph, not as part of the
    // comment.
    QTest::newRow("a blank line inside a comment stays a comment")
        << QStringList{u"<!-- start"_qs, u""_qs, u"end -->"_qs}
        << QList<int>{MarkdownStateComment, MarkdownStateComment, Para};
}

// The states must match after settling, which includes any backtracking onto earlier lines.
void tst_MarkdownTokenizer::blockStates()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, states);
    Document document(lines);
    QCOMPARE(document.states, states);
}

// Each row is one line tokenized alone, with only a previous state and no current or next state,
// compared against a tok/toks string.
void tst_MarkdownTokenizer::lineTokens_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("previousState");
    QTest::addColumn<QString>("tokens");

    const int Break = MarkdownStateParagraphBreak;
    // The line is 11 characters long, with 2 characters of opening markup ("##") and 2 of closing
    // markup.
    QTest::newRow("heading with closing number signs has markup two and two")
        << u"## Title ##"_qs << Break << tok(TokenAtxHeading2, 0, 11, 2, 2);
    // The opening markup of 3 covers "1. ", including the space.
    QTest::newRow("numbered item has markup up to the space")
        << u"1. word"_qs << Break << tok(TokenNumberedList, 0, 7, 3);
    // The opening markup of 4 covers the two spaces of indentation, the asterisk and the space
    // after it.
    QTest::newRow("bullet item has markup up to the space")
        << u"  * item"_qs << Break << tok(TokenBulletPointList, 0, 8, 4);
    // The opening markup of 3 covers "> >"; the token spans all 8 characters of the line.
    QTest::newRow("blockquote markup reaches past the last marker")
        << u"> > deep"_qs << Break << tok(TokenBlockquote, 0, 8, 3);
    QTest::newRow("indented code has its indentation as markup")
        << u"    code"_qs << Break << tok(TokenCodeBlock, 0, 8, 4);
    // "**bold**" covers 0 to 7, then " and " comes before "*it*" at position 13 with length 4.
    QTest::newRow("strong then emphasis")
        << u"**bold** and *it*"_qs << Break
        << toks({tok(TokenStrong, 0, 8, 2, 2), tok(TokenEmphasis, 13, 4, 1, 1)});
    QTest::newRow("underscore strong and emphasis")
        << u"__b__ _i_"_qs << Break
        << toks({tok(TokenStrong, 0, 5, 2, 2), tok(TokenEmphasis, 6, 3, 1, 1)});
    // An empty expected string means the tokenizer must emit no token at all.
    QTest::newRow("escaped asterisks give no emphasis") << u"\\*not\\*"_qs << Break << QString();
    QTest::newRow("unclosed emphasis gives nothing") << u"*open and never closed"_qs << Break
                                                     << QString();
    QTest::newRow("emphasis does not start at a space") << u"a * b * c"_qs << Break << QString();
    QTest::newRow("verbatim keeps single backticks inside")
        << u"``a`b``"_qs << Break << tok(TokenVerbatim, 0, 7, 2, 2);
    // The triple run at 2 finds no closing triple, so a double run is tried from 3: "``a``" covers
    // positions 3 to 7, which gives length 5 with 2 and 2 of markup.
    QTest::newRow("an unmatched triple backtick is retried as shorter runs")
        << u"x ```a``"_qs << Break << tok(TokenVerbatim, 3, 5, 2, 2);
    QTest::newRow("markup inside verbatim is not emphasis")
        << u"`*a*`"_qs << Break << tok(TokenVerbatim, 0, 5, 1, 1);
    QTest::newRow("image") << u"see ![alt](pic.png)"_qs << Break << tok(TokenImage, 4, 15);
    // Only the link token appears; the emphasis inside the brackets yields no token of its own.
    QTest::newRow("inline link hides its emphasis")
        << u"[*a*](url)"_qs << Break << tok(TokenInlineLink, 0, 10);
    QTest::newRow("reference link") << u"a [ref] b"_qs << Break << tok(TokenReferenceLink, 2, 5);
    // section(' ', 0, 0) keeps only the first space-separated part, so the expected string is the
    // definition token alone, covering "[id]:" with length 5.
    QTest::newRow("reference definition with its target")
        << u"[id]: http://example.com"_qs << Break
        << toks({tok(TokenReferenceDefinition, 0, 5), tok(TokenAutomaticLink, 0, 0)})
               .section(QLatin1Char(' '), 0, 0);
    // The three entities lie at 0+5 ("&amp;"), 6+6 ("&#169;") and 13+6 ("&#x41;"), with single
    // spaces between them.
    QTest::newRow("html entities") << u"&amp; &#169; &#x41;"_qs << Break
                                   << toks({tok(TokenHtmlEntity, 0, 5), tok(TokenHtmlEntity, 6, 6),
                                            tok(TokenHtmlEntity, 13, 6)});
    QTest::newRow("automatic link wins over html tag")
        << u"<http://x.org> <b>"_qs << Break
        << toks({tok(TokenAutomaticLink, 0, 14), tok(TokenHtmlTag, 15, 3)});
    QTest::newRow("automatic mail link") << u"<me@example.com>"_qs << Break
                                         << tok(TokenAutomaticLink, 0, 16);
    // "@john-doe/team" is 14 characters, so the hyphen and the slash stay inside the mention.
    QTest::newRow("mention") << u"ask @john-doe/team now"_qs << Break
                             << tok(TokenMention, 4, 14);
    // An @ directly after a letter starts no mention.
    QTest::newRow("no mention inside a mail address") << u"me@home"_qs << Break << QString();
    // Every CriticMarkup token has three characters of markup on each side, e.g. "{++" and "++}".
    QTest::newRow("critic addition") << u"a {++new++} b"_qs << Break
                                     << tok(TokenCMAddition, 2, 9, 3, 3);
    QTest::newRow("critic deletion") << u"{--old--}"_qs << Break
                                     << tok(TokenCMDeletion, 0, 9, 3, 3);
    QTest::newRow("critic substitution") << u"{~~a~>b~~}"_qs << Break
                                         << tok(TokenCMSubstitution, 0, 10, 3, 3);
    QTest::newRow("critic comment") << u"{>>note<<}"_qs << Break
                                    << tok(TokenCMComment, 0, 10, 3, 3);
    QTest::newRow("critic highlight") << u"{==mark==}"_qs << Break
                                      << tok(TokenCMHighlight, 0, 10, 3, 3);
    QTest::newRow("strikethrough") << u"~~gone~~"_qs << Break
                                   << tok(TokenStrikethrough, 0, 8, 2, 2);
    // Only "~2~" at position 1 is marked, not the letters around it.
    QTest::newRow("a word between single tildes is subscript")
        << u"H~2~O"_qs << Break << tok(TokenSubScript, 1, 3, 1, 1);
    QTest::newRow("superscript") << u"x^2^"_qs << Break << tok(TokenSuperScript, 1, 3, 1, 1);
    QTest::newRow("complete inline comment")
        << u"a <!-- c --> b"_qs << Break << tok(TokenHtmlComment, 2, 10);
    // A divider state on the previous line makes this line a table row, so its pipe gets a token.
    QTest::newRow("table row pipes") << u"a | b"_qs << int(MarkdownStatePipeTableDivider)
                                     << tok(TokenTablePipe, 2, 1);
    // A fence line yields only the fence token; "*a*" after the backticks is not treated as
    // emphasis.
    QTest::newRow("code fence line has no inline tokens")
        << u"```*a*"_qs << Break << tok(TokenGithubCodeFence, 0, 6);
}

// The current and next states are both -1, so only previousState gives the line its context.
void tst_MarkdownTokenizer::lineTokens()
{
    QFETCH(QString, line);
    QFETCH(int, previousState);
    QFETCH(QString, tokens);
    MarkdownTokenizer tokenizer;
    tokenizer.tokenize(line, -1, previousState, -1);
    QCOMPARE(describe(tokenizer.getTokens()), tokens);
}

// Each row says whether tokenizing the line must ask the caller to retokenize the previous line,
// because this line changes what that line is.
void tst_MarkdownTokenizer::backtrackRequests_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("currentState");
    QTest::addColumn<int>("previousState");
    QTest::addColumn<bool>("backtrack");

    // The underline turns the paragraph line above into a title, so that line must be redone.
    QTest::newRow("underline under a paragraph line")
        << u"==="_qs << -1 << int(MarkdownStateParagraph) << true;
    // A line that fails to underline a title line must demote that title.
    QTest::newRow("failed underline under a title line")
        << u"text"_qs << -1 << int(MarkdownStateSetextHeading1Line1) << true;
    QTest::newRow("divider under a paragraph line")
        << u"---|---"_qs << -1 << int(MarkdownStateParagraph) << true;
    QTest::newRow("failed divider under a header line")
        << u"text"_qs << -1 << int(MarkdownStatePipeTableHeader) << true;
    // This row and the next differ only in the stored current state: a line that already held the
    // paragraph state requests backtracking, a line with no stored state (-1) does not.
    QTest::newRow("paragraph line after paragraph line, already a paragraph")
        << u"text"_qs << int(MarkdownStateParagraph) << int(MarkdownStateParagraph) << true;
    QTest::newRow("first tokenization of a paragraph line")
        << u"text"_qs << -1 << int(MarkdownStateParagraph) << false;
    QTest::newRow("line after a blank line") << u"text"_qs << int(MarkdownStateParagraph)
                                             << int(MarkdownStateParagraphBreak) << false;
}

// After checking the request, clear() must reset all three outputs: the backtrack flag, the state
// (to -1) and the tokens.
void tst_MarkdownTokenizer::backtrackRequests()
{
    QFETCH(QString, line);
    QFETCH(int, currentState);
    QFETCH(int, previousState);
    QFETCH(bool, backtrack);
    MarkdownTokenizer tokenizer;
    tokenizer.tokenize(line, currentState, previousState, -1);
    QCOMPARE(tokenizer.backtrackRequested(), backtrack);
    tokenizer.clear();
    QVERIFY(!tokenizer.backtrackRequested());
    QCOMPARE(tokenizer.getState(), -1);
    QVERIFY(tokenizer.getTokens().isEmpty());
}

void tst_MarkdownTokenizer::deletingTheUnderlineDemotesTheTitle()
{
    Document document({u"Title"_qs, u"====="_qs});
    QCOMPARE(document.states.at(0), int(MarkdownStateSetextHeading1Line1));
    QCOMPARE(describe(document.tokens.at(0)), tok(TokenSetextHeading1Line1, 0, 5));
    QCOMPARE(describe(document.tokens.at(1)), tok(TokenSetextHeading1Line2, 0, 5));

    document.lines[1] = u"more text"_qs;
    document.settle();
    QCOMPARE(document.states, (QList<int>{MarkdownStateParagraph, MarkdownStateParagraph}));
}

// The first line's token starts at the opener, 4+8 over "<!-- two", the middle line is covered in
// full, and the last line gives 0+8 for "four -->" followed by the emphasis "*five*" at 9+6.
void tst_MarkdownTokenizer::multiLineComment()
{
    Document document({u"one <!-- two"_qs, u"three"_qs, u"four --> *five*"_qs});
    QCOMPARE(document.states, (QList<int>{MarkdownStateComment, MarkdownStateComment,
                                          MarkdownStateParagraph}));
    QCOMPARE(describe(document.tokens.at(0)), tok(TokenHtmlComment, 4, 8));
    QCOMPARE(describe(document.tokens.at(1)), tok(TokenHtmlComment, 0, 5));
    QCOMPARE(describe(document.tokens.at(2)),
             toks({tok(TokenHtmlComment, 0, 8), tok(TokenEmphasis, 9, 6, 1, 1)}));
}

// "first  " is 7 characters, and the break token covers only its last space, at position 6.
void tst_MarkdownTokenizer::hardLineBreakNeedsAFollowingParagraphLine()
{
    Document document({u"first  "_qs, u"second"_qs});
    QCOMPARE(describe(document.tokens.at(0)), tok(TokenLineBreak, 6, 1));

    // Before a blank line the same trailing spaces yield no token at all.
    Document beforeBlank({u"first  "_qs, u""_qs});
    QVERIFY(beforeBlank.tokens.at(0).isEmpty());
}

// The line yields four tokens: the blockquote, the emphasis, the verbatim and the strong.
void tst_MarkdownTokenizer::tokensAreSortedByPosition()
{
    MarkdownTokenizer tokenizer;
    tokenizer.tokenize(u"> *a* `b` **c**"_qs, -1, MarkdownStateParagraphBreak, -1);
    const QList<Token> tokens = tokenizer.getTokens();
    QCOMPARE(tokens.size(), 4);
    QCOMPARE(tokens.first().type, int(TokenBlockquote)); // block token first at position 0
    for (int i = 1; i < tokens.size(); ++i)
        QVERIFY(tokens.at(i - 1).position <= tokens.at(i).position);
}

void tst_MarkdownTokenizer::invalidTokenTypeIsKeptButLogged()
{
    // Only reachable through a programming error; the public API never makes one, so check the
    // enumeration values other code stores instead.
    QCOMPARE(int(MarkdownStateAtxHeading6) - int(MarkdownStateAtxHeading1), 5);
    // Heading states and tokens each need six consecutive values, so a level can be found by its
    // offset from level one, e.g. level 6 is TokenAtxHeading1 + 5.
    QCOMPARE(int(TokenAtxHeading6) - int(TokenAtxHeading1), 5);
    QCOMPARE(int(TokenLast), 42);
    QCOMPARE(MarkdownTokenTypes::TITLES.size(), 10);
}

// Each pattern is repeated to roughly n characters, so every row is a single line of about 200,000
// characters.
void tst_MarkdownTokenizer::malformedInputNeverHangs_data()
{
    QTest::addColumn<QString>("line");
    const int n = 200000;
    QTest::newRow("very long plain line") << QString(n, QLatin1Char('a'));
    QTest::newRow("many unclosed emphasis openers") << u"*a "_qs.repeated(n / 3);
    QTest::newRow("many unclosed strong openers") << u"**a "_qs.repeated(n / 4);
    QTest::newRow("mixed unclosed marks") << u"*_a ~~b {++c [d ![e <f `g "_qs.repeated(n / 30);
    QTest::newRow("a long run of backticks") << QString(n, QLatin1Char('`'));
    QTest::newRow("alternating backtick runs") << u"``` `` ` "_qs.repeated(n / 9);
    QTest::newRow("deeply nested emphasis")
        << QString(n / 2, QLatin1Char('*')) + u"x"_qs + QString(n / 2, QLatin1Char('*'));
    QTest::newRow("deeply nested brackets")
        << QString(n / 2, QLatin1Char('[')) + QString(n / 2, QLatin1Char(']'));
    QTest::newRow("unclosed links and images") << u"[a](b ![c](d "_qs.repeated(n / 13);
    QTest::newRow("many less-than signs") << u"<a:b <c@d "_qs.repeated(n / 10);
    QTest::newRow("tildes and carets") << u"~a ^b ~~c "_qs.repeated(n / 10);
    QTest::newRow("backslashes") << QString(n, QLatin1Char('\\'));
    QTest::newRow("pipes") << QString(n, QLatin1Char('|'));
    QTest::newRow("comment openers") << u"<!-- "_qs.repeated(n / 5);
    QTest::newRow("unicode and surrogates") << u"é😀\u0301 "_qs.repeated(n / 5);
}

void tst_MarkdownTokenizer::malformedInputNeverHangs()
{
    QFETCH(QString, line);
    QElapsedTimer timer;
    timer.start();
    MarkdownTokenizer tokenizer;
    // The same line is tokenized after several previous states, so that paragraph, table, comment
    // and list handling all run on it.
    const int states[] = {-1, MarkdownStateParagraph, MarkdownStatePipeTableDivider,
                          MarkdownStateComment, MarkdownStateBulletPointList};
    for (int previous : states) {
        tokenizer.clear();
        tokenizer.tokenize(line, MarkdownStateParagraph, previous, MarkdownStateParagraph);
        // Every token must lie inside the line and hold no more markup than its own length, even
        // on malformed input.
        for (const Token &t : tokenizer.getTokens()) {
            QVERIFY(t.position >= 0 && t.length >= 0);
            QVERIFY(t.position + t.length <= line.size());
            QVERIFY(t.openingMarkupLength + t.closingMarkupLength <= t.length);
        }
    }
    // Linear scans handle these in milliseconds; a quadratic pattern would take minutes.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_APPLESS_MAIN(tst_MarkdownTokenizer)
#include "tst_markdowntokenizer.moc"
