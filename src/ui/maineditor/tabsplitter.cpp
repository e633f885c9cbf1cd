/*
 * Builds one editor pane: a tab widget inside a splitter, with two small buttons floating over its
 * top-left corner. The split button cycles the pane through unsplit, side by side and stacked.
 * Splitting creates a nested tabSplitter as the splitter's second widget, and that pane can split
 * in turn, so panes form a chain. While split, a pane follows application focus to record whether
 * its own tabs (1) or the nested pane (2) hold focus, and reports changes through
 * mainEditor::tabChanged. openIndexes and restoreOpenIndexes turn the chain into nested JSON
 * arrays and back.
 */
#include "ui/maineditor/tabsplitter.h"

#include "ui/common/uifunctions.h"

#include "core/app/functions.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/maineditor/editorwidget.h"
#include "ui/maineditor/maineditor.h"
#include "ui/style/style.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QJsonArray>
#include <QMimeData>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Prefers the desktop theme's icon and falls back to the SVG of the same name under the
// application's bundled icon folder.
QIcon actionIcon(const QString &name)
{
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        return icon;
    return QIcon(appPath(u"icons/NumixPlq/256x256/actions/"_s + name + u".svg"_s));
}

// The button gets a fixed 24-pixel geometry at x and is left out of any layout, so it floats over
// whatever sits at that spot.
QToolButton *cornerButton(QWidget *parent, int x)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setGeometry(x, 0, 24, 24);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

tabSplitter::tabSplitter(mainEditor *main, QWidget *parent) : QWidget(parent), m_main(main)
{
    setObjectName(u"tabSplitter"_s);
    setAcceptDrops(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(u"splitter"_s);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);
    tab = new QTabWidget(splitter);
    tab->setObjectName(u"tab"_s);
    tab->setTabsClosable(true);
    tab->setMovable(true);
    tab->setDocumentMode(true);
    splitter->addWidget(tab);

    // The two buttons sit side by side at x 0 and x 25, leaving a one-pixel gap between them.
    btnSplit = cornerButton(this, 0);
    btnSplit->setObjectName(u"btnSplit"_s);
    // The filter lets hovering the split button outline the splitter it acts on; see eventFilter.
    btnSplit->installEventFilter(this);
    setSplitButton(0);
    btnTarget = cornerButton(this, 25);
    btnTarget->setObjectName(u"btnTarget"_s);
    btnTarget->setCheckable(true);
    btnTarget->setToolTip(tr("Open selected items in that view."));
    // The target button starts unchecked, so it shows the dimmed icon.
    updateTargetIcon(false);

    connect(btnSplit, &QToolButton::clicked, this, [this] { split(); });
    connect(btnTarget, &QToolButton::toggled, this, &tabSplitter::setTarget);
    connect(tab, &QTabWidget::tabCloseRequested, this, &tabSplitter::closeTab);
    connect(tab, &QTabWidget::currentChanged, m_main, [this] { m_main->tabChanged(); });
    updateStyleSheet();
}

tabSplitter::~tabSplitter()
{
    // Disconnected first because child widgets destroyed later can move focus, which would
    // otherwise call focusChanged on a pane that is partly destroyed.
    disconnect(m_focusConnection);
    detachChildren(this);
}

// The corner buttons are not managed by the layout, so they are raised after every resize to stay
// above the splitter and tab bar they overlap.
void tabSplitter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    btnSplit->raise();
    btnTarget->raise();
}

// mainEditor is told only on a real change, so repeated focus moves within the same half cost
// nothing.
void tabSplitter::setFocusTab(int value)
{
    if (m_focusTab == value)
        return;
    m_focusTab = value;
    m_main->tabChanged();
}

// Walks up from the newly focused widget, and the first match wins. A widget inside the nested
// pane's tabs first passes that pane's own tab widget, which is not tab, and then reaches
// m_secondTab, so it counts as 2. Reaching this pane, or leaving the widget tree, changes nothing.
void tabSplitter::focusChanged(QWidget *, QWidget *now)
{
    for (QWidget *widget = now; widget; widget = widget->parentWidget()) {
        if (widget == tab) {
            setFocusTab(1);
            return;
        }
        if (widget == m_secondTab) {
            setFocusTab(2);
            return;
        }
        if (widget == this)
            return;
    }
}

