/*
 * Shows one outline item in a tab and keeps it in step with the model. setCurrentModelIndex
 * records the item and its ID, and setView picks a page of the stack: a text is bound to the
 * Markdown editor through a CellBinding, a folder is shown as a column of texts, cards or a table.
 * Once connected, model signals refresh the tab title and the main editor's statistics, and
 * removing the shown item moves the tab to the item with the same ID, or to the parent, after the
 * removal ends. Cursor and scroll places are kept per ID for coming back to a text. The Edit and
 * Organize commands go to whichever view is current.
 */
#include "ui/maineditor/editorwidget.h"

#include "ui/common/uifunctions.h"

#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/outlineundo.h"
#include "core/settings/settings.h"
#include "ui/common/cellbinding.h"
#include "ui/common/changedcells.h"
#include "ui/common/splitdialog.h"
#include "ui/editors/findbar.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/maineditor/foldertextview.h"
#include "ui/maineditor/maineditor.h"
#include "ui/views/corkview.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"

#include <QAbstractTextDocumentLayout>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

editorWidget::editorWidget(mainEditor *main, outlineModel *model, QWidget *parent)
    : QWidget(parent), m_main(main), m_model(model)
{
    setObjectName(u"editorWidget"_s);
    // Read once here; later changes arrive through toggleSpellcheck.
    m_spellcheck = settings().value(u"spellcheck"_s).toBool();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack = new QStackedWidget(this);
    layout->addWidget(stack);

    // References are typed here as in the small fields (Ctrl+Space, "Insert reference"); the
    // text itself keeps focus mode.
    txtRedacText = new MDEditCompleter(stack, QModelIndex(), QString(), m_spellcheck, m_dict);
    txtRedacText->setRefusesFocusMode(false);
    txtRedacText->setObjectName(u"txtRedacText"_s);
    txtRedacText->setAccessibleName(tr("Text"));
    txtRedacText->setFrameShape(QFrame::NoFrame);
    txtRedacText->setTabChangesFocus(false);
    m_text = new CellBinding(txtRedacText, this);
    // Spellcheck and dictionary signals reach this editor; each editor of the text column is
    // connected the same way as it is created.
    connectEditor(txtRedacText);
    stack->addWidget(txtRedacText);

    // The text's scroll bar stands at the tab's right edge, however narrow the text is set.
    m_textScrollBar = txtRedacText->verticalScrollBar();
    // The bar is the editor's own, so it still scrolls the text, but with the policy off and this
    // widget as parent, placeScrollBar alone sets where it stands.
    txtRedacText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textScrollBar->setParent(this);
    // Hidden until placeScrollBar shows it for a text.
    m_textScrollBar->hide();

    folderText = new folderTextView(stack);
    folderText->setAccessibleName(tr("Texts of the folder"));
    connect(folderText, &folderTextView::editorCreated, this, &editorWidget::connectEditor);
    stack->addWidget(folderText);
    corkRedac = new corkView(stack);
    corkRedac->setAccessibleName(tr("Index cards"));
    corkRedac->setObjectName(u"corkRedac"_s);
    stack->addWidget(corkRedac);
    outlineRedac = new outlineView(stack);
    outlineRedac->setAccessibleName(tr("Outline of the folder"));
    outlineRedac->setObjectName(u"outlineRedac"_s);
    stack->addWidget(outlineRedac);
    // Every page switch places the bar again, visible only on the text page.
    connect(stack, &QStackedWidget::currentChanged, this, &editorWidget::placeScrollBar);
    createFindBar();
}

void editorWidget::createFindBar()
{
    findBar = new FindBar(this);
    findBar->setEditor(txtRedacText);
    layout()->addWidget(findBar);
    // Only a text has the bar; a folder's views have their own ways.
    connect(stack, &QStackedWidget::currentChanged, findBar, [this] {
        if (stack->currentWidget() != txtRedacText)
            findBar->dismiss();
    });
    // The text's scroll bar stands beside the text only, once the layout has made room.
    connect(findBar, &FindBar::shapeChanged, this, [this] {
        QMetaObject::invokeMethod(this, &editorWidget::placeScrollBar, Qt::QueuedConnection);
    });
}

