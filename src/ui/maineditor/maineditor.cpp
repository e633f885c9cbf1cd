/*
 * Hosts the editor's chain of tab panes, each a tabSplitter with a tab widget of editorWidgets,
 * together with the bottom bar. bind ties the project tree to it: a tree selection opens the item
 * in the target panes and then in the active tab through setCurrentModelIndex. tabChanged then
 * selects the shown item in the tree, with m_updating stopping that echo from reopening it. The
 * counts, folder-view buttons and visibility are refreshed from the current tab. Settings changes,
 * the dictionary and spellchecking are pushed to every tab in every pane, and the outline commands
 * go to the current tab.
 */
#include "ui/maineditor/maineditor.h"

#include "core/app/functions.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/common/cellbinding.h"
#include "ui/common/uifunctions.h"
#include "ui/editors/mdeditview.h"
#include "ui/fullscreen/fullscreeneditor.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/tabsplitter.h"
#include "ui/views/corkview.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The counts change at every finished word. A label pinned to the size of its text takes a new
// number of the same width without laying out (and so repainting) the whole window again.
void setCountText(QLabel *label, const QString &text, const QString &toolTip)
{
    // The tooltip is compared first, so it updates even when the text has not changed.
    if (label->toolTip() != toolTip)
        label->setToolTip(toolTip);
    if (label->text() == text)
        return;
    label->setText(text);
    const QSize hint = label->sizeHint();
    if (label->minimumSize() != hint || label->maximumSize() != hint)
        label->setFixedSize(hint);
}

QIcon viewIcon(const QString &name)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        return icon;
    // When the icon theme lacks the icon, the bundled SVG of that name is used.
    return QIcon(appPath(u"icons/NumixPlq/256x256/actions/"_s + name + u".svg"_s));
}

QToolButton *flatButton(QWidget *parent, const QString &name, const QIcon &icon,
                        const QString &tooltip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setToolTip(tooltip);
    return button;
}

// Without an icon theme that has the icon, a short sign keeps the button findable.
void signIfNoIcon(QToolButton *button, const QString &sign)
{
    // Checked after the icon was set, so only buttons whose icon came out null get the sign.
    if (button->icon().isNull())
        button->setText(sign);
}

} // namespace

mainEditor::mainEditor(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"mainEditor"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The top pane must exist before buildBottomBar, which appends the bar to this same vertical
    // layout through layout().
    m_topTabSplitter = new tabSplitter(this, this);
    layout->addWidget(m_topTabSplitter, 1);
    buildBottomBar();
}

mainEditor::~mainEditor()
{
    // The full-screen editor is left first, while the tabs it came from still exist.
    closeFullScreen();
    detachChildren(this);
}

