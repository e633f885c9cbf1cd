#pragma once

#include <QString>
#include <QVariantMap>

class BasicDictionary;
class QTextDocument;
class QWidget;

// What a highlighter asks of the editor it colours. The text editors implement it; so does
// TextWidgetEditor, which serves any Qt text widget or a bare document.
class HighlighterEditor
{
public:
    virtual ~HighlighterEditor() = default;

    virtual QTextDocument *highlightedDocument() const = 0;
    // The widget showing the document (its cursor moves are followed), or null.
    virtual QWidget *textWidget() const = 0;
    // The cursor's position in the document; -1 when there is none.
    virtual int cursorPosition() const = 0;
    // The dictionary to check with, or null while spell checking is off.
    virtual BasicDictionary *spellDictionary() const = 0;
    // Headings are sized from this point size.
    virtual int defaultFontSize() const = 0;
    // The small completing fields never dim text.
    virtual bool refusesFocusMode() const { return false; }
    // The distraction-free editor and its previews take their colours from a theme.
    virtual bool themeMode() const { return false; }
    virtual QVariantMap themeData() const { return {}; }
};
