#pragma once

#include "core/spelling/basicmatch.h"
#include "ui/common/boundtextfield.h"
#include "core/models/textdocument.h"
#include "ui/highlighters/highlightereditor.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVariantMap>

#include <memory>
#include <optional>

class BasicDictionary;
class BasicHighlighter;
class QAbstractItemModel;
class QMenu;
class QTimer;
class TextDocument;
class TextLayoutDevice;

// The multi-line text field bound to a model cell (or to the same column of several items):
// shows the cell, writes edits back after a pause, at each finished word and on leaving, and
// follows changes other views make. Spelling is underlined through its highlighter.
class textEditView : public QTextEdit, public HighlighterEditor, public BoundTextField
{
    Q_OBJECT
public:
    // spellcheck: none to follow the project setting; dict: empty for the project's dictionary.
    explicit textEditView(QWidget *parent = nullptr, const QModelIndex &index = QModelIndex(),
                          const QString &html = QString(),
                          std::optional<bool> spellcheck = std::nullopt, bool highlighting = false,
                          const QString &dict = QString(), bool autoResize = false);
    ~textEditView() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }
    void setColumn(int column) { m_column = column; }
    int column() const { return m_column; }
    void setHighlighting(bool on) { m_highlighting = on; }
    void setDefaultBlockFormat(const QTextBlockFormat &format);

    virtual void setCurrentModelIndex(const QModelIndex &index);
    void setCurrentModelIndexes(const QList<QModelIndex> &indexes);
    QModelIndex currentIndex() const;
    QList<QModelIndex> getSelection() const { return {currentIndex()}; }

    void loadFontSettings();
    void disconnectDocument() { m_documentConnected = false; }
    void reconnectDocument() { m_documentConnected = true; }
    // The text as written to the model: every paragraph or line separator becomes a newline.
    QString toIdealText() const;
    // Puts the cursor at the position, kept inside the text.
    void setCursorPosition(int position);
    void updateText();
    void submit();

    void setAutoResize(bool on);
    void sizeChange();

    void setDict(const QString &name);
    void toggleSpellcheck(bool on);
    bool spellcheck() const { return m_spellcheck && loadedDictionary(); }
    QString dictionaryName() const { return m_dictName; }

    void beginTooltipMoveEvent() { ++m_tooltipDepth; }
    void endTooltipMoveEvent() { --m_tooltipDepth; }
    void showTooltip(const QPoint &globalPosition, const QString &text);
    void hideTooltip();

    QMenu *createStandardContextMenu();
    void appendContextMenuEntriesForWord(QMenu *menu, const QString &word);
    void correctWord(const QString &word);

    // A message in lines of at most `width` characters, broken between words.
    static QStringList wrapped(const QString &message, int width = 48);

    BasicHighlighter *highlighter() const;
    // The shared document this field shows (an outline item's text), or null when it shows a
    // document of its own.
    TextDocument *sharedDocument() const { return m_shared; }
    QTimer *updateTimer() const { return m_updateTimer; }
    void setThemeMode(bool on, const QVariantMap &theme = {});

    // BoundTextField
    void bindToCell(const QModelIndex &index) override;
    // Writes typing that waits for its pause; a field without such typing writes nothing, so
    // it can never put back text that is older than the cell's.
    void flushCell() override;
    QWidget *fieldWidget() override { return this; }

    // HighlighterEditor
    QTextDocument *highlightedDocument() const override;
    QWidget *textWidget() const override;
    int cursorPosition() const override;
    BasicDictionary *spellDictionary() const override;
    int defaultFontSize() const override { return m_defaultFontSize; }
    bool themeMode() const override { return m_themeMode; }
    QVariantMap themeData() const override { return m_themeData; }

Q_SIGNALS:
    // The editor wrote the user's text to the model.
    void submitted();

protected:
    virtual void setupEditorForIndex(const QModelIndex &index);
    // The field now shows another document (a shared one, or its own again): handlers tied to
    // the old one (already disconnected) connect to the new one.
    virtual void documentSwitched();
    void focusInEvent(QFocusEvent *event) override;
    virtual std::unique_ptr<BasicHighlighter> createHighlighter();
    void replaceHighlighter();

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;

    bool m_highlighting = false;
    QString m_textFormat = QStringLiteral("text");

public:
    using QWidget::update;
    // Follows the model's dataChanged: reloads when the change covers a bound cell.
    void update(const QModelIndex &topLeft, const QModelIndex &bottomRight);

private:
    BasicDictionary *loadedDictionary() const;
    void documentChanged(int position, int removed, int added);
    void addWordToDict();
    void rmWordFromDict();
    void newCharacter();
    void newPlotItem();
    void newWorldItem();
    void rehighlightAll();
    QString cellText(const QModelIndex &index) const;
    QModelIndex inColumn(const QModelIndex &index) const;
    void setDocumentText(const QString &text, bool keepCursor);
    void setLeftToRightThroughout(bool on);
    // The dictionary's findings for [start, end) of the document, in document positions.
    QList<BasicMatch> suggestionsFor(int start, int end) const;
    void cellsMayBeGone();
    // Shows the shared document of the cell (true), or false when the cell has none.
    bool showSharedDocument(const QModelIndex &cell);
    // Back to a document of its own, empty.
    void leaveSharedDocument();
    void switchDocument(QTextDocument *document);
    // This field leads its shared document: the document is laid out, coloured and highlighted
    // as this field shows it.
    void takeSharedDocument();
    // The paragraph the cursor is in keeps its shaped glyphs between layouts.
    void keepCursorParagraphShaped();

    int m_column = 10;
    QPersistentModelIndex m_index;
    QList<QPersistentModelIndex> m_indexes;
    bool m_multi = false;
    QPointer<QAbstractItemModel> m_model;
    QMetaObject::Connection m_dataChanged;
    QMetaObject::Connection m_reset;
    QMetaObject::Connection m_removed;
    QString m_ownPlaceholder;
    bool m_variousShown = false;
    bool m_updating = false;
    bool m_documentConnected = true;
    bool m_userChanged = false;
    int m_lastRevision = -1;
    std::unique_ptr<BasicHighlighter> m_highlighter; // of the field's own document
    QPointer<TextDocument> m_shared;
    QMetaObject::Connection m_sharedGone;
    QMetaObject::Connection m_sharedLead;
    QTextBlockFormat m_defaultBlockFormat;
    QTextCharFormat m_defaultCharFormat;
    bool m_themeMode = false;
    QVariantMap m_themeData;
    bool m_spellcheck = false;
    QString m_dictName;
    mutable std::shared_ptr<BasicDictionary> m_dictionary;
    mutable bool m_dictionaryTried = false;
    int m_defaultFontSize = 0;
    bool m_autoResize = false;
    int m_tooltipDepth = 0;
    int m_tooltipActive = 0;
    QTimer *m_updateTimer = nullptr;
    std::unique_ptr<TextLayoutDevice> m_layoutDevice;
    QTextCursor m_shapedParagraph; // at the start of the paragraph keeping its glyphs
    bool m_paintsOwnBackground = false; // false where what lies behind the text shows through
    // The text column of the main editor's page (textEditor settings); off elsewhere.
    struct Page
    {
        int maxWidth = 0, marginsLR = 0, marginsTB = 0;
        bool enabled = true;
    };
    Page m_page{0, 0, 0, false};
    void updatePageMargins();
    bool m_leftToRightThroughout = false;
};
