#pragma once

#include "ui/editors/mdeditview.h"

#include <QPointer>

class completer;

// The small Markdown fields: references chosen from a pop-up (Ctrl+Space or "Insert
// reference"), described on hover and opened on click.
class MDEditCompleter : public MDEditView
{
    Q_OBJECT
public:
    // Spell checking is wanted unless told otherwise (it still needs a dictionary).
    explicit MDEditCompleter(QWidget *parent = nullptr, const QModelIndex &index = QModelIndex(),
                             const QString &html = QString(),
                             std::optional<bool> spellcheck = true,
                             const QString &dict = QString(), bool autoResize = false);
    ~MDEditCompleter() override;

    void setCurrentModelIndex(const QModelIndex &index) override;
    void setCompleter(completer *chooser);
    completer *currentCompleter() const;
    void insertCompletion(const QString &text);
    QString textUnderCursor(bool select);
    // The reference the cursor stands in (its ends included), or an empty text.
    QString refUnderCursor(const QTextCursor &cursor) const;
    void popupCompleter();
    // The references of the visible text, in viewport coordinates.
    QList<QRect> getRefRects();
    // Where a pop-up of `size` opens under a line (`below`, its top at `aboveY`), kept inside
    // the screen's `available` area.
    static QRect popupGeometry(const QPoint &below, int aboveY, const QSize &size,
                               const QRect &available);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void documentSwitched() override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect screenAt(const QPoint &globalPosition) const;
    QString referenceAt(const QPoint &viewportPosition);

    QPointer<completer> m_completer;
    QList<QRect> m_refRects;
    bool m_refRectsDirty = true;
};
