// The Format menu's commands of the Markdown editor.
#include "ui/editors/mdeditview.h"

#include "core/markdown/markdownstates.h"

#include <QTextBlock>
#include <QTextCursor>

namespace {

// True when the highlighter marked the block as the second line of a setext heading, the row of =
// or -.
bool isSetextUnderline(const QTextBlock &block)
{
    const int state = block.userState();
    return state == MarkdownStateSetextHeading1Line2 || state == MarkdownStateSetextHeading2Line2;
}

// The title's own state is settled a moment after its underline's (the highlighter goes back
// to it later), so the underline decides.
bool isSetextTitle(const QTextBlock &block)
{
    const int state = block.userState();
    return state == MarkdownStateSetextHeading1Line1 || state == MarkdownStateSetextHeading2Line1
        || (block.next().isValid() && isSetextUnderline(block.next()));
}

// Letters, digits and underscore count as word characters; selectWord tests the characters on
// either side of the cursor with it.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Selects the word at the cursor, when the cursor touches one.
void selectWord(QTextCursor &cursor)
{
    const QString text = cursor.block().text();
    const int column = cursor.positionInBlock();
    // A cursor with a blank or a line end on both sides selects nothing, and the callers then act
    // at the bare cursor.
    if ((column > 0 && isWordCharacter(text.at(column - 1)))
        || (column < text.size() && isWordCharacter(text.at(column))))
        cursor.select(QTextCursor::WordUnderCursor);
}

void replaceBlockText(QTextCursor &cursor, const QTextBlock &block, const QString &text)
{
    // Selects the block's text without its paragraph separator and replaces it; an empty text
    // clears the line but leaves the line itself.
    cursor.setPosition(block.position());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

// Group 1 is the leading run of #, group 2 the blanks after it and group 3 the title; any line
// starting with # matches, even with no blank after it.
const QRegularExpression atxMarkers(QStringLiteral("^(#+)([ \\t]*)(.*)$"));

} // namespace

void MDEditView::titleSetext(int level)
{
    QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    // Started on the underline, the title above it is the line to change.
    if (isSetextUnderline(block) && block.previous().isValid())
        block = block.previous();
    // One edit block, so removing an old underline and writing the new one undo in a single step.
    cursor.beginEditBlock();
    // A title that already has an underline loses it first, so the new underline takes its place
    // instead of being added next to it.
    if (isSetextTitle(block) && block.next().isValid())
        replaceBlockText(cursor, block.next(), QString());
    QString text = block.text();
    const QRegularExpressionMatch atx = atxMarkers.match(text);
    // ATX markers are dropped, so "## Title" becomes "Title" before it is underlined.
    if (atx.hasMatch())
        text = atx.captured(3);
    const QChar underline = level == 1 ? QLatin1Char('=') : QLatin1Char('-');
    // The underline is as long as the text: "Chapter" at level 2 becomes "Chapter" followed by a
    // line of seven dashes; the newline makes the underline its own block.
    replaceBlockText(cursor, block, text + QLatin1Char('\n') + QString(text.size(), underline));
    cursor.endEditBlock();
}

void MDEditView::titleATX(int level)
{
    QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    if (isSetextUnderline(block) && block.previous().isValid()) {
        // The cursor moves to the title line, so the next call finds the title instead of the
        // emptied underline line.
        cursor.setPosition(block.previous().position());
        setTextCursor(cursor);
        block = block.previous();
    }
    if (isSetextTitle(block) && block.next().isValid()) {
        // A second call adds the markers once the underline is gone.
        cursor.beginEditBlock();
        replaceBlockText(cursor, block.next(), QString());
        cursor.endEditBlock();
        return;
    }
    const QString text = block.text();
    const QRegularExpressionMatch atx = atxMarkers.match(text);
    QTextCursor edit(block);
    edit.beginEditBlock();
    // A line of only # with no title takes the else branch and gets new markers in front, like
    // plain text.
    if (atx.hasMatch() && !atx.captured(3).isEmpty()) {
        edit.setPosition(block.position());
        // The same level again turns the heading off by removing the # run and the blanks: "##
        // Title" at level 2 becomes "Title".
        if (atx.captured(1).size() == level) {
            edit.setPosition(block.position() + atx.capturedEnd(2), QTextCursor::KeepAnchor);
            edit.removeSelectedText();
        } else {
            // Another level replaces only the # run and keeps the blank: "## Title" at level 3
            // becomes "### Title".
            edit.setPosition(block.position() + atx.capturedEnd(1), QTextCursor::KeepAnchor);
            edit.insertText(QString(level, QLatin1Char('#')));
        }
    } else {
        edit.setPosition(block.position());
        edit.insertText(QString(level, QLatin1Char('#')) + QLatin1Char(' '));
    }
    edit.endEditBlock();
}

void MDEditView::bold() { insertFormattingMarkup(QStringLiteral("**")); }
void MDEditView::italic() { insertFormattingMarkup(QStringLiteral("*")); }
void MDEditView::strike() { insertFormattingMarkup(QStringLiteral("~~")); }
void MDEditView::verbatim() { insertFormattingMarkup(QStringLiteral("`")); }
void MDEditView::superscript() { insertFormattingMarkup(QStringLiteral("^")); }
void MDEditView::subscript() { insertFormattingMarkup(QStringLiteral("~")); }
void MDEditView::blockquote() { lineFormattingMarkup(QStringLiteral("> ")); }
void MDEditView::orderedList() { lineFormattingMarkup(QStringLiteral(" 1. ")); }
void MDEditView::unorderedList() { lineFormattingMarkup(QStringLiteral("  - ")); }

// Wraps the selection, or the word at the cursor, in markup on both sides; with neither, it
// inserts the pair and leaves the cursor between the two halves.
void MDEditView::insertFormattingMarkup(const QString &markup)
{
    QTextCursor cursor = textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    if (!cursor.hasSelection())
        selectWord(cursor);
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        cursor.beginEditBlock();
        // The closing markup goes in first, so the start position is still correct when the
        // opening markup is inserted.
        cursor.setPosition(end);
        cursor.insertText(markup);
        cursor.setPosition(start);
        cursor.insertText(markup);
        cursor.endEditBlock();
        // The editor's cursor (or selection) stays with the text it was in.
        const auto moved = [&](int at) {
            // Example with "**" around a word at 10 to 14: position 12 inside moves to 14, 14
            // moves to 16, 20 after the word moves to 24, and 5 stays at 5.
            return at < start ? at
                : at <= end   ? at + int(markup.size())
                              : at + 2 * int(markup.size());
        };
        QTextCursor after(document());
        after.setPosition(moved(anchor));
        after.setPosition(moved(position), QTextCursor::KeepAnchor);
        setTextCursor(after);
        return;
    }
    cursor.beginEditBlock();
    cursor.insertText(markup + markup);
    cursor.endEditBlock();
    // Steps back over the closing half so typing goes between the pair; with "`" the cursor ends
    // between two backticks.
    cursor.setPosition(cursor.position() - markup.size());
    setTextCursor(cursor);
}