editorWidget::~editorWidget()
{
    // The text binding and the column's editors let go of the model before the children are torn
    // down.
    unbind();
    detachChildren(this);
}

void editorWidget::unbind()
{
    m_text->unbind();
    folderText->clear();
}

QString editorWidget::ellidedTitle(const QString &title)
{
    // A 30-character title becomes its first 24 characters plus "…"; one of exactly 24 stays
    // whole.
    return title.size() > maxTabTitle ? title.left(maxTabTitle) + u"…"_s : title;
}

void editorWidget::connectEditor(MDEditView *editor)
{
    // UniqueConnection: connecting the same editor again adds no second connection.
    connect(this, &editorWidget::toggledSpellcheck, editor, &textEditView::toggleSpellcheck,
            Qt::UniqueConnection);
    connect(this, &editorWidget::dictChanged, editor, &textEditView::setDict, Qt::UniqueConnection);
}

bool editorWidget::isFolderShown() const
{
    // An invalid index stands for the root, which counts as a folder.
    if (!m_currentIndex.isValid())
        return true;
    // The type is read from the type column of the same row; any type other than "folder" is shown
    // as a text.
    return QModelIndex(m_currentIndex).siblingAtColumn(Enums::Outline::type).data().toString() == u"folder";
}

void editorWidget::setCurrentModelIndex(const QModelIndex &index)
{
    const QString previousID = m_currentID;
    // The place is kept while m_currentID and the editor still belong to the item being left.
    keepPlace();
    if (index.isValid()) {
        // Column 0, so the same row is held whichever column the index came from.
        m_currentIndex = index.siblingAtColumn(0);
        // The model is taken from the index; a model that is not an outlineModel leaves m_model
        // null and the ID empty.
        m_model = qobject_cast<outlineModel *>(const_cast<QAbstractItemModel *>(index.model()));
        m_currentID = m_model ? m_model->ID(index) : QString();
    } else {
        m_currentIndex = QPersistentModelIndex();
        m_currentID.clear();
    }
    updateTabTitle();
    if (!m_model) {
        m_text->unbind();
        return;
    }
    setView();
    connectModel();
    // Showing the same item again leaves the cursor where it is.
    if (m_currentID != previousID)
        returnToPlace();
}

void editorWidget::keepPlace()
{
    // Only a bound text has a place; folders and an empty ID record nothing.
    if (m_currentID.isEmpty() || stack->currentWidget() != txtRedacText || !txtRedacText->currentIndex().isValid())
        return;
    // insert overwrites the item's earlier place.
    m_places.insert(m_currentID, {txtRedacText->textCursor().position(), txtRedacText->verticalScrollBar()->value()});
}

void editorWidget::returnToPlace()
{
    const auto place = m_places.constFind(m_currentID);
    if (place == m_places.constEnd() || stack->currentWidget() != txtRedacText)
        return;
    txtRedacText->setCursorPosition(place->cursor);
    // A long text is laid out lazily: at least up to the cursor before the view moves there.
    txtRedacText->document()->documentLayout()->blockBoundingRect(txtRedacText->textCursor().block());
    QScrollBar *bar = txtRedacText->verticalScrollBar();
    bar->setValue(place->scroll);
    // If the restored scroll leaves the cursor off screen, for example because the text got
    // shorter, the view follows the cursor.
    if (!txtRedacText->viewport()->rect().contains(txtRedacText->cursorRect()))
        txtRedacText->ensureCursorVisible();
}

