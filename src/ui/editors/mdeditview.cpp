/*
 * Adds Markdown editing on top of the shared text editor. Return continues list items, blockquotes
 * and code fences. The view scrolls to keep the cursor's line off the edges, or centred. Links and
 * images under the pointer get a pointing cursor and a tooltip or image preview, and they open on
 * a Ctrl-release. Clickable areas are found only for the visible paragraphs and cached in
 * m_clickRects: content edits, layout size changes, resizes and scrolls mark the cache dirty, and
 * clickableAt rebuilds it on the next lookup. Cursor moves drive centring and, in focus mode,
 * rehighlighting of the paragraph left and the paragraph entered.
 */
#include "ui/editors/mdeditview.h"

#include "core/markdown/markdownstates.h"
#include "core/settings/settings.h"
#include "ui/common/uifunctions.h"
#include "ui/editors/imagetooltip.h"
#include "ui/highlighters/markdownhighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QJsonValue>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

Q_LOGGING_CATEGORY(lcMDEditView, "pellucidan.editors.mdeditview")

// "[^\n]" keeps a pattern inside one line. The item number is one group so that 19 continues
// with 20 (a repeated one-character group would capture only its last digit).
const QRegularExpression MDEditView::blockquoteRegex(QStringLiteral("^ {0,3}(>\\s*)+"));
// Groups are 1 indent, 3 number or letters, 4 delimiter and 5 spacing; a bullet leaves 3 and 4
// empty. For "  12. item", group 1 is "  ", group 3 is "12", group 4 is "." and group 5 is " ".
const QRegularExpression MDEditView::listRegex(
    QStringLiteral("^(\\s*)([+*-]|([0-9a-z]+)([.\\)]))(\\s+)"));
const QRegularExpression MDEditView::inlineLinkRegex(QStringLiteral("\\[([^\\n]+)\\]\\(([^\\n]+)\\)"));
// Group 1 is the alt text and group 2 the address, which mouseMoveEvent hands to the preview.
const QRegularExpression MDEditView::imageRegex(QStringLiteral("!\\[([^\\n]*)\\]\\(([^\\n]+)\\)"));
// Group 2 holds a scheme-prefixed address and group 4 an e-mail address; exactly one of the two
// alternatives matches.
const QRegularExpression MDEditView::automaticLinkRegex(
    QStringLiteral("(<([a-zA-Z]+\\:[^\\n]+)>)|(<([^\\n]+@[^\\n]+)>)"));

namespace {

bool textEditorFlag(const char *key)
{
    return settings().subValue(QStringLiteral("textEditor"), QLatin1String(key)).toBool();
}

// Focus mode is a mode's name ("sentence", "line", "paragraph") or a false-like value.
bool focusModeOn()
{
    // A value that is not a string converts to an empty name, so it reads as off.
    const QJsonValue mode = settings().subValue(QStringLiteral("textEditor"), QStringLiteral("focusMode"));
    const QString name = mode.toString();
    return name == u"sentence" || name == u"line" || name == u"paragraph";
}

QString leadingWhitespace(const QString &text)
{
    int i = 0;
    // Only spaces and tabs count; a line of nothing but blanks returns whole.
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    return text.left(i);
}

// The marker after `marker`: numbers count on, letters step through the alphabet (z, aa, ab...).
QString nextMarker(const QString &marker)
{
    bool isNumber = false;
    // "19" gives "20". Otherwise the rightmost letter below 'z' steps up and each 'z' after it
    // wraps to 'a': "az" gives "ba", and "zz" gives "aaa" through the final prepend.
    const qlonglong number = marker.toLongLong(&isNumber);
    if (isNumber)
        return QString::number(number + 1);
    QString next = marker;
    for (int i = next.size() - 1; i >= 0; --i) {
        if (next.at(i) < QLatin1Char('z')) {
            next[i] = QChar(next.at(i).unicode() + 1);
            return next;
        }
        next[i] = QLatin1Char('a');
    }
    return QLatin1Char('a') + next;
}

} // namespace

MDEditView::MDEditView(QWidget *parent, const QModelIndex &index, const QString &html,
                       std::optional<bool> spellcheck, const QString &dict, bool autoResize)
    : textEditView(parent, QModelIndex(), html, spellcheck, true, dict, autoResize)
{
    m_highlighting = true;
    m_textFormat = QStringLiteral("md");
    connect(this, &QTextEdit::cursorPositionChanged, this, &MDEditView::cursorPositionHasChanged);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &MDEditView::scrollBarRangeChanged);
    // Hooks the cache-dirtying signals to the starting document; later switches reach this
    // override through switchDocument.
    documentSwitched();
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    if (index.isValid())
        setCurrentModelIndex(index);
}

