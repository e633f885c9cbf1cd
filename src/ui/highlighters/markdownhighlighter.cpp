/*
 * Colours Markdown on top of BasicHighlighter, whose highlightBlock calls doHighlightBlock between
 * applying the paragraph format and underlining references and spelling. For each block,
 * doHighlightBlock first dims text outside the focus chosen in the settings (sentence, line or
 * paragraph). It then tokenizes the block using its stored state, the previous block's state and
 * the next block's state, and stores the new state. Each token is painted from m_theme, a
 * TokenTheme that defaultTheme rebuilds whenever colours change and setupHeadingFontSize then
 * sizes. When the tokenizer asks to backtrack, a queued signal re-highlights the previous block
 * after the current pass.
 */
#include "ui/highlighters/markdownhighlighter.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/highlighters/highlightereditor.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <QJsonValue>
#include <QLoggingCategory>
#include <QTextDocument>
#include <QTextLayout>

Q_LOGGING_CATEGORY(lcMarkdownHighlighter, "pellucidan.highlighters.markdownhighlighter")

namespace {

// Font family used for every monospace run: tables, indentation and any style marked monospace.
const QString kMonospace = QStringLiteral("Monospace");

// In these states the whole block is set in monospace, so the columns of a pipe table line up.
bool isPipeTableState(int state)
{
    return state == MarkdownStatePipeTableHeader || state == MarkdownStatePipeTableDivider
        || state == MarkdownStatePipeTableRow;
}

// Used only by the sentence focus mode; a sentence ends with one of these characters and includes
// it.
bool endsSentence(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

} // namespace

MarkdownHighlighter::MarkdownHighlighter(HighlighterEditor *editor, QObject *parent)
    : BasicHighlighter(editor, parent)
{
    // The theme is built from the colours BasicHighlighter's constructor took from the style;
    // colours from the settings arrive only with updateColorScheme.
    m_theme = defaultTheme();
    setupHeadingFontSize(true);
    // Queued: the previous block is never re-highlighted from inside the current one.
    connect(this, &MarkdownHighlighter::highlightBlockAtPosition, this,
            &MarkdownHighlighter::rehighlightBlockAtPosition, Qt::QueuedConnection);
}

void MarkdownHighlighter::updateColorScheme(bool rehighlightNow)
{
    // The base call is told not to re-highlight, so the text is highlighted once, below. It must
    // run first because defaultTheme reads the link, text and background colours that it computes.
    BasicHighlighter::updateColorScheme(false);
    m_theme = defaultTheme();
    // defaultTheme gives no heading a size, and it resets the setext underline styles, so the
    // sizes must be set again after every rebuild.
    setupHeadingFontSize(true);
    if (rehighlightNow)
        rehighlightWhole();
}

TokenTheme MarkdownHighlighter::defaultTheme() const
{
    // In theme mode, B becomes the page's Background/Color rather than the blended panel colour,
    // so every fade below mixes toward the page colour.
    QColor B = backgroundColor();
    QColor T = defaultTextColor();
    QColor title(style::highlightedTextDark());
    if (editor()->themeMode()) {
        const QVariantMap theme = editor()->themeData();
        T = QColor(theme.value(QStringLiteral("Text/Color")).toString());
        B = QColor(theme.value(QStringLiteral("Background/Color")).toString());
        title = T;
    }
    const QColor link = linkColor();
    const QColor light = mixColors(T, B, 0.75);
    const QColor markup = mixColors(T, B, 0.5);
    const QColor veryLight = mixColors(T, B, 0.25);
    const QColor listColor = appearance::readableOn(mixColors(QColor(style::highlight()), B, 0.4), B);
    const QColor titleMarkup = mixColors(title, B, 0.3);

    TokenTheme theme;
    theme.markup = markup;
    auto &s = theme.styles;

    for (MarkdownTokenType type : MarkdownTokenTypes::TITLES) {
        s[type].formatMarkup = true;
        s[type].bold = true;
        s[type].markupColor = titleMarkup;
    }
    s[TokenAtxHeading1].color = title;
    // Index level - 2 picks the fade: level 2 takes 0.9 and level 6 takes 0.5. For example, level
    // 4 uses fades[2] = 0.7 on token TokenAtxHeading1 + 3.
    const double fades[] = {0.9, 0.8, 0.7, 0.6, 0.5};
    for (int level = 2; level <= 6; ++level)
        s[TokenAtxHeading1 + level - 1].color = appearance::readableOn(mixColors(title, B, fades[level - 2]), B);
    s[TokenSetextHeading1Line1].color = title;
    s[TokenSetextHeading1Line1].monospace = true;
    s[TokenSetextHeading2Line1].color = mixColors(title, B, 0.9);
    s[TokenSetextHeading2Line1].monospace = true;
    // Resetting the style drops whatever the title loop set for these underline lines, leaving
    // only colour and monospace.
    for (int type : {TokenSetextHeading1Line2, TokenSetextHeading2Line2}) {
        s[type] = TokenStyle();
        s[type].color = titleMarkup;
        s[type].monospace = true;
    }

    s[TokenEmphasis].italic = true;
    s[TokenStrong].bold = true;
    s[TokenStrikethrough].strike = true;
    TokenStyle &verbatim = s[TokenVerbatim];
    verbatim.monospace = true;
    verbatim.background = veryLight;
    verbatim.formatMarkup = true;
    verbatim.markupColor = markup;
    verbatim.deltaSize = -1;
    s[TokenSuperScript].superScript = true;
    s[TokenSuperScript].formatMarkup = true;
    s[TokenSubScript].subScript = true;
    s[TokenSubScript].formatMarkup = true;
    s[TokenHtmlTag].color = appearance::readableOn(QColor(style::linkVisited()), B);
    s[TokenHtmlEntity].color = appearance::readableOn(QColor(style::linkVisited()), B);
    for (int type : {TokenAutomaticLink, TokenInlineLink, TokenReferenceLink,
                     TokenReferenceDefinition})
        s[type].color = link;
    s[TokenImage].color = appearance::readableOn(QColor(style::highlightedTextDark()), B);
    s[TokenHtmlComment].color = markup;
    for (int type : {TokenNumberedList, TokenBulletPointList}) {
        s[type].markupColor = listColor;
        s[type].markupBold = true;
        s[type].markupMonospace = true;
    }
    TokenStyle &rule = s[TokenHorizontalRule];
    rule.overline = true;
    rule.underline = true;
    rule.monospace = true;
    rule.color = markup;
    s[TokenLineBreak].background = markup;
    TokenStyle &quote = s[TokenBlockquote];
    quote.color = light;
    quote.markupColor = veryLight;
    quote.markupBackground = veryLight;
    TokenStyle &code = s[TokenCodeBlock];
    code.color = light;
    code.markupBackground = veryLight;
    code.formatMarkup = true;
    code.monospace = true;
    code.deltaSize = -1;
    for (int type : {TokenGithubCodeFence, TokenPandocCodeFence, TokenCodeFenceEnd})
        s[type].color = markup;
    s[TokenTableHeader].color = light;
    s[TokenTableHeader].monospace = true;
    for (int type : {TokenTableDivider, TokenTablePipe}) {
        s[type].color = markup;
        s[type].monospace = true;
    }

    // Critic markup: the change in its colour, its braces in a paler one.
    const auto critic = [&](int type, const char *name) -> TokenStyle & {
        const QColor color = appearance::readableOn(QColor::fromString(QLatin1String(name)), B);
        s[type].color = color;
        s[type].markupColor = mixColors(color, B, 0.4);
        s[type].markupMonospace = true;
        return s[type];
    };
    critic(TokenCMAddition, "#00bb00");
    critic(TokenCMDeletion, "#dd0000").strike = true;
    critic(TokenCMSubstitution, "#ff8600");
    critic(TokenCMComment, "#0000bb");
    TokenStyle &highlight = critic(TokenCMHighlight, "#aa53a9");
    highlight.background = mixColors(QColor(QStringLiteral("#aa53a9")), B, 0.1);
    highlight.markupBackground = highlight.background;
    highlight.markupColor = mixColors(QColor(QStringLiteral("#aa53a9")), B, 0.5);
    return theme;
}

void MarkdownHighlighter::setupHeadingFontSize(bool useLargeHeadings)
{
    auto &s = m_theme.styles;
    // Sizes are added to the editor's default font size: level 1 gets +7 and level 6 gets 0.
    // formatsFromTheme ignores 0, so a level 6 heading keeps the plain size.
    const int atx[] = {7, 5, 3, 2, 1, 0};
    for (int level = 0; level < 6; ++level) {
        if (useLargeHeadings)
            s[TokenAtxHeading1 + level].deltaSize = atx[level];
        else
            s[TokenAtxHeading1 + level].deltaSize.reset();
    }
    // Both lines of a setext heading share one size, +7 for level 1 and +5 for level 2, so they
    // match the ATX headings of the same level.
    for (int type : {TokenSetextHeading1Line1, TokenSetextHeading1Line2})
        s[type].deltaSize = useLargeHeadings ? std::optional<int>(7) : std::nullopt;
    for (int type : {TokenSetextHeading2Line1, TokenSetextHeading2Line2})
        s[type].deltaSize = useLargeHeadings ? std::optional<int>(5) : std::nullopt;
}

MarkdownHighlighter::Focus MarkdownHighlighter::unfocusConditions() const
{
    Focus focus;
    if (editor()->refusesFocusMode())
        return focus;
    const QJsonValue setting =
        settings().subValue(QStringLiteral("textEditor"), QStringLiteral("focusMode"));
    // A non-string setting or any unknown mode leaves focus inactive, so nothing is dimmed.
    const QString mode = setting.isString() ? setting.toString() : QString();
    if (mode != QLatin1String("sentence") && mode != QLatin1String("line")
        && mode != QLatin1String("paragraph"))
        return focus;
    focus.active = true;

    const int cursor = cursorPositionInCurrentBlock();
    // The cursor is in another block, so this whole block is dimmed.
    if (cursor < 0) {
        focus.blockOut = true;
        return focus;
    }
    const QTextBlock block = currentBlock();
    const QString text = block.text();
    // Paragraph mode keeps this end; the other modes narrow the range below.
    focus.end = int(text.size());
    if (mode == QLatin1String("paragraph"))
        return focus;

    if (mode == QLatin1String("line")) {
        const QTextLayout *layout = block.layout();
        // Without a laid-out line for the cursor, the focus stays the whole block.
        if (layout && layout->lineCount() > 0) {
            const QTextLine line = layout->lineForTextPosition(cursor);
            if (line.isValid()) {
                focus.start = line.textStart();
                focus.end = line.textStart() + line.textLength();
            }
        }
        return focus;
    }

    // Sentences end at and include ".", "!" or "?"; after the last one, the unfinished
    // sentence up to the block's end is the focus.
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!endsSentence(text.at(i)))
            continue;
        // Example: in "Hi. Yes!" with the cursor at 2, the '.' at 2 gives the focus 0..3. A cursor
        // at 3, just after the '.', also stays in the first sentence because the test is <= i + 1.
        // With the cursor at 5, start becomes 3 and the '!' at 7 gives 3..8.
        if (cursor >= start && cursor <= i + 1) {
            focus.start = start;
            focus.end = i + 1;
            return focus;
        }
        start = i + 1;
    }
    // Example: in "Hi. Yes" with the cursor at 5, the loop ends with start at 3, and the focus
    // runs from 3 to the block's end at 7.
    focus.start = start;
    return focus;
}

