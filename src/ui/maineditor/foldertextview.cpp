/*
 * Shows every text under one outline folder as a single scrolling column of slots, filling each
 * slot with an editor only when it comes near the viewport. setRoot walks the model depth first
 * and creates one Entry and one fixed-height slot per title or text, with the slot's height
 * estimated. Scrolling, range changes and resizes restart a zero-interval single-shot timer, so
 * many of these in a row lead to one buildVisible pass. Each pass builds the slots inside the
 * visible window and frees their heights. That changes the scroll range, which starts the timer
 * again until no unbuilt slot is left in the window.
 */
#include "ui/maineditor/foldertextview.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/settings/settings.h"
#include "ui/common/cellbinding.h"
#include "ui/editors/mdeditview.h"

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Auto-height editors keep exactly the height of their text, so the column reads as one page.
void fitHeight(MDEditView *editor)
{
    // The settings margin counts once above and once below the text, plus two pixels. For example,
    // a 300 px document with 10 px margins gives 322.
    const int margins = settings().subValue(u"textEditor"_s, u"marginsTB"_s).toInt();
    const int height = int(editor->document()->size().height()) + 2 * margins + 2;
    // Heights outside 0 to 65000 are ignored, and the editor keeps its previous height.
    if (height >= 0 && height <= 65000)
        editor->setFixedHeight(height);
}

void makeAutoHeight(MDEditView *editor)
{
    // With no frame and no scroll bars, the editor's full height is its text, and the outer scroll
    // area does all the scrolling.
    editor->setFrameShape(QFrame::NoFrame);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Refitting on every document size change keeps the editor exactly as tall as its text while
    // the user types or the text wraps. The editor is the context object, so the connection ends
    // with it.
    QObject::connect(editor->document()->documentLayout(),
                     &QAbstractTextDocumentLayout::documentSizeChanged, editor,
                     [editor] { fitHeight(editor); });
    // Fits once now for the text the editor already holds, before any size change is reported.
    fitHeight(editor);
}

} // namespace

folderTextView::folderTextView(QWidget *parent)
    : QScrollArea(parent), m_buildTimer(new QTimer(this))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // With a zero-interval single-shot timer, any number of scheduleBuild calls in one event-loop
    // pass give a single buildVisible.
    m_buildTimer->setSingleShot(true);
    m_buildTimer->setInterval(0);
    connect(m_buildTimer, &QTimer::timeout, this, &folderTextView::buildVisible);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &folderTextView::scheduleBuild);
    // rangeChanged fires when built slots replace their estimated heights, so the window is
    // checked again after every build.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &folderTextView::scheduleBuild);
}

folderTextView::~folderTextView() = default;

void folderTextView::clear()
{
    // Entries go first so that no pass reaches the slots of the old container.
    m_entries.clear();
    // Removing the container from the scroll area and deleting it later takes every slot and
    // editor with it. Nulling the pointers makes setPageBackground and buildVisible do nothing
    // until the next setRoot.
    if (QWidget *old = takeWidget())
        old->deleteLater();
    m_container = nullptr;
    m_layout = nullptr;
}

void folderTextView::setPageBackground(const QString &color)
{
    // Only the current container is styled. setRoot makes a new, unstyled container, so the colour
    // must be set again after it.
    if (m_container)
        m_container->setStyleSheet(u"background: %1;"_s.arg(color));
}