MDEditView::~MDEditView()
{
    // Pops the application override cursor if this editor pushed it, so the pointing hand does not
    // outlive the editor.
    restorePointingCursor();
    // The text edit tears its document down after this part of the object is gone: its last
    // signals must not reach these handlers.
    disconnect(document(), nullptr, this, nullptr);
    disconnect(document()->documentLayout(), nullptr, this, nullptr);
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    disconnect(this, &QTextEdit::cursorPositionChanged, this, nullptr);
}

void MDEditView::documentSwitched()
{
    // Both an edit and a re-layout move text, so either one makes the cached click rectangles
    // stale.
    const auto dirty = [this] { m_clickRectsDirty = true; };
    connect(document(), &QTextDocument::contentsChanged, this, dirty);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, dirty);
    m_clickRectsDirty = true;
}

std::unique_ptr<BasicHighlighter> MDEditView::createHighlighter()
{
    return std::make_unique<MarkdownHighlighter>(this);
}

void MDEditView::setCurrentModelIndex(const QModelIndex &index)
{
    textEditView::setCurrentModelIndex(index);
    const QRect cursor = cursorRect();
    if (!viewport()->rect().contains(cursor))
        centerCursor(true);
}

void MDEditView::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Return without a selection is handled here. A selection, and keys such as keypad
    // Enter, take the default path.
    const bool plainReturn = event->key() == Qt::Key_Return && !textCursor().hasSelection();
    if (!plainReturn) {
        textEditView::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    // The edits made below, including those through handleCarriageReturn's own cursor, form one
    // undo step.
    cursor.beginEditBlock();
    // After the two spaces the line ends in a hard break, so handleCarriageReturn continues a list
    // item with blanks instead of a new marker. "- item" becomes "- item  " and a new line of "
    // ".
    if (event->modifiers() & Qt::ShiftModifier)
        cursor.insertText(QStringLiteral("  ")); // a Markdown hard line break
    if (event->modifiers() & Qt::ControlModifier)
        cursor.insertText(QStringLiteral("\n"));
    else
        handleCarriageReturn();
    cursor.endEditBlock();
    ensureCursorVisible();
    event->accept();
}

void MDEditView::handleCarriageReturn()
{
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    // When the line is split mid-text, the new line gets only the indent left of the cursor.
    // Splitting "    foo" at column 2 inserts "\n  ", and the moved "  foo" keeps its four spaces.
    const int column = cursor.positionInBlock();
    QString indent = leadingWhitespace(text);
    if (column < text.size()) {
        cursor.insertText(QLatin1Char('\n') + indent.left(column));
        setTextCursor(cursor);
        return;
    }
    // The block state comes from the highlighter's Markdown states, so continuation follows what
    // was highlighted.
    const int state = block.userState();
    QString insert = QLatin1Char('\n') + indent;
    if (state == MarkdownStateNumberedList || state == MarkdownStateBulletPointList) {
        const QRegularExpressionMatch match = listRegex.match(text);
        if (match.hasMatch()) {
            // Trimmed lengths are equal only when nothing follows the marker, as in "- ". The
            // marker is then replaced by its bare indent, leaving that line blank.
            if (match.captured(0).trimmed().size() == text.trimmed().size()) {
                // An item holding only its marker ends the list.
                cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
                cursor.insertText(match.captured(1) + QLatin1Char('\n'));
                setTextCursor(cursor);
                return;
            }
            // A bullet repeats its whole match. An ordered item gets its successor: "  9) x"
            // continues with "  10) ".
            QString marker = match.captured(3).isEmpty()
                ? match.captured(0)
                : match.captured(1) + nextMarker(match.captured(3)) + match.captured(4)
                    + match.captured(5);
            if (text.endsWith(QStringLiteral("  ")))
                marker = QString(marker.size(), QLatin1Char(' '));
            insert = QLatin1Char('\n') + marker;
        }
    } else if (state == MarkdownStateBlockquote) {
        // Repeats the whole quote prefix, so "> > text" continues with "> > ".
        insert = QLatin1Char('\n') + blockquoteRegex.match(text).captured(0);
    } else if ((state == MarkdownStateInGithubCodeFence || state == MarkdownStateInPandocCodeFence)
               && block.previous().userState() != state) {
        // The fence closes with its bare run of backticks or tildes: an info string
        // ("```python") on the closing line would open another block instead.
        static const QRegularExpression fenceRegex(QStringLiteral("^\\s*(`{3,}|~{3,})"));
        const QString closing = fenceRegex.match(text).captured(0);
        // Only on the opening line, where the previous block is not in the fence state. A blank
        // line and the closing fence are inserted, and the cursor goes to the blank line, which is
        // now block.next().
        cursor.insertText(QStringLiteral("\n\n") + (closing.isEmpty() ? text : closing));
        cursor.setPosition(block.next().position());
        setTextCursor(cursor);
        return;
    }
    cursor.insertText(insert);
    setTextCursor(cursor);
}

