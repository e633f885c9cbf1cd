#pragma once

#include "ui/highlighters/highlightereditor.h"

#include <QObject>
#include <QPointer>
#include <QTextCursor>

#include <memory>

class QPlainTextEdit;
class QTextEdit;

// A HighlighterEditor over a plain QTextEdit, QPlainTextEdit or a document without a widget,
// for previews, tools and tests; the text editors implement the interface themselves.
class TextWidgetEditor : public QObject, public HighlighterEditor
{
    Q_OBJECT
public:
    explicit TextWidgetEditor(QTextEdit *edit);
    explicit TextWidgetEditor(QPlainTextEdit *edit);
    // Without a widget the cursor is the one set with setCursorPosition.
    explicit TextWidgetEditor(QTextDocument *document, QObject *parent = nullptr);
    ~TextWidgetEditor() override;

    QTextDocument *highlightedDocument() const override;
    QWidget *textWidget() const override;
    int cursorPosition() const override;
    BasicDictionary *spellDictionary() const override;
    int defaultFontSize() const override;
    bool refusesFocusMode() const override { return m_refusesFocusMode; }
    bool themeMode() const override { return m_themeMode; }
    QVariantMap themeData() const override { return m_theme; }

    // Spell checking is on while a dictionary is set.
    void setDictionary(std::shared_ptr<BasicDictionary> dictionary);
    void setDefaultFontSize(int points) { m_fontSize = points; }
    void setRefusesFocusMode(bool refuses) { m_refusesFocusMode = refuses; }
    void setTheme(const QVariantMap &theme) { m_theme = theme; m_themeMode = !theme.isEmpty(); }
    void setCursorPosition(int position);

private:
    QPointer<QWidget> m_widget;
    QPointer<QTextDocument> m_document;
    QTextCursor m_cursor; // the cursor of a document without widget
    std::shared_ptr<BasicDictionary> m_dictionary;
    int m_fontSize = -1;
    bool m_refusesFocusMode = false;
    bool m_themeMode = false;
    QVariantMap m_theme;
};