void editorWidget::setView()
{
    if (!m_model)
        return;
    if (isFolderShown()) {
        // The text field stops following the previous item before a folder takes the tab.
        m_text->unbind();
        if (m_folderView == u"text") {
            folderText->setRoot(m_currentIndex, m_model, m_spellcheck, m_dict);
            stack->setCurrentWidget(folderText);
        } else {
            folderText->clear();
            // The metadata panel follows the selection of the card or outline view.
            const auto reportSelection = [this](QAbstractItemView *view) {
                if (m_main && view->selectionModel())
                    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, m_main,
                            [main = m_main, view] { main->folderViewSelectionChanged(view->selectionModel()); });
            };
            if (m_folderView == u"cork") {
                // The model and the selection report are set only when the model changes, so
                // repeated calls stack no connections.
                if (corkRedac->model() != m_model) {
                    corkRedac->setModel(m_model);
                    reportSelection(corkRedac);
                }
                // The size factor is read from the settings each time the cards are shown.
                corkRedac->setCorkSizeFactor(settings().value(u"corkSizeFactor"_s).toInt());
                corkRedac->updateBackground();
                corkRedac->setRootIndex(m_currentIndex);
                stack->setCurrentWidget(corkRedac);
            } else {
                if (outlineRedac->model() != m_model) {
                    outlineRedac->setModelCharacters(m_model->characterLookup());
                    outlineRedac->setModelLabels(m_model->labelLookup());
                    outlineRedac->setModelStatus(m_model->statusLookup());
                    outlineRedac->setModel(m_model);
                    reportSelection(outlineRedac);
                }
                outlineRedac->setRootIndex(m_currentIndex);
                stack->setCurrentWidget(outlineRedac);
            }
            // Without a main editor (the import preview) cards and rows only show.
            if (!m_viewsConnected && m_main) {
                // The flag keeps the click and open connections to one set for the widget's life.
                m_viewsConnected = true;
                for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(corkRedac),
                                                static_cast<QAbstractItemView *>(outlineRedac)})
                    connect(view, &QAbstractItemView::clicked, m_main, &mainEditor::updateTargets);
                connect(corkRedac, &corkView::openRequested, m_main, &mainEditor::openIndexes);
                connect(outlineRedac, &outlineView::openRequested, m_main, &mainEditor::openIndexes);
            }
        }
    } else {
        folderText->clear();
        // The editor is bound to the text column of the shown row.
        m_text->bind(QModelIndex(m_currentIndex).siblingAtColumn(Enums::Outline::text));
        stack->setCurrentWidget(txtRedacText);
    }
    placeScrollBar();
    if (m_main)
        m_main->tabChanged();
}

void editorWidget::connectModel()
{
    // The model is connected once per widget, however many times an item is shown.
    if (m_modelConnected || !m_model)
        return;
    m_modelConnected = true;
    connect(m_model, &QAbstractItemModel::dataChanged, this, &editorWidget::modelDataChanged);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &editorWidget::rowsAboutToBeRemoved);
    // The text column lays out the folder's children: new or removed children rebuild it.
    const auto rebuild = [this] {
        if (isFolderShown() && m_folderView == u"text" && stack->currentWidget() == folderText)
            QMetaObject::invokeMethod(this, [this] { setView(); }, Qt::QueuedConnection);
    };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, rebuild);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, rebuild);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, rebuild);
}

void editorWidget::modelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Changes that do not touch the shown row are ignored.
    if (!changeReachesRow(topLeft, bottomRight, m_currentIndex))
        return;
    // A text's words are written back at every space: only the columns shown here count.
    const auto covers = [&](std::initializer_list<int> columns) {
        return std::any_of(columns.begin(), columns.end(), [&](int column) {
            return changeReachesColumn(topLeft, bottomRight, column);
        });
    };
    using namespace Enums;
    if (covers({Outline::title}))
        updateTabTitle();
    if (m_main && covers({Outline::wordCount, Outline::charCount, Outline::goal, Outline::setGoal,
                          Outline::goalPercentage, Outline::type}))
        m_main->updateStats();
}

