#include "ui/highlighters/basichighlighter.h"

#include "core/app/functions.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "core/spelling/basicdictionary.h"
#include "ui/highlighters/highlightereditor.h"
#include "ui/style/appearance.h"
#include "ui/style/style.h"

#include <utility>
#include <QJsonValue>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Underline colours by localization-quality issue type, as the grammar checker reports them.
QHash<QString, QColor> issueColorTable()
{
    static const QHash<QString, QColor> table = {
        {QStringLiteral("addition"), QColor(255, 215, 0)},
        {QStringLiteral("characters"), QColor(135, 206, 235)},
        {QStringLiteral("duplication"), QColor(0, 255, 255)},
        {QStringLiteral("formatting"), QColor(0, 128, 128)},
        {QStringLiteral("grammar"), QColor(0, 0, 255)},
        {QStringLiteral("inconsistency"), QColor(128, 128, 0)},
        {QStringLiteral("inconsistententities"), QColor(46, 139, 87)},
        {QStringLiteral("internationalization"), QColor(255, 165, 0)},
        {QStringLiteral("legal"), QColor(255, 69, 0)},
        {QStringLiteral("length"), QColor(47, 79, 79)},
        {QStringLiteral("localespecificcontent"), QColor(188, 143, 143)},
        {QStringLiteral("localeviolation"), QColor(128, 0, 0)},
        {QStringLiteral("markup"), QColor(128, 0, 128)},
        {QStringLiteral("misspelling"), QColor(255, 0, 0)},
        {QStringLiteral("mistranslation"), QColor(255, 0, 255)},
        {QStringLiteral("nonconformance"), QColor(255, 218, 185)},
        {QStringLiteral("numbers"), QColor(65, 105, 225)},
        {QStringLiteral("omission"), QColor(255, 20, 147)},
        {QStringLiteral("other"), QColor(138, 43, 226)},
        {QStringLiteral("patternproblem"), QColor(0, 128, 0)},
        {QStringLiteral("register"), QColor(112, 128, 144)},
        {QStringLiteral("style"), QColor(0, 255, 0)},
        {QStringLiteral("terminology"), QColor(0, 0, 128)},
        {QStringLiteral("typographical"), QColor(255, 255, 0)},
        {QStringLiteral("uncategorized"), QColor(128, 128, 128)},
        {QStringLiteral("untranslated"), QColor(210, 105, 30)},
        {QStringLiteral("whitespace"), QColor(192, 192, 192)},
    };
    return table;
}

QColor colorOr(const QString &name, const QString &fallback)
{
    const QColor color(name);
    return color.isValid() ? color : QColor(fallback);
}

} // namespace

BasicHighlighter::BasicHighlighter(HighlighterEditor *editor, QObject *parent)
    : QSyntaxHighlighter(parent ? parent : editor->highlightedDocument()),
      m_editor(editor),
      m_defaultTextColor(style::text()),
      m_backgroundColor(style::base()),
      m_markupColor(style::textLight()),
      m_linkColor(style::link()),
      m_issueColors(issueColorTable())
{
    followCursorOf(editor);
    setDocument(editor->highlightedDocument());
}

void BasicHighlighter::followCursorOf(HighlighterEditor *editor)
{
    disconnect(m_cursorConnection);
    if (auto *edit = qobject_cast<QTextEdit *>(editor->textWidget()))
        m_cursorConnection = connect(edit, &QTextEdit::cursorPositionChanged, this, &BasicHighlighter::editorCursorMoved);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor->textWidget()))
        m_cursorConnection = connect(plain, &QPlainTextEdit::cursorPositionChanged, this,
                                     &BasicHighlighter::editorCursorMoved);
}

void BasicHighlighter::setEditor(HighlighterEditor *editor)
{
    if (editor == m_editor || !editor)
        return;
    m_editor = editor;
    followCursorOf(editor);
}

BasicHighlighter::~BasicHighlighter() = default;

void BasicHighlighter::setDefaultBlockFormat(const QTextBlockFormat &format, bool rehighlightNow)
{
    m_defaultBlockFormat = format;
    if (rehighlightNow)
        rehighlightWhole();
}

void BasicHighlighter::setDefaultCharFormat(const QTextCharFormat &format, bool rehighlightNow)
{
    m_defaultCharFormat = format;
    if (rehighlightNow)
        rehighlightWhole();
}

void BasicHighlighter::setMisspelledColor(const QColor &color)
{
    m_issueColors.insert(QStringLiteral("misspelling"), color);
}

void BasicHighlighter::updateColorScheme(bool rehighlightNow)
{
    if (!m_editor->themeMode()) {
        const ProjectSettings &s = settings();
        m_defaultTextColor = colorOr(s.textEditorSetting(QStringLiteral("fontColor")), style::text());
        const bool transparent =
            s.subValue(QStringLiteral("textEditor"), QStringLiteral("backgroundTransparent")).toBool();
        m_backgroundColor = transparent
            ? QColor(style::window())
            : colorOr(s.textEditorSetting(QStringLiteral("background")), style::base());
        m_defaultCharFormat.setForeground(m_defaultTextColor);
    } else {
        // The visible colour of the text area: the text panel over the page, at its opacity.
        const QVariantMap theme = m_editor->themeData();
        m_defaultTextColor = QColor(theme.value(QStringLiteral("Text/Color")).toString());
        m_backgroundColor =
            mixColors(QColor(theme.value(QStringLiteral("Foreground/Color")).toString()),
                      QColor(theme.value(QStringLiteral("Background/Color")).toString()),
                      theme.value(QStringLiteral("Foreground/Opacity")).toDouble() / 100.0);
    }
    m_markupColor = mixColors(m_defaultTextColor, m_backgroundColor, 0.3);
    m_linkColor = appearance::readableOn(QColor(style::link()), m_backgroundColor);
    if (rehighlightNow)
        rehighlightWhole();
}

