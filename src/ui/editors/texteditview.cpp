#include "ui/editors/texteditview.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/enums.h"
#include "core/models/charactermodel.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/textdocument.h"
#include "core/models/textdocumentregistry.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"
#include "core/spelling/basicdictionary.h"
#include "core/spelling/spellchecker.h"
#include "ui/common/changedcells.h"
#include "ui/common/referencetargethost.h"
#include "ui/editors/spellaction.h"
#include "ui/editors/textlayoutdevice.h"
#include "ui/highlighters/basichighlighter.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

Q_LOGGING_CATEGORY(lcTextEditView, "pellucidan.editors.texteditview")

namespace {

// Whether the text holds a letter written right to left (the only thing that makes a
// paragraph's own direction anything but left to right).
bool holdsRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x0590) // below Hebrew, every letter runs left to right
            continue;
        char32_t ucs4 = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ucs4 = QChar::surrogateToUcs4(c, text[++i].unicode());
        const QChar::Direction direction = QChar::direction(ucs4);
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return true;
    }
    return false;
}

// The shared documents of the project a model belongs to.
TextDocumentRegistry *registryOf(const QAbstractItemModel *model)
{
    auto *project = model ? qobject_cast<Project *>(model->parent()) : nullptr;
    return project ? project->documents() : nullptr;
}

} // namespace