void mainEditor::buildBottomBar()
{
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(2, 0, 2, 0);
    btnGoUp = flatButton(this, u"btnGoUp"_s, QIcon::fromTheme(u"go-up"_s), tr("Go to parent item"));
    btnGoUp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    signIfNoIcon(btnGoUp, u"↑"_s);
    bar->addWidget(btnGoUp);
    btnRedacFolderText = flatButton(this, u"btnRedacFolderText"_s, viewIcon(u"view-text"_s), tr("Text"));
    btnRedacFolderCork = flatButton(this, u"btnRedacFolderCork"_s, viewIcon(u"view-cards"_s), tr("Index cards"));
    btnRedacFolderOutline = flatButton(this, u"btnRedacFolderOutline"_s, viewIcon(u"view-outline"_s), tr("Outline"));
    m_folderButtons = new QButtonGroup(this);
    // The exclusive group keeps exactly one folder view checked. Cork starts checked, as it is
    // also the fallback in updateFolderViewButtons.
    m_folderButtons->setExclusive(true);
    for (QToolButton *button : {btnRedacFolderText, btnRedacFolderCork, btnRedacFolderOutline}) {
        button->setCheckable(true);
        m_folderButtons->addButton(button);
        bar->addWidget(button);
    }
    btnRedacFolderCork->setChecked(true);
    sldCorkSizeFactor = new QSlider(Qt::Horizontal, this);
    sldCorkSizeFactor->setAccessibleName(tr("Size of the index cards"));
    sldCorkSizeFactor->setObjectName(u"sldCorkSizeFactor"_s);
    // The card size runs from 50 to 200, with 100 as the neutral value, which matches the default
    // read in bind.
    sldCorkSizeFactor->setRange(50, 200);
    sldCorkSizeFactor->setValue(100);
    sldCorkSizeFactor->setMinimumWidth(100);
    sldCorkSizeFactor->setMaximumWidth(200);
    bar->addWidget(sldCorkSizeFactor);
    bar->addStretch();
    lblRedacWC = new QLabel(this);
    lblRedacWC->setObjectName(u"lblRedacWC"_s);
    bar->addWidget(lblRedacWC);
    lblRedacProgress = new QLabel(this);
    lblRedacProgress->setObjectName(u"lblRedacProgress"_s);
    lblRedacProgress->setMinimumSize(100, 6);
    lblRedacProgress->setMaximumSize(200, 14);
    bar->addWidget(lblRedacProgress);
    btnRedacFullscreen = flatButton(this, u"btnRedacFullscreen"_s, QIcon::fromTheme(u"view-fullscreen"_s), tr("Distraction-free mode (F11)"));
    btnRedacFullscreen->setShortcut(QKeySequence(Qt::Key_F11));
    signIfNoIcon(btnRedacFullscreen, u"↗"_s);
    bar->addWidget(btnRedacFullscreen);
    static_cast<QVBoxLayout *>(layout())->addLayout(bar);

    connect(btnGoUp, &QToolButton::clicked, this, &mainEditor::goToParentItem);
    connect(btnRedacFolderText, &QToolButton::clicked, this, [this] { setFolderView(u"text"_s); });
    connect(btnRedacFolderCork, &QToolButton::clicked, this, [this] { setFolderView(u"cork"_s); });
    connect(btnRedacFolderOutline, &QToolButton::clicked, this, [this] { setFolderView(u"outline"_s); });
    // The card-size slider is shown only while the index-card view is checked.
    connect(btnRedacFolderCork, &QToolButton::toggled, sldCorkSizeFactor, &QWidget::setVisible);
    connect(sldCorkSizeFactor, &QSlider::valueChanged, this, &mainEditor::setCorkSizeFactor);
    connect(btnRedacFullscreen, &QToolButton::clicked, this, &mainEditor::showFullScreen);
}

void mainEditor::bind(Project *project, treeView *tree)
{
    // Unbinding first drops the old tree connection, the full-screen editor and every tab, so
    // binding twice never doubles the connections.
    unbind();
    m_project = project;
    m_tree = tree;
    // With either one null, nothing is connected or restored.
    if (!project || !tree)
        return;
    m_connections << connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                             &mainEditor::selectionChanged);
    {
        // Blocking stops the restored value from reaching setCorkSizeFactor, which would write it
        // back to settings. A missing value gives 100.
        const QSignalBlocker block(sldCorkSizeFactor);
        sldCorkSizeFactor->setValue(settings().value(u"corkSizeFactor"_s).toInt(100));
    }
    m_topTabSplitter->updateStyleSheet();
    // Tabs are reopened before the folder view is applied, so that a current editor exists to
    // receive it.
    restoreOpenIndexes();
    const QString view = settings().value(u"folderView"_s).toString();
    if (editorWidget *editor = currentEditor())
        editor->setFolderView(view);
    updateFolderViewButtons(view);
}

void mainEditor::unbind()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    closeFullScreen();
    closeAllTabs();
    m_project = nullptr;
    m_tree = nullptr;
}

outlineModel *mainEditor::model() const
{
    return m_project ? m_project->mdlOutline() : nullptr;
}