void editorWidget::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (!m_currentIndex.isValid() || !m_model)
        return;
    // Is the shown item among the removed rows or below one of them?
    QModelIndex walk = m_currentIndex;
    // Climbs from the shown item to the ancestor whose parent is the removal's parent. Example:
    // shown C under B under top-level A, rows 0 to 2 of the root removed, A at row 1: the walk
    // stops at A, whose parent is the invalid root index, and row 1 lies within 0 to 2.
    while (walk.isValid() && walk.parent() != parent)
        walk = walk.parent();
    // Ran past the top without meeting the parent: the shown item is not under the removed rows.
    if (!walk.isValid() && parent.isValid())
        return;
    if (walk.parent() != parent || walk.row() < first || walk.row() > last)
        return;
    // The item being removed is passed on, so the search by ID skips it and finds only a copy.
    const abstractItem *removed = m_model->itemFromIndex(walk);
    updateIndexFromID(parent, removed);
}

void editorWidget::updateIndexFromID(const QModelIndex &fallback, const abstractItem *ignore)
{
    // A drag inserts the copy before it removes the original: the item lives on elsewhere.
    const QModelIndex moved = m_model ? m_model->getIndexByID(m_currentID, 0, ignore) : QModelIndex();
    // With no copy elsewhere, the tab falls back to the parent of the removed rows.
    const QPersistentModelIndex target = moved.isValid() ? moved : fallback;
    // The view is rebuilt once the removal is over, when the indexes are settled.
    m_text->unbind();
    m_currentIndex = QPersistentModelIndex();
    // A persistent index follows row shifts until the queued call runs.
    QMetaObject::invokeMethod(this, [this, target] {
        setCurrentModelIndex(target);
    }, Qt::QueuedConnection);
}

void editorWidget::updateTabTitle()
{
    if (!m_tabWidget)
        return;
    const int tab = m_tabWidget->indexOf(this);
    // Nothing to do unless this widget is a tab of the set tab widget.
    if (tab < 0)
        return;
    QString title;
    if (m_currentIndex.isValid())
        title = m_currentIndex.data().toString();
    else if (m_model)
        title = m_model->rootItem()->title();
    // The root shows its own title, or "Root" when that is empty.
    if (title.isEmpty() && !m_currentIndex.isValid())
        title = tr("Root");
    m_tabWidget->setTabText(tab, ellidedTitle(title));
    m_tabWidget->setTabToolTip(tab, title);
}

void editorWidget::setFolderView(const QString &view)
{
    // Any other name becomes "text"; the choice is saved even when it does not change, but only a
    // change rebuilds the view.
    const QString chosen = (view == u"cork" || view == u"outline") ? view : u"text"_s;
    settings().setValue(u"folderView"_s, chosen);
    if (chosen == m_folderView)
        return;
    m_folderView = chosen;
    setView();
}

void editorWidget::setCorkSizeFactor(int value)
{
    corkRedac->setCorkSizeFactor(value);
}

QWidget *editorWidget::getCurrentItemView() const
{
    if (stack->currentWidget() == txtRedacText)
        return txtRedacText;
    // In the text column m_folderView is "text", so neither test holds and null is returned.
    if (m_folderView == u"outline")
        return outlineRedac;
    if (m_folderView == u"cork")
        return corkRedac;
    return nullptr;
}

void editorWidget::toggleSpellcheck(bool on)
{
    m_spellcheck = on;
    Q_EMIT toggledSpellcheck(on);
}

void editorWidget::setDict(const QString &name)
{
    m_dict = name;
    Q_EMIT dictChanged(name);
}

void editorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeScrollBar();
}