// Gives one entry per tab, in tab order. A tab that is not an editorWidget, or has an empty ID,
// becomes null so later positions still line up.
static QJsonArray tabOpenIndexesOf(const tabSplitter *pane)
{
    QJsonArray ids;
    for (int i = 0; i < pane->tab->count(); ++i) {
        auto *editor = qobject_cast<editorWidget *>(pane->tab->widget(i));
        const QString id = editor ? editor->currentID() : QString();
        ids.append(id.isEmpty() ? QJsonValue() : QJsonValue(id));
    }
    return ids;
}

QJsonArray tabSplitter::tabOpenIndexes() const
{
    return tabOpenIndexesOf(this);
}

QJsonValue tabSplitter::openIndexes() const
{
    // For example, a pane split side by side with tabs a and b, whose nested pane is unsplit with
    // tab c, gives [1, ["a","b"], [0, ["c"], null]].
    return QJsonArray{m_splitState, tabOpenIndexes(),
                      m_secondTab ? m_secondTab->openIndexes() : QJsonValue()};
}

void tabSplitter::restoreOpenIndexes(const QJsonValue &value)
{
    if (!restore(value)) {
        // A value we cannot read opens the root rather than nothing.
        m_main->setCurrentModelIndex(QModelIndex(), true, tab);
    }
}

// Accepts an array of at least three entries: a number, an array, and an array or null. Any
// entries after the third are ignored.
bool tabSplitter::restore(const QJsonValue &value)
{
    const QJsonArray list = value.toArray();
    if (!value.isArray() || list.size() < 3 || !list.at(0).isDouble() || !list.at(1).isArray()
        || !(list.at(2).isArray() || list.at(2).isNull()))
        return false;
    const QJsonArray ids = list.at(1).toArray();
    // The saved split state is applied only when there are IDs to open in this pane.
    if (!ids.isEmpty())
        split(false, list.at(0).toInt());
    outlineModel *model = m_main->model();
    for (const QJsonValue &id : ids) {
        // An ID that is neither a string nor null fails the whole restore. Tabs opened from
        // earlier IDs stay open, and restoreOpenIndexes then also opens the root.
        if (!id.isString() && !id.isNull())
            return false;
        // A null ID, or no model, gives an invalid index, which opens the root.
        const QModelIndex index = model && id.isString() ? model->getIndexByID(id.toString())
                                                         : QModelIndex();
        m_main->setCurrentModelIndex(index, true, tab);
    }
    if (list.at(2).isArray()) {
        // With no nested pane yet, the split becomes stacked only for a saved state of 2. Any
        // other number, including 0, gives side by side.
        if (!m_secondTab)
            split(false, list.at(0).toInt() == 2 ? 2 : 1);
        // Set directly rather than through setFocusTab, so restoring sends no tabChanged.
        m_focusTab = 2;
        // The nested value is restored recursively, so a failure anywhere down the chain is
        // returned from here.
        return m_secondTab->restore(list.at(2));
    }
    return true;
}

// The tab is removed before the editor is unbound, and the editor is deleted later so any event
// being handled can finish. A widget that is not an editorWidget is removed but not deleted.
void tabSplitter::closeTab(int index)
{
    auto *editor = qobject_cast<editorWidget *>(tab->widget(index));
    tab->removeTab(index);
    if (editor) {
        editor->unbind();
        editor->deleteLater();
    }
}

// The tooltip names what the next click does: from 0 it splits side by side, from 1 it stacks, and
// from 2 it closes.
void tabSplitter::setSplitButton(int state)
{
    if (state == 1) {
        btnSplit->setIcon(actionIcon(u"split-vertical"_s));
        btnSplit->setToolTip(tr("Split horizontally"));
    } else if (state == 2) {
        btnSplit->setIcon(actionIcon(u"split-horizontal"_s));
        btnSplit->setToolTip(tr("Close split"));
    } else {
        btnSplit->setIcon(actionIcon(u"split-close"_s));
        btnSplit->setToolTip(tr("Split vertically"));
    }
}

// With no state given, the next state is (current + 1) % 3, so 2 wraps to 0 and closes the split.
// Going from 1 to 2 reuses the nested pane and only changes orientation.
void tabSplitter::split(bool, int state)
{
    if (state < 0)
        state = (m_splitState + 1) % 3;
    if (state == 1 || state == 2) {
        if (!m_secondTab)
            addSecondTab();
        m_splitState = state;
        splitter->setOrientation(state == 1 ? Qt::Horizontal : Qt::Vertical);
        setSplitButton(state);
    } else {
        closeSplit();
    }
}

