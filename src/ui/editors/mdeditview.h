#pragma once

#include "ui/common/formatcommands.h"
#include "ui/editors/texteditview.h"

#include <QRect>
#include <QRegularExpression>
#include <QStringList>

class QTextBlock;

// The Markdown editor: Markdown highlighting, continued lists, quotes and code fences on Return,
// the cursor kept off the edges (or centred), the Format menu's commands, and clickable links
// and images with tooltips and previews.
class MDEditView : public textEditView, public FormatCommands
{
    Q_OBJECT
public:
    explicit MDEditView(QWidget *parent = nullptr, const QModelIndex &index = QModelIndex(),
                        const QString &html = QString(),
                        std::optional<bool> spellcheck = std::nullopt,
                        const QString &dict = QString(), bool autoResize = false);
    ~MDEditView() override;

    static const QRegularExpression blockquoteRegex;
    static const QRegularExpression listRegex;
    static const QRegularExpression inlineLinkRegex;
    static const QRegularExpression imageRegex;
    static const QRegularExpression automaticLinkRegex;

    // One clickable area in viewport coordinates, with the pattern that found it.
    struct ClickThing
    {
        QRect rect;
        const QRegularExpression *regex = nullptr;
        QStringList texts; // the pattern's captured texts
    };

    void setCurrentModelIndex(const QModelIndex &index) override;

    // FormatCommands
    void titleSetext(int level) override;
    void titleATX(int level) override;
    void bold() override;
    void italic() override;
    void strike() override;
    void verbatim() override;
    void superscript() override;
    void subscript() override;
    void comment() override;
    void commentLine() override;
    void blockquote() override;
    void orderedList() override;
    void unorderedList() override;
    void clearFormat() override;

    static QString clearedFormat(const QString &text);
    void centerCursor(bool force = false);
    // The clickable areas of the visible text.
    QList<ClickThing> getClickRects();
    void doTooltip(const QPoint &position, const QString &message);
    bool refusesFocusMode() const override { return m_refuseFocusMode; }
    void setRefusesFocusMode(bool refuse) { m_refuseFocusMode = refuse; }

protected:
    std::unique_ptr<BasicHighlighter> createHighlighter() override;
    void documentSwitched() override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

    // Restores the cursor this editor set over a link or reference; others' are left alone.
    void setPointingCursor();
    void restorePointingCursor();

    bool m_refuseFocusMode = false;

private:
    void handleCarriageReturn();
    void insertFormattingMarkup(const QString &markup);
    void lineFormattingMarkup(const QString &markup);
    void commentBlock(const QTextBlock &block, QTextCursor &cursor);
    void cursorPositionHasChanged();
    void scrollBarRangeChanged(int min, int max);
    const ClickThing *clickableAt(const QPoint &viewportPosition);
    // The cursor's line in viewport coordinates (its top and height; no horizontal place).
    QRect cursorLineRect() const;

    int m_lastCursorPosition = -1;
    QList<ClickThing> m_clickRects;
    bool m_clickRectsDirty = true;
    bool m_pointing = false;
};