QRect MDEditView::cursorLineRect() const
{
    // Centring reads only the height of the cursor's line: finding its horizontal place too
    // would shape the line once more at every keystroke.
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QTextLayout *layout = block.layout();
    // While an input method composes, the layout's text differs from the block's, so the full
    // cursor rectangle is used.
    if (!layout || !layout->preeditAreaText().isEmpty())
        return cursorRect();
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    if (!line.isValid())
        return cursorRect();
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
    // The x value and the 1-pixel width are placeholders; only top and height matter to
    // centerCursor.
    return QRectF(0, blockRect.top() + line.y(), 1, line.height())
        .toRect()
        .translated(0, -verticalScrollBar()->value());
}

void MDEditView::centerCursor(bool force)
{
    const QRect cursor = cursorLineRect();
    const QRect view = viewport()->rect();
    // With the line's centre at y 500 and the viewport's at 300, the bar moves down by 200; the
    // scroll bar clamps the value to its range.
    if (force || textEditorFlag("alwaysCenter") || cursor.top() <= view.top()
        || cursor.bottom() >= view.bottom()) {
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + cursor.center().y() - view.center().y());
    }
}

void MDEditView::cursorPositionHasChanged()
{
    centerCursor();
    // Only a Markdown highlighter rehighlights here; a shared document may carry another kind.
    auto *markdown = dynamic_cast<MarkdownHighlighter *>(highlighter());
    if (!markdown || refusesFocusMode() || !focusModeOn())
        return;
    // The initial -1 finds no block, so the first move rehighlights only the current paragraph.
    const QTextBlock previous = document()->findBlock(m_lastCursorPosition);
    m_lastCursorPosition = textCursor().position();
    const QTextBlock current = textCursor().block();
    if (previous.isValid() && previous != current)
        markdown->rehighlightBlock(previous);
    markdown->rehighlightBlock(current);
}

void MDEditView::scrollBarRangeChanged(int, int max)
{
    if (!textEditorFlag("alwaysCenter"))
        return;
    // Room below the last line, so that it too can stand in the middle.
    QScrollBar *bar = verticalScrollBar();
    // Without the blocker, changing the maximum would emit rangeChanged again and re-enter this
    // handler.
    const QSignalBlocker blocker(bar);
    bar->setMaximum(max + viewport()->height());
}

void MDEditView::resizeEvent(QResizeEvent *event)
{
    textEditView::resizeEvent(event);
    m_clickRectsDirty = true;
}

void MDEditView::scrollContentsBy(int dx, int dy)
{
    textEditView::scrollContentsBy(dx, dy);
    m_clickRectsDirty = true;
}