QTextCharFormat MarkdownHighlighter::transparentFormat(const QTextCharFormat &format,
                                                       int alpha) const
{
    QTextCharFormat dimmed = format;
    // A format without its own foreground is dimmed from the default text colour. The background
    // is dimmed only when the format sets one.
    QColor text = format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                   : defaultTextColor();
    text.setAlpha(alpha);
    dimmed.setForeground(text);
    if (format.hasProperty(QTextFormat::BackgroundBrush)) {
        QColor background = format.background().color();
        background.setAlpha(alpha);
        dimmed.setBackground(background);
    }
    return dimmed;
}

void MarkdownHighlighter::doHighlightBlock(const QString &text)
{
    const int storedState = currentBlockState();
    const int length = int(text.size());

    m_focus = unfocusConditions();
    // Dims only when the focus leaves part of the block out. A focus covering the whole block
    // changes nothing, and a zero-length setFormat at either end does nothing.
    if (m_focus.active && (m_focus.blockOut || m_focus.start > 0 || m_focus.end < length)) {
        QTextCharFormat dim = format(0);
        QColor color = defaultTextColor();
        color.setAlpha(75);
        dim.setForeground(color);
        if (m_focus.blockOut) {
            setFormat(0, length, dim);
        } else {
            setFormat(0, m_focus.start, dim);
            setFormat(m_focus.end, length - m_focus.end, dim);
        }
    }

    const QTextBlock next = currentBlock().next();
    m_tokenizer.clear();
    // The next block's state is -1 when there is no next block.
    m_tokenizer.tokenize(text, storedState, previousBlockState(),
                         next.isValid() ? next.userState() : -1);
    // QSyntaxHighlighter goes on to the next block when this stored state changes, which is how
    // multi-line constructs spread downwards.
    setCurrentBlockState(m_tokenizer.getState());

    // Applied before the tokens, because each token's format starts from format() at its position
    // and so keeps this font.
    if (isPipeTableState(m_tokenizer.getState())) {
        QTextCharFormat table;
        table.setFontFamilies({kMonospace});
        setFormat(0, length, table);
    }

    // Indentation keeps its width in proportional fonts.
    for (int i = 0; i < length && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'));
         ++i) {
        QTextCharFormat indent = format(i);
        indent.setFontFamilies({kMonospace});
        setFormat(i, 1, indent);
    }

    for (const Token &token : m_tokenizer.getTokens()) {
        // Out-of-range types would index past the theme's styles, so they are logged and skipped.
        if (token.type < 0 || token.type >= TokenLast) {
            qCWarning(lcMarkdownHighlighter) << "Highlighter found unknown token type in text block.";
            continue;
        }
        applyFormattingForToken(token, text);
    }

    if (m_tokenizer.backtrackRequested()) {
        const QTextBlock previous = currentBlock().previous();
        // The previous block is redone only when it can look different now; see
        // previousBlockDependsOnThis.
        if (previous.isValid() && previousBlockDependsOnThis(storedState, previous))
            Q_EMIT highlightBlockAtPosition(previous.position());
    }
}