void editorWidget::placeScrollBar()
{
    const bool text = stack->currentWidget() == txtRedacText;
    // A 10-pixel strip at the right edge, as tall as the stack only, so it never covers the find
    // bar below.
    m_textScrollBar->setGeometry(width() - 10, 0, 10, stack->height());
    m_textScrollBar->setVisible(text);
    if (text)
        m_textScrollBar->raise();
}

namespace {
outlineBasics *itemViewOf(QWidget *view)
{
    // A view that does not derive from outlineBasics, or null, gives null, and the command does
    // nothing.
    return dynamic_cast<outlineBasics *>(view);
}
} // namespace

void editorWidget::copy()
{
    QWidget *view = getCurrentItemView();
    if (view == txtRedacText)
        txtRedacText->copy();
    else if (outlineBasics *items = itemViewOf(view))
        items->copy();
}

void editorWidget::cut()
{
    QWidget *view = getCurrentItemView();
    if (view == txtRedacText)
        txtRedacText->cut();
    else if (outlineBasics *items = itemViewOf(view))
        items->cut();
}

void editorWidget::paste()
{
    QWidget *view = getCurrentItemView();
    if (view == txtRedacText)
        txtRedacText->paste();
    else if (outlineBasics *items = itemViewOf(view))
        items->paste();
}

// On a text, the organising commands act on the item in the project tree.
#define EDITORWIDGET_ITEM_COMMAND(name, call)                                                   \
    void editorWidget::name()                                                                  \
    {                                                                                          \
        QWidget *view = getCurrentItemView();                                                  \
        outlineBasics *items = view == txtRedacText && m_main ? m_main->treeOutlineView()      \
                                                              : itemViewOf(view);              \
        if (items)                                                                             \
            items->call();                                                                     \
    }
// Without a main editor, a text gets none of these commands.
EDITORWIDGET_ITEM_COMMAND(rename, rename)
EDITORWIDGET_ITEM_COMMAND(duplicate, duplicate)
EDITORWIDGET_ITEM_COMMAND(moveUp, moveUp)
EDITORWIDGET_ITEM_COMMAND(moveDown, moveDown)
#undef EDITORWIDGET_ITEM_COMMAND

void editorWidget::deleteItems()
{
    QWidget *view = getCurrentItemView();
    // On a text nothing is deleted, unlike the commands above that reach the project tree.
    if (view != txtRedacText)
        if (outlineBasics *items = itemViewOf(view))
            items->deleteItems();
}

void editorWidget::splitDialog()
{
    QWidget *view = getCurrentItemView();
    if (view == txtRedacText) {
        QString mark = txtRedacText->textCursor().selectedText();
        // QTextCursor::selectedText puts U+2029 at line breaks; turning them into newlines lets
        // the mark match the item's text.
        mark.replace(QChar::ParagraphSeparator, u'\n');
        ::splitDialog::ask(this, m_model, {m_currentIndex}, mark);
    } else if (outlineBasics *items = itemViewOf(view)) {
        items->splitDialog();
    }
}

void editorWidget::splitCursor()
{
    if (getCurrentItemView() != txtRedacText || !m_model || !m_currentIndex.isValid())
        return;
    // The editor's text is submitted first, so the positions taken from the editor refer to the
    // text the item holds.
    txtRedacText->submit();
    const QTextCursor cursor = txtRedacText->textCursor();
    const int start = cursor.selectionStart();
    // A cursor without a selection gives a length of 0.
    const int length = cursor.selectionEnd() - start;
    // The split runs inside outlineUndo::shape for this item's ID, under the name "Split at
    // cursor".
    if (outlineItem *item = m_model->itemFromIndex(m_currentIndex))
        outlineUndo::shape(m_model, tr("Split at cursor"), {item->ID()}, [&] { item->splitAt(start, length); });
}

void editorWidget::merge()
{
    QWidget *view = getCurrentItemView();
    // Merging happens only in the cards or the table, never on a text.
    if (view != txtRedacText)
        if (outlineBasics *items = itemViewOf(view))
            items->merge();
}