// Wraps a message at word boundaries into lines of at most `width` characters.
QStringList textEditView::wrapped(const QString &message, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : message.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += line.isEmpty() ? word : QLatin1Char(' ') + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

textEditView::textEditView(QWidget *parent, const QModelIndex &index, const QString &html,
                           std::optional<bool> spellcheck, bool highlighting, const QString &dict,
                           bool autoResize)
    : QTextEdit(parent), m_highlighting(highlighting), m_dictName(dict),
      m_updateTimer(new QTimer(this)), m_layoutDevice(std::make_unique<TextLayoutDevice>(viewport()))
{
    setAcceptRichText(false);
    document()->documentLayout()->setPaintDevice(m_layoutDevice.get());
    m_defaultFontSize = qApp->font().pointSize();
    m_updateTimer->setSingleShot(true);
    m_updateTimer->setInterval(500);
    connect(m_updateTimer, &QTimer::timeout, this, &textEditView::submit);
    connect(document(), &QTextDocument::contentsChange, this, &textEditView::documentChanged);
    connect(this, &QTextEdit::cursorPositionChanged, this, &textEditView::keepCursorParagraphShaped);
    m_lastRevision = document()->revision();
    setEnabled(false);
    // Known before the text is first highlighted, so that it is highlighted once. The
    // dictionary itself is read when a text first needs it.
    m_spellcheck = spellcheck.value_or(settings().value(QStringLiteral("spellcheck")).toBool());
    if (m_dictName.isEmpty())
        m_dictName = settings().value(QStringLiteral("dict")).toString();

    if (index.isValid())
        setCurrentModelIndex(index);
    else if (!html.isEmpty()) {
        disconnectDocument();
        setHtml(html);
        reconnectDocument();
        setReadOnly(true);
    }

    if (m_highlighting && !m_highlighter) {
        m_highlighter = std::make_unique<BasicHighlighter>(this);
        m_highlighter->setDefaultBlockFormat(m_defaultBlockFormat);
    }
    if (autoResize)
        setAutoResize(true);
}

textEditView::~textEditView()
{
    // A shared document goes on for the other views; it must no longer refer to this one.
    if (m_shared)
        leaveSharedDocument();
    // The highlighter refers to this editor; it goes first. Detaching it re-lays out the text,
    // which must not reach listeners that may already be gone.
    const QSignalBlocker blockEditor(this);
    const QSignalBlocker blockDocument(document());
    m_highlighter.reset();
    disconnect(document(), nullptr, this, nullptr);
    document()->documentLayout()->setPaintDevice(viewport());
}

BasicHighlighter *textEditView::highlighter() const
{
    if (m_shared)
        return qobject_cast<BasicHighlighter *>(m_shared->highlighter());
    return m_highlighter.get();
}

bool textEditView::showSharedDocument(const QModelIndex &cell)
{
    TextDocumentRegistry *registry = registryOf(cell.model());
    TextDocument *shared = registry ? registry->documentFor(cell) : nullptr;
    if (!shared)
        return false;
    if (shared == m_shared) {
        takeSharedDocument();
        return true;
    }
    if (m_shared)
        leaveSharedDocument();
    m_highlighter.reset(); // the shared document has its own
    m_shared = shared;
    switchDocument(shared->document());
    shared->attach(this);
    // The project closing takes its documents along: this field goes back to one of its own.
    m_sharedGone = connect(shared, &QObject::destroyed, this, [this] {
        m_shared = nullptr;
        switchDocument(nullptr);
        setEnabled(false);
    });
    m_sharedLead = connect(shared, &TextDocument::activeViewChanged, this, [this](QObject *view) {
        if (view == this)
            takeSharedDocument();
    });
    connect(shared, &TextDocument::committed, this, &textEditView::submitted);
    takeSharedDocument();
    return true;
}

void textEditView::leaveSharedDocument()
{
    TextDocument *shared = m_shared;
    m_shared = nullptr;
    disconnect(m_sharedGone);
    disconnect(m_sharedLead);
    disconnect(shared, &TextDocument::committed, this, &textEditView::submitted);
    // The highlighter follows this field's cursor: another view leads it from now on.
    if (auto *shown = qobject_cast<BasicHighlighter *>(shared->highlighter()); shown && shown->editor() == this)
        shared->setHighlighter(nullptr);
    if (shared->document()->documentLayout()->paintDevice() == m_layoutDevice.get())
        shared->document()->documentLayout()->setPaintDevice(nullptr);
    switchDocument(nullptr);
    shared->detach(this);
}

void textEditView::switchDocument(QTextDocument *next)
{
    QTextDocument *previous = document();
    if (QTextLayout *kept = m_shapedParagraph.isNull() ? nullptr : m_shapedParagraph.block().layout())
        kept->setCacheEnabled(false); // a shared document stays, without this field's cursor
    m_shapedParagraph = QTextCursor();
    disconnect(previous, nullptr, this, nullptr);
    disconnect(previous->documentLayout(), nullptr, this, nullptr);
    const bool connected = m_documentConnected;
    m_documentConnected = false;
    setDocument(next); // null: a new, empty document of the field's own
    m_documentConnected = connected;
    connect(document(), &QTextDocument::contentsChange, this, &textEditView::documentChanged);
    m_lastRevision = document()->revision();
    if (!m_shared)
        document()->documentLayout()->setPaintDevice(m_layoutDevice.get());
    if (m_autoResize)
        setAutoResize(true);
    documentSwitched();
}

void textEditView::documentSwitched() {}

void textEditView::keepCursorParagraphShaped()
{
    // Qt throws a paragraph's shaped glyphs away once it is laid out, and shapes its lines again
    // to draw them and to place the cursor: at each keystroke in a ten-line paragraph, that is
    // most of the work. The paragraph being written keeps them (a paragraph's worth of memory).
    const QTextBlock current = textCursor().block();
    const bool same = !m_shapedParagraph.isNull() && m_shapedParagraph.document() == document();
    const QTextBlock kept = same ? m_shapedParagraph.block() : QTextBlock();
    if (kept != current && kept.isValid() && kept.layout())
        kept.layout()->setCacheEnabled(false);
    if (!current.isValid() || !current.layout()) {
        m_shapedParagraph = QTextCursor();
        return;
    }
    // Checked each time: a text set anew keeps the block but not its layout's setting.
    if (!current.layout()->cacheEnabled())
        current.layout()->setCacheEnabled(true);
    if (kept != current)
        m_shapedParagraph = QTextCursor(current);
}

void textEditView::takeSharedDocument()
{
    if (!m_shared)
        return;
    m_shared->setActiveView(this);
    QTextDocument *shared = m_shared->document();
    shared->documentLayout()->setPaintDevice(m_layoutDevice.get());
    if (shared->defaultFont() != font())
        shared->setDefaultFont(font());
    if (m_highlighting) {
        auto *current = qobject_cast<BasicHighlighter *>(m_shared->highlighter());
        // Another view of the same kind leads the highlighter: this one takes it over as it is.
        // A different kind (the themed distraction-free page, a plain field) highlights anew.
        auto *leader = current ? dynamic_cast<textEditView *>(current->editor()) : nullptr;
        const bool sameKind = current && leader && leader->metaObject() == metaObject()
            && leader->themeMode() == themeMode() && leader->m_defaultBlockFormat == m_defaultBlockFormat;
        if (sameKind) {
            current->setEditor(this);
        } else {
            std::unique_ptr<BasicHighlighter> made = createHighlighter();
            made->setDefaultBlockFormat(m_defaultBlockFormat);
            made->updateColorScheme(false);
            m_shared->setHighlighter(std::move(made));
        }
    } else if (m_shared->highlighter()) {
        m_shared->setHighlighter(nullptr);
    }
    // Laid out for this field's width, unless it already is.
    if (isVisible() && lineWrapMode() == QTextEdit::WidgetWidth
        && qAbs(shared->textWidth() - viewport()->width()) > 0.5) {
        QResizeEvent resized(viewport()->size(), QSize(-1, -1));
        QTextEdit::resizeEvent(&resized);
    }
}

void textEditView::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    if (m_shared && m_shared->activeView() != this)
        takeSharedDocument();
}