// The nested pane and its splitter get the parent's names plus an underscore, so each level's
// names are distinct. eventFilter relies on this to outline only one splitter.
void tabSplitter::addSecondTab()
{
    m_secondTab = new tabSplitter(m_main, splitter);
    m_secondTab->setObjectName(objectName() + u"_"_s);
    m_secondTab->splitter->setObjectName(splitter->objectName() + u"_"_s);
    splitter->addWidget(m_secondTab);
    // Equal stretch factors and equal sizes start both halves at the same width and keep them even
    // as the pane resizes.
    splitter->setStretchFactor(0, 10);
    splitter->setStretchFactor(1, 10);
    splitter->setSizes({1000, 1000});
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, &tabSplitter::focusChanged);
    // The new pane opens the item of the current editor and takes focus 2. A non-editor current
    // tab leaves it empty.
    if (auto *current = qobject_cast<editorWidget *>(tab->currentWidget())) {
        m_focusTab = 2;
        m_main->setCurrentModelIndex(current->currentIndex(), false, m_secondTab->tab);
    }
}

// Collects the whole nested chain deepest first, by prepending, so the innermost panes are torn
// down before the panes that hold them.
void tabSplitter::closeSplit()
{
    QList<tabSplitter *> chain;
    for (tabSplitter *pane = m_secondTab; pane; pane = pane->m_secondTab)
        chain.prepend(pane);
    for (tabSplitter *pane : std::as_const(chain)) {
        disconnect(pane->m_focusConnection);
        // Each tab goes through closeTab so its editor is unbound before deletion.
        while (pane->tab->count() > 0)
            pane->closeTab(0);
        pane->hide();
        // Hiding and unparenting takes the pane out of the splitter at once, while deletion waits
        // for the event loop.
        pane->setParent(nullptr);
        pane->deleteLater();
    }
    disconnect(m_focusConnection);
    m_secondTab = nullptr;
    m_focusTab = 1;
    m_splitState = 0;
    setSplitButton(0);
    // mainEditor is told only when some pane was actually closed.
    if (!chain.isEmpty())
        m_main->tabChanged();
}

// Runs both from the button's toggled signal and from direct calls. The check brings the button
// into line on a direct call without toggling it again when it already matches.
void tabSplitter::setTarget(bool on)
{
    m_isTarget = on;
    if (btnTarget->isChecked() != on)
        btnTarget->setChecked(on);
    updateTargetIcon(on);
}

void tabSplitter::updateTargetIcon(bool on)
{
    const QIcon icon = actionIcon(u"set-target"_s);
    // The off state uses the disabled-mode rendering of the same icon at 128 pixels, so it looks
    // greyed.
    btnTarget->setIcon(on ? icon : QIcon(icon.pixmap(128, 128, QIcon::Disabled)));
}

// Recurses down the chain so every nested pane gets the new sheet.
void tabSplitter::updateStyleSheet()
{
    setStyleSheet(style::mainEditorTabSS());
    if (m_secondTab)
        m_secondTab->updateStyleSheet();
}

// Entering the split button appends a border rule keyed to this pane's splitter name, and leaving
// restores the plain sheet. Because names gain an underscore per level, nested panes' splitters do
// not match the rule. Events are never consumed.
bool tabSplitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == btnSplit && event->type() == QEvent::Enter) {
        // Outlines the split the button acts on.
        const QString name = splitter->objectName();
        setStyleSheet(style::mainEditorTabSS()
                      + u"QSplitter#%1, QSplitter#%1 > QSplitter { border: 3px solid %2; }"_s.arg(
                          name, style::highlight()));
    } else if (watched == btnSplit && event->type() == QEvent::Leave) {
        setStyleSheet(style::mainEditorTabSS());
    }
    return QWidget::eventFilter(watched, event);
}

// Only drags carrying application/xml are accepted. dragMoveEvent repeats the test so the drop
// stays allowed as the cursor moves.
void tabSplitter::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(u"application/xml"_s))
        event->acceptProposedAction();
    else
        event->ignore();
}

void tabSplitter::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(u"application/xml"_s))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Only the first decoded item is opened, in this pane's tabs. A missing model, undecodable data or
// an empty list ignores the drop.
void tabSplitter::dropEvent(QDropEvent *event)
{
    outlineModel *model = m_main->model();
    if (!model || !event->mimeData()->hasFormat(u"application/xml"_s)) {
        event->ignore();
        return;
    }
    const auto items = model->decodeMimeData(event->mimeData());
    if (!items || items->empty()) {
        event->ignore();
        return;
    }
    const QModelIndex index = model->getIndexByID(items->front()->ID());
    m_main->setCurrentModelIndex(index, false, tab);
    event->acceptProposedAction();
}