void MarkdownHighlighter::applyFormattingForToken(const Token &token, const QString &)
{
    const int contentStart = token.position + token.openingMarkupLength;
    // Both formats start from what is already at those positions, so dimming, table and
    // indentation fonts carry through unless the style overrides them.
    QTextCharFormat content = format(contentStart);
    QTextCharFormat markup = format(token.position);
    markup.setForeground(m_theme.markup);
    formatsFromTheme(m_theme.styles[token.type], content, markup);

    // Whether a token is dimmed depends only on where it starts: a token starting inside the focus
    // stays fully visible even where it runs past the focus's end.
    if (m_focus.active
        && (m_focus.blockOut || token.position < m_focus.start || token.position > m_focus.end)) {
        content = transparentFormat(content);
        markup = transparentFormat(markup);
    }

    setFormat(token.position, token.openingMarkupLength, markup);
    // Content length is the token's length minus both markups. For example, "**bold**" at 0 with
    // markups of 2 gives markup 0..2, content 2..6 and closing markup 6..8.
    setFormat(contentStart, token.length - token.openingMarkupLength - token.closingMarkupLength,
              content);
    if (token.closingMarkupLength > 0)
        setFormat(token.position + token.length - token.closingMarkupLength,
                  token.closingMarkupLength, markup);
}