QList<MDEditView::ClickThing> MDEditView::getClickRects()
{
    if (!m_clickRectsDirty)
        return m_clickRects;
    m_clickRects.clear();
    m_clickRectsDirty = false;
    // Only the visible paragraphs can be under the pointer; long texts are not searched whole.
    const QRect view = viewport()->rect();
    // The blocks under the viewport's corners bound the scan.
    QTextBlock block = cursorForPosition(view.topLeft()).block();
    const QTextBlock last = cursorForPosition(view.bottomRight()).block();
    QList<ClickThing> images, automatic, inlineLinks;
    for (; block.isValid(); block = block.next()) {
        const QString text = block.text();
        const struct {
            const QRegularExpression *regex;
            QList<ClickThing> *into;
        } kinds[] = {{&imageRegex, &images}, {&automaticLinkRegex, &automatic},
                     {&inlineLinkRegex, &inlineLinks}};
        for (const auto &kind : kinds) {
            auto matches = kind.regex->globalMatch(text);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + match.capturedStart());
                const QRect start = cursorRect(cursor);
                cursor.setPosition(block.position() + match.capturedEnd());
                const QRect end = cursorRect(cursor);
                const auto add = [&](const QRect &rect) {
                    kind.into->append({rect, kind.regex, match.capturedTexts()});
                };
                // A match on one visual line gets one rectangle. A wrapped match gets its first
                // line to the right edge, a full-width band for any lines between, and its last
                // line from the left edge.
                if (start.top() == end.top()) {
                    add(QRect(start.topLeft(), end.bottomRight()));
                } else {
                    add(QRect(start.topLeft(), QPoint(view.right(), start.bottom())));
                    if (end.top() > start.bottom() + 1)
                        add(QRect(QPoint(view.left(), start.bottom() + 1),
                                  QPoint(view.right(), end.top() - 1)));
                    add(QRect(QPoint(view.left(), end.top()), end.bottomRight()));
                }
            }
        }
        if (block == last)
            break;
    }
    // Images first: the inline-link pattern matches them too.
    m_clickRects = images + automatic + inlineLinks;
    return m_clickRects;
}

const MDEditView::ClickThing *MDEditView::clickableAt(const QPoint &position)
{
    getClickRects();
    // The pointer returned points into m_clickRects and stays valid only until the cache is
    // rebuilt; callers use it at once.
    for (const ClickThing &thing : std::as_const(m_clickRects)) {
        if (thing.rect.contains(position))
            return &thing;
    }
    return nullptr;
}

void MDEditView::setPointingCursor()
{
    // m_pointing records that this editor owns the override. An override pushed by someone else is
    // neither stacked over nor popped.
    if (!m_pointing && !QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_pointing = true;
    }
}

void MDEditView::restorePointingCursor()
{
    if (m_pointing) {
        QApplication::restoreOverrideCursor();
        m_pointing = false;
    }
}

void MDEditView::mouseMoveEvent(QMouseEvent *event)
{
    // The base handler may show or hide a spelling tooltip; the bracketing keeps the hideTooltip
    // below from removing a tooltip it did not show.
    beginTooltipMoveEvent();
    textEditView::mouseMoveEvent(event);
    endTooltipMoveEvent();
    const QPoint position = event->position().toPoint();
    const ClickThing *thing = clickableAt(position);
    if (!thing) {
        restorePointingCursor();
        hideTooltip();
        return;
    }
    setPointingCursor();
    QString tip;
    if (thing->regex == &automaticLinkRegex) {
        // The tooltip shows the address from whichever alternative matched.
        tip = thing->texts.value(2).isEmpty() ? thing->texts.value(4) : thing->texts.value(2);
    } else if (thing->regex == &inlineLinkRegex) {
        tip = thing->texts.value(1).isEmpty() ? thing->texts.value(2) : thing->texts.value(1);
    } else {
        // The preview is placed one rectangle-height below the pointer, in viewport coordinates.
        ImageTooltip::fromUrl(thing->texts.value(2), position + QPoint(0, thing->rect.height()), this);
        return;
    }
    // Text from the document is shown as it is written, never read as HTML.
    showTooltip(event->globalPosition().toPoint(),
                Qt::convertFromPlainText(tr("%1 (CTRL+Click to open)").arg(tip)));
}

void MDEditView::mouseReleaseEvent(QMouseEvent *event)
{
    textEditView::mouseReleaseEvent(event);
    // A plain click only moves the cursor; a link opens only on release with Ctrl held.
    if (!(event->modifiers() & Qt::ControlModifier))
        return;
    const ClickThing *thing = clickableAt(event->position().toPoint());
    if (!thing)
        return;
    QString target;
    if (thing->regex == &automaticLinkRegex) {
        // An e-mail autolink leaves group 2 empty, so group 4 is opened as a mailto: address.
        // Inline links and images both open their group 2 address.
        target = thing->texts.value(2);
        if (target.isEmpty())
            target = QStringLiteral("mailto:") + thing->texts.value(4);
    } else {
        target = thing->texts.value(2);
    }
    restorePointingCursor();
    // AssumeLocalFile makes a bare path open as a local file rather than be guessed as a web
    // address.
    openURL(QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile));
}

void MDEditView::doTooltip(const QPoint &position, const QString &message)
{
    // Takes viewport coordinates, unlike showTooltip, which expects a global position.
    QToolTip::showText(viewport()->mapToGlobal(position), message, this);
}
