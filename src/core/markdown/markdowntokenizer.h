#pragma once

#include "core/markdown/markdownstates.h"

#include <QList>
#include <QString>

// Tokenizes one line (one text block) of Markdown at a time. It sees only the line, the state the
// line had after its last tokenization and the states of its neighbours; when the previous line's
// result depends on this one it asks, through backtrackRequested(), for that line to be redone.
// Block-level rules are hand-written scans and the inline passes run in linear time, because the
// highlighter calls this on every keystroke and a pathological line must never stall the editor.
class MarkdownTokenizer
{
public:
    static constexpr QChar DUMMY_CHAR = QLatin1Char('$');
    static constexpr int MAX_MARKDOWN_HEADING_LEVEL = 6;

    void clear();
    void tokenize(const QString &text, int currentState, int previousState, int nextState);

    int getState() const { return m_state; }
    // Sorted by position; tokens at the same position keep their creation order.
    const QList<Token> &getTokens() const { return m_tokens; }
    bool backtrackRequested() const { return m_backtrack; }

private:
    void addToken(const Token &token);
    void addToken(int type, int position, int length, int opening = 0, int closing = 0);
    void setState(int state) { m_state = state; }
    void requestBacktrack() { m_backtrack = true; }

    void tokenizeBlankLine(const QString &text);
    bool tokenizeSetextHeadingLine2(const QString &text);
    bool tokenizeSetextHeadingLine1(const QString &text);
    bool tokenizeCodeBlock(const QString &text);
    bool tokenizeMultilineComment(const QString &text);
    bool tokenizeHorizontalRule(const QString &text);
    bool tokenizeTableDivider(const QString &text);
    bool tokenizeAtxHeading(const QString &text);
    bool tokenizeBlockquote(const QString &text);
    bool tokenizeNumberedList(const QString &text);
    bool tokenizeBulletPointList(const QString &text);
    void tokenizeParagraph(const QString &text);
    void tokenizeLineBreak(const QString &text);

    void tokenizeInline(const QString &text);
    void tokenizeReferenceDefinition(const QString &text);
    void tokenizeVerbatim();
    void tokenizeHtmlComments();
    void tokenizeTableHeaderRow();
    void tokenizeTableRow();
    void tokenizePatterns();

    // Replaces [from, to) of the working copy with the dummy character.
    void consume(int from, int to);
    void consumeMarkup(int position, int length, int opening, int closing);

    QList<Token> m_tokens;
    int m_state = MarkdownStateUnknown;
    bool m_backtrack = false;
    int m_currentState = MarkdownStateUnknown;
    int m_previousState = MarkdownStateUnknown;
    int m_nextState = MarkdownStateUnknown;
    // The line with escaped characters replaced; inline rules consume what they match here.
    QString m_work;
};