void MDEditView::lineFormattingMarkup(const QString &markup)
{
    // The cursor starts at the block's start, so the markup prefixes the line whatever the column;
    // only the cursor's block changes, even with a selection over several lines.
    QTextCursor cursor(textCursor().block());
    cursor.insertText(markup);
}

void MDEditView::comment()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        selectWord(cursor);
    cursor.beginEditBlock();
    if (cursor.hasSelection()) {
        // Replacing the selection keeps its text between the markers, so the comment can cover
        // several words.
        cursor.insertText(QStringLiteral("<!-- ") + cursor.selectedText() + QStringLiteral(" -->"));
        cursor.endEditBlock();
        return;
    }
    cursor.insertText(QStringLiteral("<!--  -->"));
    cursor.endEditBlock();
    // Steps back over " -->", four characters, so the cursor lands between the two blanks of the
    // empty comment.
    cursor.setPosition(cursor.position() - 4);
    setTextCursor(cursor);
}

void MDEditView::commentLine()
{
    const QTextCursor selection = textCursor();
    // Each line the selection touches, from the block of its start to the block of its end, is
    // toggled on its own, all in one undo step.
    QTextBlock block = document()->findBlock(selection.selectionStart());
    const QTextBlock last = document()->findBlock(selection.selectionEnd());
    QTextCursor cursor(block);
    cursor.beginEditBlock();
    while (block.isValid()) {
        commentBlock(block, cursor);
        if (block == last)
            break;
        block = block.next();
    }
    cursor.endEditBlock();
}

