// Building the window's form: pages, menus, actions, docks and the dock toolbar.
#include "ui/mainwindow/mainwindow.h"
#include "core/storage/projectsession.h"
#include "ui/maineditor/maineditor.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/projectrecovery.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/mainwindow/tabs/outlinetab.h"
#include "ui/metadata/basicitemview.h"
#include "ui/metadata/metadataview.h"
#include "ui/search/searchpanel.h"
#include "ui/tools/cheatsheet.h"
#include "ui/style/aboutdialog.h"
#include "ui/style/style.h"
#include "ui/welcome/welcome.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDockWidget>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>


void MainWindow::setupUi()
{
    createActions();
    createMenus();
    createUndoActions();

    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stack"));
    m_welcome = new welcome(this, stack);
    m_welcome->setObjectName(QStringLiteral("welcome"));
    stack->addWidget(m_welcome);
    setCentralWidget(stack);

    createDocks();
    statusBar()->hide();

    connectActions();
    actBack->setEnabled(false);
    actForward->setEnabled(false);
}

void MainWindow::ensureProjectPage()
{
    if (m_projectPage)
        return;
    createProjectPage();
    stack->addWidget(m_projectPage);
    m_recovery->attachToPage(m_projectPage);

    // The navigation list offers the tabs. The Debug tab is a developer's aid, not offered: it
    // is the last tab, so leaving it out keeps rows and tabs in step (a hidden row would still
    // be reached by End).
    static_assert(MainWindow::TabDebug == 7);
    for (int i = 0; i < tabMain->count() && i != TabDebug; ++i) {
        auto *item = new QListWidgetItem(tabMain->tabIcon(i), tabMain->tabText(i), lstTabs);
        item->setSizeHint(QSize(96, 72));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(tabMain->tabText(i));
    }
    tabMain->setTabEnabled(TabDebug, false);
    connect(tabMain, &QTabWidget::currentChanged, this, &MainWindow::tabChanged);
    connect(lstTabs, &QListWidget::currentRowChanged, tabMain, &QTabWidget::setCurrentIndex);
    connect(tabMain, &QTabWidget::currentChanged, lstTabs, [this](int index) { lstTabs->setCurrentRow(index); });

    createDockToolbar();
    if (stack->currentIndex() == 0)
        m_dockToolbar->hide(); // shown with the project
    style::styleMainWindow(this, nullptr, projectTree());
    updateTabDependentActions(tabMain->currentIndex());
    restorePageState();
}

void MainWindow::createDocks()
{
    dckNavigation = new QDockWidget(tr("&Navigation"), this);
    dckNavigation->setObjectName(QStringLiteral("dckNavigation"));
    dckNavigation->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dckNavigation->setTitleBarWidget(new QWidget(dckNavigation));
    lstTabs = new QListWidget(dckNavigation);
    lstTabs->setAccessibleName(tr("Parts of the project"));
    lstTabs->setObjectName(QStringLiteral("lstTabs"));
    lstTabs->setIconSize(QSize(48, 48));
    lstTabs->setFrameShape(QFrame::NoFrame);
    lstTabs->setFocusPolicy(Qt::TabFocus); // reachable from the keyboard; a click leaves the focus in the page
    // Icon above its title, so no title is cut short in the narrow column.
    lstTabs->setViewMode(QListView::IconMode);
    lstTabs->setFlow(QListView::TopToBottom);
    lstTabs->setMovement(QListView::Static);
    lstTabs->setWrapping(false);
    lstTabs->setFixedWidth(100);
    dckNavigation->setWidget(lstTabs); // its rows come with the project page
    addDockWidget(Qt::LeftDockWidgetArea, dckNavigation);

    dckCheatSheet = new QDockWidget(tr("Cheat Sheet"), this);
    dckCheatSheet->setObjectName(QStringLiteral("dckCheatSheet"));
    m_cheatSheet = new cheatSheet(dckCheatSheet);
    dckCheatSheet->setWidget(m_cheatSheet);
    addDockWidget(Qt::RightDockWidgetArea, dckCheatSheet);

    dckSearch = new QDockWidget(tr("Search"), this);
    dckSearch->setObjectName(QStringLiteral("dckSearch"));
    // Typing that waits for its pause goes into the models first, so a search finds it.
    m_searchPanel = new SearchPanel([this] {
        m_session->commitPendingEdits();
        return project();
    }, this, dckSearch);
    dckSearch->setWidget(m_searchPanel);
    addDockWidget(Qt::RightDockWidgetArea, dckSearch);
}