void mainEditor::setCurrentModelIndex(const QModelIndex &index, bool newTab, QTabWidget *tabWidget)
{
    // With no project model, nothing opens.
    if (!model())
        return;
    const QString title = index.isValid() ? index.siblingAtColumn(0).data().toString() : tr("Root");
    if (!tabWidget) {
        // Each target pane is handled by a call with its own tab widget. Such a call skips this
        // loop, so the recursion goes only one level deep.
        for (tabSplitter *pane : allTabSplitters()) {
            if (pane->isTarget())
                setCurrentModelIndex(index, newTab, pane->tab);
        }
        tabWidget = currentTabWidget();
    }
    const QModelIndex wanted = index.isValid() ? index.siblingAtColumn(0) : QModelIndex();
    // When a tab already shows the item, that tab is brought forward instead of opening the item
    // again.
    for (int i = 0; i < tabWidget->count(); ++i) {
        auto *editor = qobject_cast<editorWidget *>(tabWidget->widget(i));
        if (editor && editor->currentIndex() == wanted) {
            tabWidget->setCurrentIndex(i);
            return;
        }
    }
    // Holding Ctrl while opening always makes a new tab.
    if (QApplication::keyboardModifiers() & Qt::ControlModifier)
        newTab = true;
    // An empty tab widget always gets a new tab. Otherwise the current tab switches to the item,
    // and a current page that is not an editorWidget is left alone.
    if (newTab || tabWidget->count() == 0) {
        auto *editor = new editorWidget(this, model(), tabPageParent(tabWidget));
        editor->setTabWidget(tabWidget);
        // The tab shows an elided title, and its tooltip keeps the full one. An invalid index
        // shows "Root".
        const int tab = tabWidget->addTab(editor, editorWidget::ellidedTitle(title));
        tabWidget->setTabToolTip(tab, title);
        editor->setCurrentModelIndex(wanted);
        tabWidget->setCurrentIndex(tab);
    } else if (auto *editor = qobject_cast<editorWidget *>(tabWidget->currentWidget())) {
        editor->setCurrentModelIndex(wanted);
    }
    tabChanged();
}

void mainEditor::openIndexes(const QModelIndexList &indexes, bool newTab)
{
    // By default each index gets a tab of its own.
    for (const QModelIndex &index : indexes)
        setCurrentModelIndex(index, newTab);
}

void mainEditor::selectionChanged()
{
    // m_updating is set while this class itself selects in the tree, so a selection caused by
    // selectInTree does not reopen the item. Selections are also ignored while rows are being
    // removed.
    if (m_updating || !m_tree || !model() || model()->removingRows())
        return;
    const bool selected = m_tree->selectionModel() && m_tree->selectionModel()->hasSelection();
    // No selection opens the root.
    const QModelIndex index = selected ? m_tree->currentIndex() : QModelIndex();
    setCurrentModelIndex(index);
    updateThingsVisible(index);
}

void mainEditor::selectInTree(const QModelIndex &index)
{
    if (!m_tree || !index.isValid())
        return;
    const QModelIndex item = index.siblingAtColumn(0);
    QItemSelectionModel *selection = m_tree->selectionModel();
    // m_updating holds through the selection change, so selectionChanged ignores the signal this
    // causes.
    m_updating = true;
    // An item already among several selected ones becomes current without losing the others:
    // that is how Ctrl+click, Shift+click and Shift+Down build a selection.
    if (selection && selection->isSelected(item))
        selection->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
    else
        m_tree->setCurrentIndex(item);
    m_updating = false;
}

void mainEditor::tabChanged()
{
    editorWidget *editor = currentEditor();
    const QModelIndex index = editor ? editor->currentIndex() : QModelIndex();
    // The buttons show the folder view of the tab that just became current.
    if (editor)
        updateFolderViewButtons(editor->folderView());
    selectInTree(index);
    updateStats();
    updateThingsVisible(index);
}