void textEditView::setModel(QAbstractItemModel *model)
{
    if (model == m_model && m_dataChanged)
        return;
    for (const QMetaObject::Connection &connection : {m_dataChanged, m_reset, m_removed})
        disconnect(connection);
    m_model = model;
    if (!model)
        return;
    m_dataChanged = connect(model, &QAbstractItemModel::dataChanged, this,
                            [this](const QModelIndex &tl, const QModelIndex &br) { update(tl, br); });
    // A removed row takes its cell with it: the field must not go on showing or writing it.
    m_reset = connect(model, &QAbstractItemModel::modelReset, this, &textEditView::cellsMayBeGone);
    m_removed = connect(model, &QAbstractItemModel::rowsRemoved, this, &textEditView::cellsMayBeGone);
}

void textEditView::cellsMayBeGone()
{
    if (!m_multi) {
        if (!m_index.isValid() && isEnabled() && !isReadOnly())
            setCurrentModelIndex(QModelIndex());
        return;
    }
    m_indexes.removeIf([](const QPersistentModelIndex &index) { return !index.isValid(); });
    if (m_indexes.isEmpty()) {
        setCurrentModelIndex(QModelIndex());
        return;
    }
    updateText();
}

void textEditView::bindToCell(const QModelIndex &index)
{
    if (index.isValid())
        setColumn(index.column());
    setCurrentModelIndex(index);
}

void textEditView::setDefaultBlockFormat(const QTextBlockFormat &format)
{
    m_defaultBlockFormat = format;
    if (BasicHighlighter *shown = highlighter())
        shown->setDefaultBlockFormat(format);
}

QModelIndex textEditView::inColumn(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == m_column)
        return index;
    return index.sibling(index.row(), m_column);
}

void textEditView::setCurrentModelIndex(const QModelIndex &index)
{
    // Bound again to the cell it shows (a view refreshing its selection): the writer's cursor,
    // selection and undo history stay.
    if (!m_multi && index.isValid() && m_index.isValid() && inColumn(index) == m_index
        && m_model == index.model()) {
        if (m_shared)
            takeSharedDocument();
        else
            updateText();
        return;
    }
    if (m_updateTimer->isActive())
        submit(); // typing for the previous cell reaches it before the binding moves
    m_indexes.clear();
    m_multi = false;
    if (m_shared)
        leaveSharedDocument(); // its typing reaches the model there
    if (!index.isValid()) {
        m_index = QPersistentModelIndex();
        setDocumentText(QString(), false);
        setEnabled(false);
        return;
    }
    setEnabled(true);
    m_index = QPersistentModelIndex(inColumn(index));
    if (m_variousShown) {
        setPlaceholderText(m_ownPlaceholder);
        m_variousShown = false;
    }
    // Writes go to the model the cell belongs to (a newly opened project brings new models).
    if (m_model != index.model())
        setModel(const_cast<QAbstractItemModel *>(index.model()));
    // An outline item's text is one document, shared by every view that shows it.
    if (m_index.column() == int(Enums::Outline::text) && registryOf(m_index.model())) {
        m_highlighter.reset();
        loadFontSettings();
        if (showSharedDocument(m_index))
            return;
    }
    setupEditorForIndex(m_index);
    loadFontSettings();
    // A new cell starts a new undo history: undoing must never bring back another item's text.
    m_updating = true;
    disconnectDocument();
    const QString text = cellText(m_index);
    if (text != toIdealText() || document()->isUndoAvailable() || document()->isRedoAvailable())
        setDocumentText(text, false);
    reconnectDocument();
    m_updating = false;
}