void folderTextView::setRoot(const QModelIndex &folder, QAbstractItemModel *model, bool spellcheck,
                             const QString &dict)
{
    // Everything from a previous root is torn down first, so calling setRoot again rebuilds the
    // column from scratch.
    clear();
    m_model = model;
    m_spellcheck = spellcheck;
    m_dict = dict;
    m_container = new QWidget;
    m_container->setObjectName(u"editorWidgetFolderText"_s);
    m_layout = new QVBoxLayout(m_container);
    m_layout->setSpacing(0);
    if (model) {
        if (folder.isValid()) {
            Entry title;
            title.index = folder.siblingAtColumn(0);
            title.title = true;
            auto *outline = qobject_cast<outlineModel *>(model);
            // Heading depth comes from the outline item's level. Other models have no levels, so
            // they get 0.
            title.level = outline ? outline->itemFromIndex(folder)->level() : 0;
            addSlot(title, 40);
        }
        // With no folder index, column 0 of the invalid index is still invalid, so the root's
        // children are listed.
        addEntries(folder.siblingAtColumn(0));
    }
    // The expanding spacer under the last slot takes up the leftover height, so a short folder
    // stays packed at the top.
    m_layout->addItem(new QSpacerItem(10, 1000, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWidget(m_container);
    // Building waits for the next event-loop pass, when the container has its layout and the
    // viewport its size.
    scheduleBuild();
}

void folderTextView::addEntries(const QModelIndex &parent)
{
    // Only called after setRoot has checked the model, so m_model is set here.
    const int rows = m_model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = m_model->index(row, 0, parent);
        // A folder gets a title entry followed by its own children, in pre-order. Anything else
        // gets a text slot sized from its text.
        const bool folder = child.siblingAtColumn(Enums::Outline::type).data().toString() == u"folder";
        Entry entry;
        entry.index = child;
        entry.title = folder;
        if (auto *outline = qobject_cast<outlineModel *>(m_model.data()))
            entry.level = outline->itemFromIndex(child)->level();
        if (folder) {
            addSlot(entry, 40);
            addEntries(child);
        } else {
            addSlot(entry, estimateHeight(child.siblingAtColumn(Enums::Outline::text).data().toString()));
        }
    }
}

void folderTextView::addSlot(Entry entry, int estimate)
{
    // The slot's own layout starts empty. build later puts the editor, or the heading, and the
    // separator into it.
    entry.slot = new QWidget(m_container);
    auto *layout = new QVBoxLayout(entry.slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The fixed estimated height stands in until build, so the scroll range roughly matches the
    // finished column.
    entry.slot->setFixedHeight(estimate);
    m_layout->addWidget(entry.slot);
    m_entries.append(entry);
}

int folderTextView::estimateHeight(const QString &text) const
{
    const QFontMetrics metrics(font());
    // The width has a floor of 200 px for when the viewport has not yet been sized, and the
    // character width has a floor of 1 to avoid dividing by zero.
    const int width = std::max(200, viewport()->width() - 20);
    const int perLine = std::max(20, width / std::max(1, metrics.averageCharWidth()));
    const qsizetype paragraphs = text.count(u'\n') + 1;
    // Example: a viewport of 820 gives a width of 800, and an average width of 8 gives 100
    // characters per line. A 250-character text with two newlines gives 3 + 2 = 5 lines, and at a
    // line spacing of 18 that is 5 × 18 + 24 = 114 px, capped at 60000.
    const qsizetype lines = paragraphs + text.size() / perLine;
    // A separator line and the editor's margins come with every text.
    return int(std::min<qsizetype>(60000, lines * metrics.lineSpacing() + 24));
}

void folderTextView::scheduleBuild()
{
    // An empty column, for example after clear, never starts the timer.
    if (!m_entries.isEmpty())
        m_buildTimer->start();
}

void folderTextView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    scheduleBuild();
}

void folderTextView::buildVisible()
{
    if (!m_container || !m_model)
        return;
    // Activating the layout first brings the slot geometries up to date with the latest height
    // changes before they are compared with the window.
    m_layout->activate();
    // One screen above and below is built ahead, so scrolling never shows an empty slot.
    const int top = verticalScrollBar()->value() - viewport()->height();
    // Example: a scroll value of 1000 and a viewport of 600 give a window from 400 to 2200.
    const int bottom = verticalScrollBar()->value() + 2 * viewport()->height();
    bool built = false;
    for (Entry &entry : m_entries) {
        if (entry.editor || !entry.slot)
            continue;
        const QRect geometry = entry.slot->geometry();
        if (geometry.bottom() < top)
            continue;
        // Slots sit in layout order from top to bottom, so the first one below the window ends the
        // scan.
        if (geometry.top() > bottom)
            break;
        build(entry);
        built = true;
    }
    // Real heights replace the estimates; what moved into view is built on the next pass.
    if (built)
        scheduleBuild();
}

void folderTextView::build(Entry &entry)
{
    // An entry whose index has gone invalid, for example because its row was removed, stays an
    // empty slot.
    if (!entry.index.isValid())
        return;
    QLayout *layout = entry.slot->layout();
    if (entry.title) {
        // Outline level 0 becomes h1, and deeper levels stop at h5. The title is HTML-escaped so
        // that its text cannot add markup.
        const int level = std::min(entry.level + 1, 5);
        const QString title = entry.index.data().toString().toHtmlEscaped();
        // The heading is given no model index, so it shows the title but nothing ties it to a
        // model cell.
        auto *heading = new MDEditView(entry.slot, QModelIndex(),
                                       u"<h%1>%2</h%1>"_s.arg(level).arg(title), false);
        heading->setEnabled(true);
        makeAutoHeight(heading);
        layout->addWidget(heading);
        entry.editor = heading;
    } else {
        auto *editor = new MDEditView(entry.slot, QModelIndex(), QString(), m_spellcheck, m_dict);
        editor->setTabChangesFocus(false);
        if (auto *outline = qobject_cast<outlineModel *>(m_model.data()))
            editor->setStatusTip(outline->itemFromIndex(entry.index)->path());
        // Bound like the tab's own editor, so pending typing is written before every save.
        auto *binding = new CellBinding(editor, editor);
        // The binding keeps the editor and the item's text column in step. Only text editors get
        // one, and only they are announced through editorCreated.
        binding->bind(QModelIndex(entry.index).siblingAtColumn(Enums::Outline::text));
        makeAutoHeight(editor);
        layout->addWidget(editor);
        auto *line = new QFrame(entry.slot);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
        entry.editor = editor;
        Q_EMIT editorCreated(editor);
    }
    // Freeing the slot's height lets it follow the editor's fitted height. The new scroll range
    // then schedules the next pass.
    entry.slot->setMinimumHeight(0);
    entry.slot->setMaximumHeight(QWIDGETSIZE_MAX);
}

QList<MDEditView *> folderTextView::editors() const
{
    QList<MDEditView *> list;
    for (const Entry &entry : m_entries) {
        // Title headings and slots not yet built are left out.
        if (entry.editor && !entry.title)
            list << entry.editor;
    }
    return list;
}

MDEditView *folderTextView::editorFor(const QModelIndex &index) const
{
    for (const Entry &entry : m_entries) {
        // Matching is done on column 0, so any column of the item finds its editor. An unbuilt
        // text returns null.
        if (!entry.title && entry.index == index.siblingAtColumn(0))
            return entry.editor;
    }
    return nullptr;
}