void mainEditor::folderViewSelectionChanged(QItemSelectionModel *selection)
{
    Q_EMIT itemSelectionChanged(selection);
}

void mainEditor::updateTargets(const QModelIndex &index)
{
    // An invalid index changes no target pane.
    if (!index.isValid())
        return;
    for (tabSplitter *pane : allTabSplitters()) {
        if (!pane->isTarget())
            continue;
        selectInTree(index);
        setCurrentModelIndex(index, false, pane->tab);
        updateThingsVisible(index);
    }
}

QTabWidget *mainEditor::currentTabWidget() const
{
    tabSplitter *pane = m_topTabSplitter;
    // The scan goes down the chain of second panes for as long as a pane's focusTab() is 2 and it
    // has a second pane. The last pane reached gives the tab widget.
    while (pane->focusTab() == 2 && pane->secondTab())
        pane = pane->secondTab();
    return pane->tab;
}

editorWidget *mainEditor::currentEditor(QTabWidget *tabWidget) const
{
    QTabWidget *tabs = tabWidget ? tabWidget : currentTabWidget();
    return qobject_cast<editorWidget *>(tabs->currentWidget());
}

QList<tabSplitter *> mainEditor::allTabSplitters() const
{
    QList<tabSplitter *> panes;
    // Panes form a single chain through secondTab, starting at the top one.
    for (tabSplitter *pane = m_topTabSplitter; pane; pane = pane->secondTab())
        panes << pane;
    return panes;
}

QList<editorWidget *> mainEditor::allTabs(QTabWidget *tabWidget) const
{
    QTabWidget *tabs = tabWidget ? tabWidget : currentTabWidget();
    QList<editorWidget *> editors;
    for (int i = 0; i < tabs->count(); ++i) {
        // Pages that are not editorWidgets are skipped.
        if (auto *editor = qobject_cast<editorWidget *>(tabs->widget(i)))
            editors << editor;
    }
    return editors;
}

QList<editorWidget *> mainEditor::allAllTabs() const
{
    QList<editorWidget *> editors;
    for (tabSplitter *pane : allTabSplitters())
        editors << allTabs(pane->tab);
    return editors;
}

void mainEditor::goToParentItem()
{
    editorWidget *editor = currentEditor();
    // The root has no parent, so nothing happens there.
    if (!editor || !m_tree || !editor->currentIndex().isValid())
        return;
    const QModelIndex parent = editor->currentIndex().parent();
    // A top-level item has an invalid parent. Clearing the selection then opens the root through
    // selectionChanged.
    if (parent.isValid())
        m_tree->setCurrentIndex(parent);
    else
        m_tree->clearSelection();
}

void mainEditor::closeAllTabs()
{
    for (tabSplitter *pane : allTabSplitters()) {
        // Tab 0 is closed until none is left, so the indexes never shift under the loop. After
        // that the split below the top pane is closed.
        while (pane->tab->count() > 0)
            pane->closeTab(0);
    }
    m_topTabSplitter->closeSplit();
}

void mainEditor::storeOpenIndexes()
{
    // Without a project, nothing is stored.
    if (m_project)
        settings().setValue(u"openIndexes"_s, m_topTabSplitter->openIndexes());
}

void mainEditor::restoreOpenIndexes()
{
    const QJsonValue stored = settings().value(u"openIndexes"_s);
    // A stored array of one empty string leaves the tabs as they are.
    if (stored == QJsonValue(QJsonArray{QString()}))
        return;
    m_topTabSplitter->restoreOpenIndexes(stored);
}