void textEditView::setCurrentModelIndexes(const QList<QModelIndex> &indexes)
{
    if (m_updateTimer->isActive())
        submit();
    if (m_shared)
        leaveSharedDocument();
    m_index = QPersistentModelIndex();
    m_indexes.clear();
    m_multi = true;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid())
            continue;
        m_indexes << QPersistentModelIndex(inColumn(index));
        setEnabled(true);
        if (m_model != index.model())
            setModel(const_cast<QAbstractItemModel *>(index.model()));
    }
    updateText();
}

QModelIndex textEditView::currentIndex() const
{
    return m_index;
}

void textEditView::setupEditorForIndex(const QModelIndex &)
{
    if (m_highlighting)
        replaceHighlighter();
}

std::unique_ptr<BasicHighlighter> textEditView::createHighlighter()
{
    return std::make_unique<BasicHighlighter>(this);
}

void textEditView::replaceHighlighter()
{
    // Taking the old highlighter's formats off and laying out the new one's changes the
    // document but is no typing: taken for typing, it would hold back changes made elsewhere
    // and later write this field's older text over them.
    const bool connected = m_documentConnected;
    disconnectDocument();
    m_highlighter.reset();
    m_highlighter = createHighlighter();
    m_highlighter->setDefaultBlockFormat(m_defaultBlockFormat);
    m_highlighter->updateColorScheme();
    m_lastRevision = document()->revision();
    m_documentConnected = connected;
}

QString textEditView::cellText(const QModelIndex &index) const
{
    return index.isValid() ? toString(index.data(Qt::DisplayRole)) : QString();
}

void textEditView::setDocumentText(const QString &text, bool keepCursor)
{
    const int position = textCursor().position();
    const int scroll = verticalScrollBar()->value();
    const bool connected = m_documentConnected;
    disconnectDocument();
    setLeftToRightThroughout(!holdsRightToLeft(text));
    setPlainText(text);
    if (keepCursor) {
        setCursorPosition(position);
        verticalScrollBar()->setValue(scroll);
    }
    m_lastRevision = document()->revision();
    m_userChanged = false;
    m_documentConnected = connected;
}

void textEditView::setCursorPosition(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
    setTextCursor(cursor);
}

// Qt looks for the first letter of every paragraph after the cursor at each keystroke to know
// its direction. In a text without any right-to-left letter that is always left to right:
// saying so once spares the search. The first right-to-left letter brings the search back.
void textEditView::setLeftToRightThroughout(bool on)
{
    QTextOption option = document()->defaultTextOption();
    const Qt::LayoutDirection direction = on ? Qt::LeftToRight : Qt::LayoutDirectionAuto;
    // A direction set by someone else is theirs.
    if (option.textDirection() == direction
        || (option.textDirection() != Qt::LayoutDirectionAuto && !m_leftToRightThroughout))
        return;
    m_leftToRightThroughout = on;
    option.setTextDirection(direction);
    document()->setDefaultTextOption(option);
}

void textEditView::updateText()
{
    if (m_updating || m_shared) // a shared document follows the model by itself
        return;
    m_updating = true;
    disconnectDocument();
    if (!m_multi) {
        const QString text = cellText(m_index);
        // The echo of our own write is equal: cursor, selection and undo history stay.
        if (text != toIdealText())
            setDocumentText(text, true);
    } else {
        QStringList values;
        for (const QPersistentModelIndex &index : std::as_const(m_indexes))
            values << cellText(index);
        values.removeDuplicates();
        if (values.size() <= 1) {
            if (m_variousShown) {
                setPlaceholderText(m_ownPlaceholder);
                m_variousShown = false;
            }
            const QString text = values.value(0);
            if (text != toIdealText())
                setDocumentText(text, true);
        } else {
            if (!m_variousShown) {
                m_ownPlaceholder = placeholderText();
                m_variousShown = true;
            }
            setDocumentText(QString(), false);
            setPlaceholderText(tr("Various"));
        }
        m_userChanged = false;
    }
    reconnectDocument();
    m_updating = false;
}

