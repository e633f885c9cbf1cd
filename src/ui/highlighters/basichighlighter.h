#pragma once

#include <QColor>
#include <QHash>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>

class HighlighterEditor;

// The base of the editors' highlighters: gives every paragraph the editor's paragraph format,
// marks references and underlines spelling and grammar problems. Subclasses colour the text
// itself in doHighlightBlock.
class BasicHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    // Attaches to the editor's document; the editor must outlive the highlighter.
    explicit BasicHighlighter(HighlighterEditor *editor, QObject *parent = nullptr);
    ~BasicHighlighter() override;

    HighlighterEditor *editor() const { return m_editor; }
    // Another view of the same document now leads (a shared document): its cursor and
    // dictionary are followed from now on, without highlighting again.
    void setEditor(HighlighterEditor *editor);

    void setDefaultBlockFormat(const QTextBlockFormat &format, bool rehighlightNow = true);
    void setDefaultCharFormat(const QTextCharFormat &format, bool rehighlightNow = true);
    QTextBlockFormat defaultBlockFormat() const { return m_defaultBlockFormat; }
    QTextCharFormat defaultCharFormat() const { return m_defaultCharFormat; }
    // The underline colour of plain spelling errors.
    void setMisspelledColor(const QColor &color);
    // Colours from the text-editor settings (or the editor's theme), then a re-highlight.
    virtual void updateColorScheme(bool rehighlight = true);
    // Highlights every paragraph again. A long text is then laid out once, as a newly set text
    // is (what is shown first, the rest in the background), instead of once per paragraph.
    void rehighlightWhole();

    QColor defaultTextColor() const { return m_defaultTextColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor markupColor() const { return m_markupColor; }
    QColor linkColor() const { return m_linkColor; }
    // The underline colour of an issue type; invalid for a type that is not underlined.
    QColor issueColor(const QString &issueType) const { return m_issueColors.value(issueType); }
    // True while the highlighter gives a paragraph its format: a change of the document that
    // is no edit of the writer's and must never be written back as one.
    bool isApplyingBlockFormat() const { return m_applyingBlockFormat; }

protected:
    void highlightBlock(const QString &text) override;
    void highlightBlockBefore(const QString &text);
    virtual void doHighlightBlock(const QString &text);
    void highlightBlockAfter(const QString &text);

    // The cursor's position inside the block being highlighted, -1 when it is elsewhere.
    int cursorPositionInCurrentBlock() const;

private:
    void editorCursorMoved();
    void followCursorOf(HighlighterEditor *editor);

    HighlighterEditor *m_editor = nullptr;
    QMetaObject::Connection m_cursorConnection;
    QTextBlockFormat m_defaultBlockFormat;
    QTextCharFormat m_defaultCharFormat;
    QColor m_defaultTextColor;
    QColor m_backgroundColor;
    QColor m_markupColor;
    QColor m_linkColor;
    QHash<QString, QColor> m_issueColors;
    // A block whose last word was left unchecked because the cursor stood after it; checked
    // again once the cursor leaves.
    QTextBlock m_uncheckedTail;
    bool m_applyingBlockFormat = false;
};