void MDEditView::commentBlock(const QTextBlock &block, QTextCursor &cursor)
{
    const QString text = block.text();
    const QString open = QStringLiteral("<!-- ");
    const QString close = QStringLiteral(" -->");
    // The size test rejects "<!-- -->", whose opening and closing share the middle blank, so such
    // a line is wrapped again instead of being cut.
    if (text.startsWith(open) && text.endsWith(close) && text.size() >= open.size() + close.size()) {
        // The closing marker is removed first, so the positions of the opening marker, earlier in
        // the line, do not move.
        cursor.setPosition(block.position() + text.size() - close.size());
        cursor.setPosition(block.position() + text.size(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + open.size(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        // The closing marker is added first, so block.position() still marks where the opening
        // marker goes.
        cursor.setPosition(block.position() + text.size());
        cursor.insertText(close);
        cursor.setPosition(block.position());
        cursor.insertText(open);
    }
}

void MDEditView::clearFormat()
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    // Paragraphs come separated by U+2029; as lines, the line rules see each of them.
    QString text = cursor.selectedText();
    text.replace(QChar(0x2029), QLatin1Char('\n'));
    cursor.beginEditBlock();
    cursor.insertText(clearedFormat(text));
    cursor.endEditBlock();
}

// Applies each rule to the whole text in order; later rules see the output of earlier ones, so
// inline markup is stripped before the line rules run.
QString MDEditView::clearedFormat(const QString &input)
{
    using RE = QRegularExpression;
    // MultilineOption makes ^ and $ match at each line break, so the line rules work line by line.
    const RE::PatternOptions lines = RE::MultilineOption;
    // Horizontal blanks only in the line rules, so no rule swallows the line breaks between them.
    static const struct {
        RE regex;
        QString replacement;
    } rules[] = {
        {RE(QStringLiteral("\\*\\*(.*?)\\*\\*")), QStringLiteral("\\1")},
        {RE(QStringLiteral("__(.*?)__")), QStringLiteral("\\1")},
        {RE(QStringLiteral("\\*(.*?)\\*")), QStringLiteral("\\1")},
        {RE(QStringLiteral("_(.*?)_")), QStringLiteral("\\1")},
        {RE(QStringLiteral("`(.*?)`")), QStringLiteral("\\1")},
        {RE(QStringLiteral("~~(.*?)~~")), QStringLiteral("\\1")},
        {RE(QStringLiteral("\\^(.*?)\\^")), QStringLiteral("\\1")},
        {RE(QStringLiteral("~(.*?)~")), QStringLiteral("\\1")},
        {RE(QStringLiteral("<!--\\s*(.*?)\\s*-->"), RE::DotMatchesEverythingOption), QStringLiteral("\\1")},
        {RE(QStringLiteral("^#*[ \\t]*(.*?)[ \\t]*$"), lines), QStringLiteral("\\1")},
        {RE(QStringLiteral("^[=-]*$"), lines), QString()},
        {RE(QStringLiteral("^`+$"), lines), QString()},
        {RE(QStringLiteral("^[ \\t]*[-+*][ \\t]*(.*?)[ \\t]*$"), lines), QStringLiteral("\\1")},
        {RE(QStringLiteral("^[ \\t]*[0-9a-z](\\.|\\))[ \\t]*(.*?)[ \\t]*$"), lines), QStringLiteral("\\2")},
        {RE(QStringLiteral("^[ \\t]*[> \\t]*(.*?)[ \\t]*$"), lines), QStringLiteral("\\1")},
    };
    QString text = input;
    // Example: "## **Big** title" becomes "Big title": the bold rule drops the stars, then the
    // heading rule, which matches any line because # may occur zero times, drops "## " and trims.
    for (const auto &rule : rules)
        text.replace(rule.regex, rule.replacement);
    return text;
}