void textEditView::documentChanged(int position, int removed, int added)
{
    // Highlighting re-lays out text without editing it; only a new revision is an edit, and
    // not one of the paragraph formats the highlighter gives: taking that for typing would
    // write this field's text over newer text of the same cell from elsewhere.
    const int revision = document()->revision();
    if (revision == m_lastRevision && removed == added)
        return;
    m_lastRevision = revision;
    if (highlighter() && highlighter()->isApplyingBlockFormat())
        return;
    if (!m_documentConnected)
        return;
    if (m_leftToRightThroughout && added > 0) {
        QTextCursor cursor(document());
        const int last = document()->characterCount() - 1;
        cursor.setPosition(qMin(position, last));
        cursor.setPosition(qMin(position + added, last), QTextCursor::KeepAnchor);
        // Laid out again once the edit is over, not inside it.
        if (holdsRightToLeft(cursor.selectedText()))
            QMetaObject::invokeMethod(this, [this] { setLeftToRightThroughout(false); },
                                      Qt::QueuedConnection);
    }
    if (m_shared)
        return; // the shared document writes its typing back itself
    m_userChanged = true;
    m_updateTimer->start();
}

QString textEditView::toIdealText() const
{
    return TextDocument::plainTextOf(document());
}

void textEditView::flushCell()
{
    if (m_shared)
        m_shared->commit();
    else if (m_updateTimer->isActive())
        submit();
}

void textEditView::submit()
{
    m_updateTimer->stop();
    if (m_shared) {
        m_shared->commit();
        return;
    }
    if (m_updating)
        return;
    m_updating = true;
    const QString text = toIdealText();
    bool wrote = false;
    if (!m_multi) {
        if (m_index.isValid() && m_model && text != cellText(m_index)) {
            m_model->setData(m_index, text, Qt::EditRole);
            wrote = true;
        }
    } else if (m_userChanged && m_model) {
        for (const QPersistentModelIndex &index : std::as_const(m_indexes)) {
            if (index.isValid() && text != cellText(index)) {
                qCDebug(lcTextEditView) << "Submitting many indexes";
                m_model->setData(index, text, Qt::EditRole);
                wrote = true;
            }
        }
        m_userChanged = false;
    }
    m_updating = false;
    if (wrote)
        Q_EMIT submitted();
}

void textEditView::update(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Typing that waits for its pause is not thrown away by a reload: it is written when the
    // pause ends, and the writer never loses words. A shared document follows by itself.
    if (m_updating || m_updateTimer->isActive() || m_shared)
        return;
    if (!m_multi) {
        if (changeReachesCell(topLeft, bottomRight, m_index))
            updateText();
        return;
    }
    for (const QPersistentModelIndex &index : std::as_const(m_indexes)) {
        if (changeReachesRow(topLeft, bottomRight, index)) {
            updateText();
            return;
        }
    }
}

void textEditView::loadFontSettings()
{
    if (m_themeMode || m_multi || !m_index.isValid() || m_column != 10
        || !qobject_cast<const outlineModel *>(m_index.model()))
        return;
    const ProjectSettings &s = settings();
    const auto setting = [&s](const char *key) {
        return s.subValue(QStringLiteral("textEditor"), QLatin1String(key));
    };
    QFont font;
    font.fromString(setting("font").toString());
    const QString background = setting("backgroundTransparent").toBool()
        ? QStringLiteral("transparent")
        : setting("background").toString();
    QString sheet = QStringLiteral("textEditView, QTextEdit { background: %1; color: %2; "
                                   "font-family: \"%3\"; font-size: %4pt; }")
                        .arg(background, setting("fontColor").toString(), font.family())
                        .arg(font.pointSizeF());
    setStyleSheet(sheet);
    m_page = {setting("maxWidth").toInt(), setting("marginsLR").toInt(), setting("marginsTB").toInt()};
    updatePageMargins();
    // On a background of one solid colour the text area paints it itself and says so: Qt then
    // repaints only the text area where a letter or the cursor changed, instead of every
    // styled widget of the window behind it, at each keystroke and each blink. An empty
    // setting leaves the style's base colour, solid too.
    const QColor solid(background);
    m_paintsOwnBackground = background.trimmed().isEmpty() || (solid.isValid() && solid.alpha() == 255);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, m_paintsOwnBackground);
    m_defaultFontSize = qRound(font.pointSizeF());
    QWidget *container = parentWidget();
    if (container && container->metaObject() == &QWidget::staticMetaObject
        && !container->objectName().isEmpty())
        container->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; }")
                                     .arg(container->objectName(), background));
    setCursorWidth(setting("cursorWidth").toInt());

    QTextBlockFormat block;
    // A paragraph without a line height, an indent or an alignment is laid out exactly as one
    // at 100 %, 0 and left, and Qt reads the paragraph format again for every line it moves
    // down at each keystroke: only other values are set.
    const double lineSpacing = setting("lineSpacing").toDouble();
    if (lineSpacing != 100)
        block.setLineHeight(lineSpacing, QTextBlockFormat::ProportionalHeight);
    if (setting("indent").toBool() && setting("tabWidth").toDouble() != 0)
        block.setTextIndent(setting("tabWidth").toDouble());
    block.setTopMargin(setting("spacingAbove").toDouble());
    block.setBottomMargin(setting("spacingBelow").toDouble());
    switch (setting("textAlignment").toInt()) {
    case 0: break; // left
    case 1: block.setAlignment(Qt::AlignCenter); break;
    case 2: block.setAlignment(Qt::AlignRight); break;
    default: block.setAlignment(Qt::AlignJustify); break;
    }
    m_defaultBlockFormat = block;
    m_defaultCharFormat = QTextCharFormat();
    if (BasicHighlighter *shown = highlighter(); shown && shown->editor() == this) {
        shown->updateColorScheme(false);
        shown->setMisspelledColor(QColor(setting("misspelled").toString()));
        shown->setDefaultCharFormat(m_defaultCharFormat, false);
        shown->setDefaultBlockFormat(m_defaultBlockFormat, false);
        shown->rehighlightWhole();
    }
}