void MainWindow::createDockToolbar()
{
    m_dockToolbar = new collapsibleDockWidgets(Qt::RightDockWidgetArea, this);
    for (const ProjectPage::Panel &panel : m_projectPage->panels())
        m_dockToolbar->addCustomWidget(panel.text, panel.widget, panel.tab, panel.visible);
    m_dockToolbar->restoreState(m_storedToolbarState);
    m_dockToolbar->setCurrentGroup(tabMain->currentIndex());
    connect(tabMain, &QTabWidget::currentChanged, m_dockToolbar,
            [this](int index) { m_dockToolbar->setCurrentGroup(index); });
}

void MainWindow::createProjectPage()
{
    m_projectPage = new ProjectPage(stack);
    tabMain = m_projectPage->tabMain();
    cmbSummary = m_projectPage->cmbSummary();
    stkSummary = m_projectPage->stkSummary();
    connect(actShowHelp, &QAction::toggled, m_projectPage, &ProjectPage::setHelpVisible);
    actShowHelp->setChecked(false);
    connect(this, &MainWindow::viewSettingsChanged, m_projectPage, &ProjectPage::updateViews);
    // Texts the main editor builds later take the current spelling choice.
    connect(this, &MainWindow::spellcheckChanged, m_projectPage->redacEditor, &mainEditor::toggleSpellcheck);
    connect(this, &MainWindow::dictionaryChanged, m_projectPage->redacEditor, &mainEditor::setDict);
    // The summary and notes fields of the metadata panels follow the same choice.
    metadataView *metadata = m_projectPage->editorTab->redacMetadata;
    connect(this, &MainWindow::spellcheckChanged, metadata, &metadataView::toggleSpellcheck);
    connect(this, &MainWindow::dictionaryChanged, metadata, &metadataView::setDict);
    basicItemView *details = m_projectPage->outlineTab->outlineItemEditor;
    connect(this, &MainWindow::spellcheckChanged, details, &basicItemView::toggleSpellcheck);
    connect(this, &MainWindow::dictionaryChanged, details, &basicItemView::setDict);
}

void MainWindow::setMode(bool simple)
{
    const bool wasSimple = m_simpleMode;
    settings().setValue(QStringLiteral("viewMode"), simple ? QStringLiteral("simple")
                                                           : QStringLiteral("fiction"));
    (simple ? actModeSimple : actModeFiction)->setChecked(true);
    m_simpleMode = simple;
    m_projectPage->setFictionMode(!simple);
    if (simple)
        tabMain->setCurrentIndex(TabRedac);
    // The navigation list is what offers the other tabs; simple mode takes it away together
    // with its toolbar button. Fiction mode brings the dock back as the writer last left it.
    if (stack->currentIndex() == 1) {
        const QString name = dckNavigation->objectName();
        if (simple && !wasSimple)
            m_dockVisibility.insert(name, dckNavigation->isVisible());
        dckNavigation->setVisible(!simple && m_dockVisibility.value(name, true));
        m_dockToolbar->setDockButtonVisible(dckNavigation, !simple);
    }
    applyFictionModeToPage(!simple);
}

void MainWindow::updateTabDependentActions(int index)
{
    // Cut, Copy, Paste, Delete, Rename and Organize act on the Editor tab's views only.
    const bool editor = index == TabRedac && m_projectOpen;
    menuOrganize->menuAction()->setEnabled(editor);
    for (QAction *action : {actCut, actCopy, actPaste, actDelete, actRename})
        action->setEnabled(editor);
}
