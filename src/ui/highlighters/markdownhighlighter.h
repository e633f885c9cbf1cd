#pragma once

#include "core/markdown/markdownstates.h"
#include "core/markdown/markdowntokenizer.h"
#include "ui/highlighters/basichighlighter.h"

#include <array>
#include <optional>

// How one token type looks: each property is optional and applied in this order.
struct TokenStyle
{
    std::optional<QColor> color;
    std::optional<int> deltaSize;
    std::optional<QColor> background;
    bool monospace = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool overline = false;
    bool strike = false;
    bool superScript = false;
    bool subScript = false;
    bool formatMarkup = false; // the markup looks like the content, in its own colour
    bool markupBold = false;
    std::optional<QColor> markupColor;
    std::optional<QColor> markupBackground;
    bool markupMonospace = false;
};

// The token style table: one entry per token type, and the default colour of all markup.
struct TokenTheme
{
    QColor markup;
    std::array<TokenStyle, TokenLast> styles;
};

// Highlights Markdown as it is typed: the tokenizer runs block by block with the states of the
// neighbouring blocks; tokens are formatted from a table built from the current colours; in
// focus mode the text outside the focus is dimmed.
class MarkdownHighlighter : public BasicHighlighter
{
    Q_OBJECT
public:
    explicit MarkdownHighlighter(HighlighterEditor *editor, QObject *parent = nullptr);

    void updateColorScheme(bool rehighlight = true) override;
    // The table for the current colours (the theme's in theme mode).
    TokenTheme defaultTheme() const;
    const TokenTheme &theme() const { return m_theme; }
    // Large headings: +7, +5, +3, +2, +1 and 0 points for levels 1 to 6.
    void setupHeadingFontSize(bool useLargeHeadings);

    // The part of the current block in focus.
    struct Focus
    {
        bool active = false;     // focus mode applies to this editor
        bool blockOut = false;   // the whole block is out of focus
        int start = 0;           // the focused range of the cursor's block
        int end = 0;
    };
    Focus unfocusConditions() const;
    // The format with its text colour (the default one when it has none) and its background,
    // when set, at the given alpha.
    QTextCharFormat transparentFormat(const QTextCharFormat &format, int alpha = 75) const;

Q_SIGNALS:
    // The tokenizer asked for the block at this position to be highlighted again.
    void highlightBlockAtPosition(int position);

protected:
    void doHighlightBlock(const QString &text) override;
    void applyFormattingForToken(const Token &token, const QString &text);
    void formatsFromTheme(const TokenStyle &style, QTextCharFormat &format,
                          QTextCharFormat &markupFormat) const;

private:
    void rehighlightBlockAtPosition(int position);
    // Whether the previous block must be highlighted again after the current one asked for it.
    bool previousBlockDependsOnThis(int storedState, const QTextBlock &previous) const;

    MarkdownTokenizer m_tokenizer;
    TokenTheme m_theme;
    Focus m_focus; // of the block being highlighted
};