void textEditView::setAutoResize(bool on)
{
    m_autoResize = on;
    if (on) {
        connect(document(), &QTextDocument::contentsChanged, this, &textEditView::sizeChange,
                Qt::UniqueConnection);
        sizeChange();
    } else {
        disconnect(document(), &QTextDocument::contentsChanged, this, &textEditView::sizeChange);
    }
}

void textEditView::sizeChange()
{
    const int margins =
        settings().subValue(QStringLiteral("textEditor"), QStringLiteral("marginsTB")).toInt();
    const int height = int(document()->size().height()) + 2 * margins;
    if (height >= 0 && height <= 65000)
        setMinimumHeight(height);
}

void textEditView::updatePageMargins()
{
    if (!m_page.enabled)
        return;
    // The page fills the editor and the text column, at most maxWidth wide, sits in its middle;
    // the text never touches the page's edge.
    const int minimumSide = qMax(m_page.marginsLR, 16);
    setAttribute(Qt::WA_StyledBackground, true); // the page colour also beside the column
    const int room = width() - 2 * frameWidth();
    const int side = m_page.maxWidth > 0 ? qMax(minimumSide, (room - m_page.maxWidth) / 2) : minimumSide;
    setViewportMargins(side, m_page.marginsTB, side, m_page.marginsTB);
    // The column is drawn as a page of its own: its letters stand back from the page's edge.
    // Set only on a change, as a new margin lays the whole text out again.
    constexpr qreal pagePadding = 24;
    if (document()->documentMargin() != pagePadding)
        document()->setDocumentMargin(pagePadding);
}

void textEditView::resizeEvent(QResizeEvent *event)
{
    updatePageMargins();
    QTextEdit::resizeEvent(event);
    if (m_autoResize)
        sizeChange();
}

void textEditView::paintEvent(QPaintEvent *event)
{
    // The window moved to a screen of another resolution: the text is laid out again for it,
    // after this paint.
    if (m_layoutDevice->refresh())
        QMetaObject::invokeMethod(
            this, [this] { document()->markContentsDirty(0, document()->characterCount()); },
            Qt::QueuedConnection);
    if (m_paintsOwnBackground) {
        // The style sheet's colour, as the style put it in the palette.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), viewport()->palette().color(QPalette::Base));
    }
    QTextEdit::paintEvent(event);
}

void textEditView::setDict(const QString &name)
{
    const BasicDictionary *before = spellDictionary();
    if (!name.isEmpty()) {
        m_dictName = name;
        m_dictionary.reset();
        m_dictionaryTried = false;
    }
    // The window hands every editor its dictionary again when a project opens: highlighting a
    // long text anew for the same one is seconds lost.
    if (spellDictionary() != before)
        rehighlightAll();
}

