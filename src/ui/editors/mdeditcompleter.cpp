/*
 * Adds references to a Markdown view: a chooser pops up under the cursor on Ctrl+Space or from the
 * context menu and inserts the picked text, while references in the visible text get a pointing
 * cursor, a tooltip on hover and open on a left click. Hover and click both go through
 * referenceAt, which tests the pointer against getRefRects and then reads the reference from the
 * block text with refUnderCursor. The rectangles are cached and marked dirty whenever the
 * document, its layout size, the widget size or the scroll position changes; documentSwitched
 * connects those signals for each new document. setCurrentModelIndex creates the chooser the first
 * time a valid index arrives.
 */
#include "ui/editors/mdeditcompleter.h"

#include "core/references/references.h"
#include "ui/common/referenceopener.h"
#include "ui/common/referencetargethost.h"
#include "ui/editors/completer.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBlock>

MDEditCompleter::MDEditCompleter(QWidget *parent, const QModelIndex &index, const QString &html,
                                 std::optional<bool> spellcheck, const QString &dict, bool autoResize)
    : MDEditView(parent, QModelIndex(), html, spellcheck, dict, autoResize)
{
    m_refuseFocusMode = true;
    // Called explicitly and qualified because, during the base constructor, a virtual call cannot
    // reach this override; this connects the rectangle invalidation to the first document.
    MDEditCompleter::documentSwitched();
    // The base gets an empty index and the real one is set here, so this class's override runs and
    // can create the chooser.
    if (index.isValid())
        setCurrentModelIndex(index);
}

MDEditCompleter::~MDEditCompleter()
{
    // Disconnects before the base destructor runs, so a signal from the document during the rest
    // of destruction cannot reach the lambdas bound to this partly destroyed object.
    disconnect(document(), nullptr, this, nullptr);
    disconnect(document()->documentLayout(), nullptr, this, nullptr);
}

void MDEditCompleter::setCurrentModelIndex(const QModelIndex &index)
{
    MDEditView::setCurrentModelIndex(index);
    // Only the first valid index creates a chooser, and later indexes keep it; m_completer is a
    // QPointer, so if the chooser is destroyed a new one is made on the next valid index.
    if (index.isValid() && !m_completer)
        setCompleter(new completer(this));
}

completer *MDEditCompleter::currentCompleter() const
{
    return m_completer;
}

void MDEditCompleter::setCompleter(completer *chooser)
{
    m_completer = chooser;
    connect(chooser, &completer::activated, this, &MDEditCompleter::insertCompletion);
}

void MDEditCompleter::insertCompletion(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text); // replaces the word selected when the chooser opened
    setTextCursor(cursor);
    setFocus();
}

QString MDEditCompleter::textUnderCursor(bool select)
{
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    // With select, the view's own cursor takes the word selection, which insertCompletion later
    // replaces; without it the view's cursor is left untouched.
    if (select)
        setTextCursor(cursor);
    return cursor.selectedText();
}

QString MDEditCompleter::refUnderCursor(const QTextCursor &cursor) const
{
    const QString text = cursor.block().text();
    const int column = cursor.positionInBlock();
    // Every match in the block is tested and both ends count as inside: a reference at columns 4
    // to 9 (capturedEnd 10) is found for any column from 4 to 10.
    auto matches = references::RegExNonCapturing().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedStart() <= column && column <= match.capturedEnd())
            return match.captured(0);
    }
    return QString();
}

void MDEditCompleter::popupCompleter()
{
    if (!m_completer)
        return;
    // Selecting the word first makes the pick replace the half-typed word instead of landing
    // beside it.
    const QString word = textUnderCursor(true);
    const QRect cursor = cursorRect();
    const QPoint below = viewport()->mapToGlobal(cursor.bottomLeft());
    // The chooser's size hint gives the width and one text line gives the height, both raised to
    // the chooser's minimum size.
    const QSize size = QSize(m_completer->sizeHint().width(), cursor.height())
                           .expandedTo(m_completer->minimumSize());
    // The top of the cursor line goes in as aboveY, so popupGeometry can open the pop-up above the
    // line.
    m_completer->setGeometry(popupGeometry(below, viewport()->mapToGlobal(cursor.topLeft()).y(), size,
                                           screenAt(below)));
    m_completer->popup(word);
}

