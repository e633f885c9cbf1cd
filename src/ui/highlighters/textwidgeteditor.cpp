/*
 * Adapts a Qt text widget, or a bare document, to the HighlighterEditor interface that the
 * highlighters query. Widget-based answers are read live through guarded pointers, so a destroyed
 * widget falls back to the stored document and cursor. The dictionary, font size, focus refusal
 * and theme are plain values set by the owner.
 */
#include "ui/highlighters/textwidgeteditor.h"

#include "core/spelling/basicdictionary.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

TextWidgetEditor::TextWidgetEditor(QTextEdit *edit)
    : QObject(edit), m_widget(edit), m_document(edit->document())
{
}

TextWidgetEditor::TextWidgetEditor(QPlainTextEdit *edit)
    : QObject(edit), m_widget(edit), m_document(edit->document())
{
}

// The editor is owned by the given parent, or else by the document, so it is destroyed with that
// owner.
TextWidgetEditor::TextWidgetEditor(QTextDocument *document, QObject *parent)
    : QObject(parent ? parent : document), m_document(document), m_cursor(document)
{
    // A document announces its changes (which the highlighter follows) only once it has a
    // layout.
    document->documentLayout();
}

TextWidgetEditor::~TextWidgetEditor() = default;

QTextDocument *TextWidgetEditor::highlightedDocument() const
{
    // A widget may be given another document after construction.
    if (auto *edit = qobject_cast<QTextEdit *>(m_widget.data()))
        return edit->document();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data()))
        return edit->document();
    return m_document;
}

QWidget *TextWidgetEditor::textWidget() const
{
    return m_widget;
}

int TextWidgetEditor::cursorPosition() const
{
    if (auto *edit = qobject_cast<QTextEdit *>(m_widget.data()))
        return edit->textCursor().position();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(m_widget.data()))
        return edit->textCursor().position();
    // Returns -1 when there is no widget and no cursor of its own, for example after a
    // widget-based editor loses its widget.
    return m_cursor.isNull() ? -1 : m_cursor.position();
}

BasicDictionary *TextWidgetEditor::spellDictionary() const
{
    return m_dictionary.get();
}

int TextWidgetEditor::defaultFontSize() const
{
    // The size is taken in order: one set with setDefaultFontSize, then the widget's font, then
    // the document's default font, then 10 points.
    if (m_fontSize > 0)
        return m_fontSize;
    if (m_widget)
        return m_widget->font().pointSize();
    return m_document ? m_document->defaultFont().pointSize() : 10;
}

void TextWidgetEditor::setDictionary(std::shared_ptr<BasicDictionary> dictionary)
{
    m_dictionary = std::move(dictionary);
}

void TextWidgetEditor::setCursorPosition(int position)
{
    // Only a widgetless editor has its own cursor, so on a widget-based editor this call changes
    // nothing.
    if (!m_cursor.isNull())
        m_cursor.setPosition(position);
}