void MarkdownHighlighter::formatsFromTheme(const TokenStyle &style, QTextCharFormat &format,
                                           QTextCharFormat &markupFormat) const
{
    if (style.color)
        format.setForeground(*style.color);
    // A delta of 0 leaves the size untouched. For example, a default size of 12 and a delta of +7
    // give 19 points; a result below 0 is not applied.
    if (style.deltaSize && *style.deltaSize != 0) {
        const int size = editor()->defaultFontSize() + *style.deltaSize;
        if (size >= 0)
            format.setFontPointSize(size);
    }
    if (style.background)
        format.setBackground(*style.background);
    if (style.monospace)
        format.setFontFamilies({kMonospace});
    if (style.bold)
        format.setFontWeight(QFont::Bold);
    if (style.italic)
        format.setFontItalic(true);
    if (style.underline)
        format.setFontUnderline(true);
    if (style.overline)
        format.setFontOverline(true);
    if (style.strike)
        format.setFontStrikeOut(true);
    if (style.superScript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (style.subScript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // The markup copies every content attribute set so far but keeps its own colour. The
    // markup-specific settings that follow then override it, so this order matters.
    if (style.formatMarkup) {
        const QBrush own = markupFormat.foreground();
        markupFormat = format;
        markupFormat.setForeground(own);
    }
    if (style.markupBold)
        markupFormat.setFontWeight(QFont::Bold);
    if (style.markupColor)
        markupFormat.setForeground(*style.markupColor);
    if (style.markupBackground)
        markupFormat.setBackground(*style.markupBackground);
    if (style.markupMonospace)
        markupFormat.setFontFamilies({kMonospace});
}

bool MarkdownHighlighter::previousBlockDependsOnThis(int storedState,
                                                     const QTextBlock &previous) const
{
    // The previous line reads only this line's state. Each change of that state re-highlights
    // the previous line, so when it stays, the previous line already shows the right thing,
    // except for a hard line break: its mark is not redone when a text is first highlighted
    // (there is no state to compare yet), so a line ending in two blanks is always redone.
    // Typing in a paragraph thus re-highlights (and re-checks) one line, not two.
    if (storedState != m_tokenizer.getState())
        return true;
    const QString text = previous.text();
    const qsizetype n = text.size();
    // Two trailing whitespace characters mark a hard line break; a line shorter than two
    // characters never has one.
    return n >= 2 && text.at(n - 1).isSpace() && text.at(n - 2).isSpace();
}

void MarkdownHighlighter::rehighlightBlockAtPosition(int position)
{
    // The position is resolved only now, after the queued delivery, so the block is found in the
    // document as it stands and a highlighter without a document does nothing.
    if (!document())
        return;
    const QTextBlock block = document()->findBlock(position);
    if (block.isValid())
        rehighlightBlock(block);
}