void textEditView::toggleSpellcheck(bool on)
{
    // Not read to be compared: a dictionary never read has marked nothing (turning spelling off
    // in a project where it is off would read it for nothing).
    const BasicDictionary *before = m_spellcheck ? m_dictionary.get() : nullptr;
    m_spellcheck = on && highlighter();
    if (spellDictionary() != before)
        rehighlightAll();
}

void textEditView::rehighlightAll()
{
    if (BasicHighlighter *shown = highlighter(); shown && shown->editor() == this)
        shown->rehighlightWhole();
}

void textEditView::setThemeMode(bool on, const QVariantMap &theme)
{
    m_themeMode = on;
    m_themeData = theme;
    if (on) { // a theme's picture shows through the text
        m_paintsOwnBackground = false;
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
}

QTextDocument *textEditView::highlightedDocument() const
{
    return document();
}

QWidget *textEditView::textWidget() const
{
    return const_cast<textEditView *>(this);
}

int textEditView::cursorPosition() const
{
    return textCursor().position();
}

BasicDictionary *textEditView::spellDictionary() const
{
    return m_spellcheck ? loadedDictionary() : nullptr;
}

BasicDictionary *textEditView::loadedDictionary() const
{
    // Read once, when first needed: a window with no project open, and every field left empty,
    // starts without reading a dictionary.
    if (!m_dictionary && !m_dictionaryTried) {
        m_dictionaryTried = true;
        m_dictionary = Spellchecker::getDictionary(m_dictName);
    }
    return m_dictionary.get();
}

void textEditView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        paste(); // only the clipboard's text (insertFromMimeData), whatever else it holds
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
    if (event->key() != Qt::Key_Space)
        return;
    // Each finished word reaches the model and its counts at once (a long text, every second).
    if (m_shared)
        m_shared->commitWord();
    else
        submit();
}

bool textEditView::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void textEditView::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        textCursor().insertText(source->text());
}

void textEditView::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    submit();
}

void textEditView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QTextEdit::wheelEvent(event);
        return;
    }
    ProjectSettings &s = settings();
    QFont font;
    font.fromString(s.subValue(QStringLiteral("textEditor"), QStringLiteral("font")).toString());
    const double size = font.pointSizeF() + event->angleDelta().y() / 120.0;
    if (size >= 1) {
        font.setPointSizeF(size);
        s.setSubValue(QStringLiteral("textEditor"), QStringLiteral("font"), font.toString());
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            if (auto *editor = qobject_cast<textEditView *>(widget))
                editor->loadFontSettings();
        }
    }
    event->accept();
}

void textEditView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // The cursor goes to the clicked spot before the menu opens.
        QMouseEvent left(event->type(), event->position(), event->scenePosition(),
                         event->globalPosition(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QTextEdit::mousePressEvent(&left);
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void textEditView::mouseMoveEvent(QMouseEvent *event)
{
    beginTooltipMoveEvent();
    QTextEdit::mouseMoveEvent(event);
    if (spellDictionary()) {
        const int position = cursorForPosition(event->position().toPoint()).position();
        const QList<BasicMatch> matches = suggestionsFor(position, position);
        if (!matches.isEmpty() && !matches.first().msg.isEmpty())
            showTooltip(event->globalPosition().toPoint(),
                        Qt::convertFromPlainText(wrapped(matches.first().msg).join(QLatin1Char('\n'))));
        else
            hideTooltip();
    } else {
        hideTooltip();
    }
    endTooltipMoveEvent();
}

void textEditView::showTooltip(const QPoint &globalPosition, const QString &text)
{
    QToolTip::showText(globalPosition, text, this);
    m_tooltipActive = m_tooltipDepth;
}

void textEditView::hideTooltip()
{
    if (m_tooltipActive == m_tooltipDepth)
        QToolTip::hideText();
}

QList<BasicMatch> textEditView::suggestionsFor(int start, int end) const
{
    if (!loadedDictionary())
        return {};
    // Within one paragraph only that paragraph is handed over: a long text is not copied out on
    // every mouse move.
    const QTextBlock block = document()->findBlock(start);
    if (block.isValid() && block.contains(end)) {
        QList<BasicMatch> matches =
            m_dictionary->findSuggestions(block.text(), start - block.position(), end - block.position());
        for (BasicMatch &match : matches) {
            match.start += block.position();
            match.end += block.position();
        }
        return matches;
    }
    return m_dictionary->findSuggestions(toPlainText(), start, end);
}