void mainEditor::updateStats()
{
    editorWidget *editor = currentEditor();
    if (!editor || !model())
        return;
    const QModelIndex index = editor->currentIndex();
    // An invalid index means the root item, so the counts then cover the whole project.
    const abstractItem *item = index.isValid() ? static_cast<abstractItem *>(model()->itemFromIndex(index))
                                               : model()->rootItem();
    // A value that is not a number counts as 0.
    const auto number = [item](int column) {
        bool ok = false;
        const qlonglong value = item->data(column).toLongLong(&ok);
        return ok ? value : 0;
    };
    const qlonglong chars = number(Enums::Outline::charCount);
    const qlonglong words = number(Enums::Outline::wordCount);
    qlonglong goal = number(Enums::Outline::goal);
    // A negative goal counts as no goal, and a progress that is not a number counts as 0.
    if (goal < 0)
        goal = 0;
    bool ok = false;
    double progress = item->data(Enums::Outline::goalPercentage).toDouble(&ok);
    if (!ok)
        progress = 0;
    const QLocale locale;
    // The numbers are written with the user's locale, for example 12345 as "12,345" in English.
    const QString c = locale.toString(chars);
    const QString w = locale.toString(words);
    const QString g = locale.toString(goal);
    const bool progressChars = settings().value(u"progressChars"_s).toBool();
    // With a goal, the label shows words out of the goal, and the progress bar appears. With
    // progressChars set, the character count goes into the label itself instead of its tooltip.
    if (goal > 0) {
        if (progressChars)
            setCountText(lblRedacWC, tr("(%1 chars) %2  words / %3 ").arg(c, w, g), QString());
        else
            setCountText(lblRedacWC, tr("%1  words / %2 ").arg(w, g), tr("%1 chars").arg(c));
        // The bar is drawn again only when it would look different.
        const QSize size = lblRedacProgress->size().expandedTo(QSize(1, 1));
        // m_shownProgress starts at -1, so the first goal always draws. A hidden bar is redrawn
        // too, because it is about to be shown.
        if (progress != m_shownProgress || size != m_shownProgressSize || lblRedacProgress->isHidden()) {
            m_shownProgress = progress;
            m_shownProgressSize = size;
            QPixmap pixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            drawProgress(&painter, pixmap.rect(), progress, 2);
            painter.end();
            lblRedacProgress->setPixmap(pixmap);
            lblRedacProgress->show();
        }
    } else {
        if (progressChars)
            setCountText(lblRedacWC, tr("%1 chars ").arg(c), QString());
        else
            setCountText(lblRedacWC, tr("%1 words ").arg(w), tr("%1 chars").arg(c));
        lblRedacProgress->hide();
    }
}

void mainEditor::setFolderView(const QString &view)
{
    if (editorWidget *editor = currentEditor())
        editor->setFolderView(view);
}

void mainEditor::updateFolderViewButtons(const QString &view)
{
    // Any other value, an empty one included, checks the index-card button.
    if (view == u"text")
        btnRedacFolderText->setChecked(true);
    else if (view == u"outline")
        btnRedacFolderOutline->setChecked(true);
    else
        btnRedacFolderCork->setChecked(true);
}

void mainEditor::updateThingsVisible(const QModelIndex &index)
{
    // An invalid index is the root, which counts as a folder.
    const bool folder = !index.isValid()
                        || index.siblingAtColumn(Enums::Outline::type).data().toString() == u"folder";
    btnRedacFolderText->setVisible(folder);
    btnRedacFolderCork->setVisible(folder);
    btnRedacFolderOutline->setVisible(folder);
    // Folders get the view switch, and texts get only the full-screen button. The slider also
    // needs the card view to be checked.
    sldCorkSizeFactor->setVisible(folder && btnRedacFolderCork->isChecked());
    btnRedacFullscreen->setVisible(!folder);
}

void mainEditor::setCorkSizeFactor(int value)
{
    // Every tab in every pane gets the new size, and the value is stored for the next bind.
    for (editorWidget *editor : allAllTabs())
        editor->setCorkSizeFactor(value);
    settings().setValue(u"corkSizeFactor"_s, value);
}

void mainEditor::updateCorkView()
{
    // Each of these three updates runs over every tab in every pane, not just the current one.
    for (editorWidget *editor : allAllTabs())
        editor->corkRedac->updateFromSettings();
}