void BasicHighlighter::rehighlightWhole()
{
    QTextDocument *text = document();
    // Below this size a synchronous relayout is quick and keeps the layout complete at once.
    constexpr int longText = 64 * 1024;
    if (!text || text->characterCount() < longText) {
        rehighlight();
        return;
    }
    // Every paragraph's new formats relay the text out from the top, synchronously: on a book
    // in one text, seconds per pass. Without a page the layout waits; setting the page back
    // starts one layout of the whole text, the part on screen first when it is painted.
    // The new layout starts at the top: the editor is brought back to the paragraph it showed.
    auto *edit = qobject_cast<QTextEdit *>(m_editor->textWidget());
    if (edit && edit->document() != text)
        edit = nullptr;
    QTextBlock shown;
    qreal into = 0;
    if (edit) {
        shown = edit->cursorForPosition(QPoint(0, 0)).block();
        into = edit->verticalScrollBar()->value() - text->documentLayout()->blockBoundingRect(shown).top();
    }
    const QSizeF page = text->pageSize();
    text->setPageSize(QSizeF(0, 0)); // a null size: the layout does nothing
    rehighlight();
    text->setPageSize(page);
    if (edit && shown.isValid()) {
        QScrollBar *bar = edit->verticalScrollBar();
        // Lays the text out down to that paragraph (what showing it would do anyway).
        const int top = qRound(text->documentLayout()->blockBoundingRect(shown).top() + into);
        bar->setMaximum(qMax(bar->maximum(), top));
        bar->setValue(top);
    }
}

void BasicHighlighter::highlightBlock(const QString &text)
{
    highlightBlockBefore(text);
    doHighlightBlock(text);
    highlightBlockAfter(text);
}

void BasicHighlighter::highlightBlockBefore(const QString &)
{
    // Changing a block's format is itself a change of the document: only when it differs.
    const QTextBlock block = currentBlock();
    if (block.blockFormat() != m_defaultBlockFormat) {
        QTextCursor cursor(block);
        const bool wasApplying = std::exchange(m_applyingBlockFormat, true);
        cursor.setBlockFormat(m_defaultBlockFormat);
        m_applyingBlockFormat = wasApplying;
    }
}

void BasicHighlighter::doHighlightBlock(const QString &) {}

int BasicHighlighter::cursorPositionInCurrentBlock() const
{
    const int position = m_editor->cursorPosition();
    const QTextBlock block = currentBlock();
    if (position < block.position() || position >= block.position() + block.length())
        return -1;
    return position - block.position();
}

void BasicHighlighter::highlightBlockAfter(const QString &text)
{
    const QColor window(style::window());
    for (const references::Match &m : references::findAll(text)) {
        QTextCharFormat format = this->format(int(m.start));
        format.setFontFixedPitch(true);
        format.setFontWeight(QFont::DemiBold);
        const QColor background = references::highlightColor(m.letter, window);
        if (background.isValid()) {
            format.setBackground(background);
            // The tint follows the window, not the page: on a dark full-screen theme the page's
            // light text would stand on a light tint, so the reference takes its own ink.
            format.setForeground(background.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white));
        }
        setFormat(int(m.start), int(m.length), format);
    }

    if (text.isEmpty())
        return; // nothing to check (and no dictionary to read for an empty field)
    BasicDictionary *dictionary = m_editor->spellDictionary();
    if (!dictionary)
        return;
    // Dictionaries report only words followed by a non-word character: the word the cursor
    // ends is left alone until the cursor leaves it.
    const bool cursorAtEnd = cursorPositionInCurrentBlock() == text.size();
    if (cursorAtEnd)
        m_uncheckedTail = currentBlock();
    else if (m_uncheckedTail == currentBlock())
        m_uncheckedTail = QTextBlock();
    const QString checked = cursorAtEnd ? text : text + QLatin1Char(' ');
    for (const BasicMatch &match : dictionary->checkText(checked)) {
        const QColor color = m_issueColors.value(match.locqualityissuetype);
        if (!color.isValid())
            continue;
        const int end = qMin(match.end, int(text.size()));
        for (int i = qMax(0, match.start); i < end; ++i) {
            QTextCharFormat format = this->format(i);
            format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            format.setUnderlineColor(color);
            setFormat(i, 1, format);
        }
    }
}

void BasicHighlighter::editorCursorMoved()
{
    if (!m_uncheckedTail.isValid() || m_uncheckedTail.document() != document())
        return;
    const int position = m_editor->cursorPosition();
    const QTextBlock block = m_uncheckedTail;
    if (position == block.position() + block.length() - 1)
        return;
    m_uncheckedTail = QTextBlock();
    rehighlightBlock(block);
}