QRect MDEditCompleter::screenAt(const QPoint &globalPosition) const
{
    const QScreen *screen = QGuiApplication::screenAt(globalPosition);
    // Falls back to the widget's screen when the point lies on no screen, and to an invalid rect
    // when there is none, which popupGeometry takes as no limit.
    if (!screen)
        screen = this->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QRect MDEditCompleter::popupGeometry(const QPoint &below, int aboveY, const QSize &size,
                                     const QRect &available)
{
    QRect geometry(below, size);
    if (!available.isValid())
        return geometry;
    // Shrinking first makes a pop-up larger than the screen still fit after the moves below.
    geometry.setSize(size.boundedTo(available.size()));
    // Near the right edge the pop-up slides left; near the bottom it opens above the line.
    if (geometry.right() > available.right())
        geometry.moveRight(available.right());
    if (geometry.bottom() > available.bottom())
        geometry.moveBottom(qMin(aboveY, available.bottom() + 1) - 1);
    // Left and top are fixed last, so when the pop-up is as large as the area its top-left corner
    // stays visible.
    if (geometry.left() < available.left())
        geometry.moveLeft(available.left());
    if (geometry.top() < available.top())
        geometry.moveTop(available.top());
    return geometry;
}

QList<QRect> MDEditCompleter::getRefRects()
{
    // Recomputed only after something marked the cache dirty; otherwise every hover reuses the
    // same list.
    if (!m_refRectsDirty)
        return m_refRects;
    m_refRects.clear();
    m_refRectsDirty = false;
    const QRect view = viewport()->rect();
    // Only the blocks from the one at the viewport's top-left to the one at its bottom-right are
    // scanned, so a long document costs about one screen.
    QTextBlock block = cursorForPosition(view.topLeft()).block();
    const QTextBlock last = cursorForPosition(view.bottomRight()).block();
    for (; block.isValid(); block = block.next()) {
        for (const references::Match &match : references::findAll(block.text())) {
            QTextCursor cursor(block);
            // Match offsets are within the block and become document positions here; cursorRect of
            // a zero-width cursor at the start and at the end bounds the reference.
            cursor.setPosition(block.position() + int(match.start));
            const QRect start = cursorRect(cursor);
            cursor.setPosition(block.position() + int(match.start + match.length));
            const QRect end = cursorRect(cursor);
            if (start.top() == end.top()) {
                m_refRects << QRect(start.topLeft(), end.bottomRight());
            } else { // wrapped: to the right edge, then from the left edge
                m_refRects << QRect(start.topLeft(), QPoint(view.right(), start.bottom()))
                           << QRect(QPoint(view.left(), start.bottom() + 1), end.bottomRight());
            }
        }
        // Checked after the block is scanned, so the last visible block is included.
        if (block == last)
            break;
    }
    return m_refRects;
}

QString MDEditCompleter::referenceAt(const QPoint &position)
{
    for (const QRect &rect : getRefRects()) {
        // A rectangle hit is followed by reading the reference from the text at that point, which
        // can still come back empty.
        if (rect.contains(position))
            return refUnderCursor(cursorForPosition(position));
    }
    return QString();
}

void MDEditCompleter::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // While the chooser is open, the keys that confirm, cancel or move are ignored here, so the
    // text gets no newline or tab from them.
    if (m_completer && m_completer->isVisible()
        && (key == Qt::Key_Enter || key == Qt::Key_Return || key == Qt::Key_Escape
            || key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        event->ignore();
        return;
    }
    // Ctrl alone: with Shift or another modifier held as well, Space goes to the text.
    if (key == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
        popupCompleter();
        event->accept();
        return;
    }
    // Any other key closes the chooser before the text handles the key.
    if (m_completer)
        m_completer->hide();
    MDEditView::keyPressEvent(event);
}

void MDEditCompleter::mouseMoveEvent(QMouseEvent *event)
{
    beginTooltipMoveEvent();
    MDEditView::mouseMoveEvent(event);
    endTooltipMoveEvent();
    const QString ref = referenceAt(event->position().toPoint());
    ReferenceTargetHost *host = ReferenceTargetHost::current();
    // Without a host or a project there is nothing to describe, so references behave as plain
    // text.
    Project *project = host ? host->referenceProject() : nullptr;
    if (ref.isEmpty() || !project) {
        // The link level below has already put the pointer back when it found nothing either.
        hideTooltip();
        return;
    }
    setPointingCursor();
    showTooltip(event->globalPosition().toPoint(), references::tooltip(*project, ref));
}

void MDEditCompleter::mouseReleaseEvent(QMouseEvent *event)
{
    MDEditView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QString ref = referenceAt(event->position().toPoint());
    if (ref.isEmpty())
        return;
    restorePointingCursor();
    references::open(ref);
}

void MDEditCompleter::documentSwitched()
{
    MDEditView::documentSwitched();
    // A shared document replaces the view's own: the places of references follow the new one.
    const auto dirty = [this] { m_refRectsDirty = true; };
    connect(document(), &QTextDocument::contentsChanged, this, dirty);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, dirty);
    // Marked dirty here too, since rectangles computed for the old document no longer apply.
    m_refRectsDirty = true;
}

void MDEditCompleter::resizeEvent(QResizeEvent *event)
{
    MDEditView::resizeEvent(event);
    // Wrapping changes with the width, so the rectangles must be computed again.
    m_refRectsDirty = true;
}

void MDEditCompleter::scrollContentsBy(int dx, int dy)
{
    MDEditView::scrollContentsBy(dx, dy);
    // The rectangles are in viewport coordinates, so any scroll makes them stale.
    m_refRectsDirty = true;
}

void MDEditCompleter::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // Deleted on close, since popup returns at once and nothing else deletes the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // value(0) is null for an empty menu and inserting before null appends, so the new action
    // comes first either way.
    QAction *first = menu->actions().value(0);
    auto *insert = new QAction(tr("Insert reference"), menu);
    connect(insert, &QAction::triggered, this, &MDEditCompleter::popupCompleter);
    menu->insertAction(first, insert);
    menu->insertSeparator(first);
    menu->popup(event->globalPos());
}