void mainEditor::updateCorkBackground()
{
    for (editorWidget *editor : allAllTabs())
        editor->corkRedac->updateBackground();
}

void mainEditor::updateTreeView()
{
    for (editorWidget *editor : allAllTabs())
        editor->outlineRedac->updateFromSettings();
}

void mainEditor::showFullScreen()
{
    editorWidget *editor = currentEditor();
    // Nothing opens for the root, and only one full-screen editor is open at a time.
    if (!editor || !editor->currentIndex().isValid() || m_fullScreen)
        return;
    // Typing still waiting for its pause goes to the model first: the full-screen editor starts
    // from the model, and a late write-back from here would replace what is typed there.
    for (CellBinding *binding : findChildren<CellBinding *>())
        binding->flush();
    // The editor opens on the screen this widget is on, or on the primary screen when it has none.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    m_fullScreen = new fullScreenEditor(editor->currentIndex(), this, screen);
    // The writer goes on where the cursor stood, and comes back where it stands then (when
    // the same text is still shown).
    const auto carryCursor = [](const MDEditView *from, MDEditView *to) {
        to->setCursorPosition(from->textCursor().position());
        to->ensureCursorVisible();
    };
    const auto sameText = [](const MDEditView *text, const QModelIndex &index) {
        return text && text->currentIndex().isValid() && index.isValid()
               && text->currentIndex().siblingAtColumn(0) == index.siblingAtColumn(0);
    };
    // A guarded pointer goes into the exit handler, so a tab editor deleted while full screen is
    // open makes sameText false, and no cursor is carried to it.
    QPointer<MDEditView> text = editor->txtRedacText;
    if (sameText(text, m_fullScreen->currentIndex()))
        carryCursor(text, m_fullScreen->editor);
    fullScreenEditor *full = m_fullScreen;
    // The handler is bound to this widget, and full is what emits the signal, so full is alive
    // when it runs.
    connect(full, &fullScreenEditor::exited, this, [this, full, text, sameText, carryCursor] {
        if (sameText(text, full->currentIndex()))
            carryCursor(full->editor, text);
        clearFullScreen();
    });
}

void mainEditor::clearFullScreen()
{
    m_fullScreen = nullptr;
}

void mainEditor::closeFullScreen()
{
    // m_fullScreen is a guarded pointer, so an editor already destroyed is not touched. The
    // pointer is cleared in every case.
    if (m_fullScreen)
        m_fullScreen->leaveFullscreen();
    m_fullScreen = nullptr;
}

void mainEditor::setDict(const QString &name)
{
    // Both the dictionary and the spellcheck switch go to every tab in every pane.
    for (editorWidget *editor : allAllTabs())
        editor->setDict(name);
}

void mainEditor::toggleSpellcheck(bool on)
{
    for (editorWidget *editor : allAllTabs())
        editor->toggleSpellcheck(on);
}

// Each command does nothing when no tab is current.
void mainEditor::copy() { if (editorWidget *e = currentEditor()) e->copy(); }
void mainEditor::cut() { if (editorWidget *e = currentEditor()) e->cut(); }
void mainEditor::paste() { if (editorWidget *e = currentEditor()) e->paste(); }
void mainEditor::rename() { if (editorWidget *e = currentEditor()) e->rename(); }
void mainEditor::deleteItems() { if (editorWidget *e = currentEditor()) e->deleteItems(); }
void mainEditor::moveUp() { if (editorWidget *e = currentEditor()) e->moveUp(); }
void mainEditor::moveDown() { if (editorWidget *e = currentEditor()) e->moveDown(); }
void mainEditor::splitDialog() { if (editorWidget *e = currentEditor()) e->splitDialog(); }
void mainEditor::merge() { if (editorWidget *e = currentEditor()) e->merge(); }
void mainEditor::splitCursor() { if (editorWidget *e = currentEditor()) e->splitCursor(); }
