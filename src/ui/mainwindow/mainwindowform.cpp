// Building the window's form: pages, menus, actions, docks and the dock toolbar.
#include "ui/mainwindow/mainwindow.h"

#include "core/app/functions.h"
#include "core/settings/settings.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/style/aboutdialog.h"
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

namespace {
QAction *makeAction(QObject *parent, const QString &name, const QString &text,
                    const QKeySequence &shortcut = QKeySequence(),
                    const QString &icon = QString())
{
    auto *action = new QAction(text, parent);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (!icon.isEmpty())
        action->setIcon(QIcon::fromTheme(icon));
    return action;
}
} // namespace

void MainWindow::setupUi()
{
    createActions();
    createMenus();

    stack = new QStackedWidget(this);
    stack->setObjectName(QStringLiteral("stack"));
    m_welcome = new welcome(this, stack);
    m_welcome->setObjectName(QStringLiteral("welcome"));
    stack->addWidget(m_welcome);
    createProjectPage();
    stack->addWidget(m_projectPage);
    setCentralWidget(stack);

    createDocks();
    statusBar()->hide();

    connect(actOpen, &QAction::triggered, m_welcome, [this] { m_welcome->openFile(); });
    connect(actSave, &QAction::triggered, this, [this] { saveDatas(); });
    connect(actSaveAs, &QAction::triggered, m_welcome, [this] { m_welcome->saveAsFile(); });
    connect(actCloseProject, &QAction::triggered, this, [this] { closeProject(); });
    connect(actQuit, &QAction::triggered, this, &QWidget::close);
    connect(actBack, &QAction::triggered, this, &MainWindow::navigateBack);
    connect(actForward, &QAction::triggered, this, &MainWindow::navigateForward);
    connect(actModeSimple, &QAction::triggered, this, [this] { setMode(true); });
    connect(actModeFiction, &QAction::triggered, this, [this] { setMode(false); });
    connect(actAbout, &QAction::triggered, this, [this] {
        auto *about = new aboutDialog(this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->showCentred(this);
    });
    connect(actSearch, &QAction::triggered, this, [this] {
        dckSearch->show();
        dckSearch->raise();
    });
    connect(tabMain, &QTabWidget::currentChanged, this, &MainWindow::tabChanged);
    connect(lstTabs, &QListWidget::currentRowChanged, tabMain, &QTabWidget::setCurrentIndex);
    connect(tabMain, &QTabWidget::currentChanged, lstTabs, [this](int index) { lstTabs->setCurrentRow(index); });
    actBack->setEnabled(false);
    actForward->setEnabled(false);
}

void MainWindow::createActions()
{
    actOpen = makeAction(this, u"actOpen"_qs, tr("&Open"), QKeySequence(u"Ctrl+O"_qs), u"document-open"_qs);
    actSave = makeAction(this, u"actSave"_qs, tr("&Save"), QKeySequence(u"Ctrl+S"_qs), u"document-save"_qs);
    actSaveAs = makeAction(this, u"actSaveAs"_qs, tr("Sa&ve as..."), QKeySequence(u"Ctrl+Shift+S"_qs),
                           u"document-save-as"_qs);
    actCloseProject = makeAction(this, u"actCloseProject"_qs, tr("&Close project"), {}, u"window-close"_qs);
    actImport = makeAction(this, u"actImport"_qs, tr("&Import…"), QKeySequence(u"F7"_qs), u"document-import"_qs);
    actCompile = makeAction(this, u"actCompile"_qs, tr("Co&mpile"), QKeySequence(u"F6"_qs), u"document-export"_qs);
    actQuit = makeAction(this, u"actQuit"_qs, tr("&Quit"), QKeySequence(u"Ctrl+Q"_qs), u"application-exit"_qs);

    actCut = makeAction(this, u"actCut"_qs, tr("C&ut"), QKeySequence(u"Ctrl+X"_qs), u"edit-cut"_qs);
    actCopy = makeAction(this, u"actCopy"_qs, tr("&Copy"), QKeySequence(u"Ctrl+C"_qs), u"edit-copy"_qs);
    actPaste = makeAction(this, u"actPaste"_qs, tr("&Paste"), QKeySequence(u"Ctrl+V"_qs), u"edit-paste"_qs);
    actDelete = makeAction(this, u"actDelete"_qs, tr("&Delete"), QKeySequence(u"Del"_qs), u"edit-delete"_qs);
    actSearch = makeAction(this, u"actSearch"_qs, tr("Search"), QKeySequence(u"Ctrl+F"_qs), u"edit-find"_qs);
    actRename = makeAction(this, u"actRename"_qs, tr("&Rename"), QKeySequence(u"F2"_qs), u"edit-rename"_qs);
    actLabels = makeAction(this, u"actLabels"_qs, tr("&Labels..."), {}, u"folder_color_picker"_qs);
    actStatus = makeAction(this, u"actStatus"_qs, tr("&Status..."), {}, u"applications-development"_qs);
    actSettings = makeAction(this, u"actSettings"_qs, tr("S&ettings"), QKeySequence(u"F8"_qs),
                             u"preferences-system"_qs);

    actMoveUp = makeAction(this, u"actMoveUp"_qs, tr("&Move Up"), QKeySequence(u"Ctrl+Shift+Up"_qs), u"arrow-up"_qs);
    actMoveDown = makeAction(this, u"actMoveDown"_qs, tr("M&ove Down"), QKeySequence(u"Ctrl+Shift+Down"_qs),
                             u"arrow-down"_qs);
    actMerge = makeAction(this, u"actMerge"_qs, tr("M&erge"), QKeySequence(u"Ctrl+M"_qs), u"merge"_qs);
    actSplitDialog = makeAction(this, u"actSplitDialog"_qs, tr("&Split…"), QKeySequence(u"Ctrl+Shift+K"_qs),
                                u"split"_qs);
    actSplitCursor = makeAction(this, u"actSplitCursor"_qs, tr("Sp&lit at cursor"), QKeySequence(u"Ctrl+K"_qs),
                                u"split"_qs);

    actBack = makeAction(this, u"actBack"_qs, tr("Go &back"), QKeySequence(u"Ctrl+<"_qs), u"arrow-left"_qs);
    actForward = makeAction(this, u"actForward"_qs, tr("Go &forward"), QKeySequence(u"Ctrl+>"_qs),
                            u"arrow-right"_qs);

    actModeSimple = makeAction(this, u"actModeSimple"_qs, tr("&Simple"));
    actModeFiction = makeAction(this, u"actModeFiction"_qs, tr("&Fiction"));
    m_modeGroup = new QActionGroup(this);
    for (QAction *action : {actModeSimple, actModeFiction}) {
        action->setCheckable(true);
        m_modeGroup->addAction(action);
    }
    actModeFiction->setChecked(true);

    actSpellcheck = makeAction(this, u"actSpellcheck"_qs, tr("&Spellcheck"), QKeySequence(u"F9"_qs),
                               u"tools-check-spelling"_qs);
    actSpellcheck->setCheckable(true);
    actToolFrequency = makeAction(this, u"actToolFrequency"_qs, tr("&Frequency Analyzer"));
    actToolTargets = makeAction(this, u"actToolTargets"_qs, tr("&Targets"), QKeySequence(u"Ctrl+,"_qs));
    actToolTargets->setToolTip(tr("Draft and session word count targets"));

    actShowHelp = makeAction(this, u"actShowHelp"_qs, tr("&Show help texts"), QKeySequence(u"Ctrl+Shift+B"_qs),
                             u"system-help"_qs);
    actShowHelp->setCheckable(true);
    actSupport = makeAction(this, u"actSupport"_qs, tr("&Technical Support"), QKeySequence(u"F1"_qs));
    actSupport->setToolTip(tr("How to obtain technical support for Pellucidan."));
    actLocateLog = makeAction(this, u"actLocateLog"_qs, tr("&Locate log file..."), QKeySequence(u"Shift+F1"_qs));
    actLocateLog->setIconText(tr("Locate log file"));
    actLocateLog->setToolTip(tr("Locate the diagnostic log file used for this session."));
    actAbout = makeAction(this, u"actAbout"_qs, tr("&About"), {}, u"stock_view-details"_qs);
    actAbout->setToolTip(tr("About Pellucidan"));
}

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    menuFile = bar->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuFile->addAction(actOpen);
    m_menuRecents = menuFile->addMenu(QIcon::fromTheme(QStringLiteral("folder-recent")), tr("&Recent"));
    m_menuRecents->setObjectName(QStringLiteral("menuRecents"));
    menuFile->addAction(actSave);
    menuFile->addAction(actSaveAs);
    menuFile->addAction(actCloseProject);
    menuFile->addSeparator();
    menuFile->addAction(actImport);
    menuFile->addAction(actCompile);
    menuFile->addSeparator();
    menuFile->addAction(actQuit);

    menuEdit = bar->addMenu(tr("&Edit"));
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuEdit->addActions({actCut, actCopy, actPaste, actDelete, actSearch, actRename});
    menuEdit->addSeparator();
    mnuFormat = menuEdit->addMenu(QIcon::fromTheme(QStringLiteral("format-text-bold")), tr("&Format"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    menuEdit->addSeparator();
    menuEdit->addActions({actLabels, actStatus, actSettings});

    menuOrganize = bar->addMenu(tr("Organi&ze"));
    menuOrganize->setObjectName(QStringLiteral("menuOrganize"));
    menuOrganize->addActions({actMoveUp, actMoveDown});
    menuOrganize->addSeparator();
    menuOrganize->addActions({actMerge, actSplitDialog, actSplitCursor});

    menuNavigate = bar->addMenu(tr("&Navigate"));
    menuNavigate->setObjectName(QStringLiteral("menuNavigate"));
    menuNavigate->addActions({actBack, actForward});

    menuView = bar->addMenu(tr("&View"));
    menuView->setObjectName(QStringLiteral("menuView"));
    menuMode = menuView->addMenu(tr("&Mode"));
    menuMode->setObjectName(QStringLiteral("menuMode"));
    menuMode->addActions({actModeSimple, actModeFiction});
    menuView->addSeparator();

    menuTools = bar->addMenu(tr("&Tools"));
    menuTools->setObjectName(QStringLiteral("menuTools"));
    menuTools->addActions({actSpellcheck, actToolFrequency, actToolTargets});

    menuHelp = bar->addMenu(tr("&Help"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menuHelp->addAction(actShowHelp);
    menuHelp->addSeparator();
    menuHelp->addActions({actSupport, actLocateLog});
    menuHelp->addSeparator();
    menuHelp->addAction(actAbout);
}

void MainWindow::createDocks()
{
    dckNavigation = new QDockWidget(tr("&Navigation"), this);
    dckNavigation->setObjectName(QStringLiteral("dckNavigation"));
    dckNavigation->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dckNavigation->setTitleBarWidget(new QWidget(dckNavigation));
    lstTabs = new QListWidget(dckNavigation);
    lstTabs->setObjectName(QStringLiteral("lstTabs"));
    lstTabs->setIconSize(QSize(48, 48));
    lstTabs->setFrameShape(QFrame::NoFrame);
    lstTabs->setFocusPolicy(Qt::NoFocus);
    // Icon above its title, so no title is cut short in the narrow column.
    lstTabs->setViewMode(QListView::IconMode);
    lstTabs->setFlow(QListView::TopToBottom);
    lstTabs->setMovement(QListView::Static);
    lstTabs->setWrapping(false);
    lstTabs->setFixedWidth(100);
    for (int i = 0; i < tabMain->count(); ++i) {
        auto *item = new QListWidgetItem(tabMain->tabIcon(i), tabMain->tabText(i), lstTabs);
        item->setSizeHint(QSize(96, 72));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(tabMain->tabText(i));
    }
    // The Debug tab is a developer's aid, not offered in the navigation.
    lstTabs->item(TabDebug)->setHidden(true);
    tabMain->setTabEnabled(TabDebug, false);
    dckNavigation->setWidget(lstTabs);
    addDockWidget(Qt::LeftDockWidgetArea, dckNavigation);

    dckCheatSheet = new QDockWidget(tr("Cheat Sheet"), this);
    dckCheatSheet->setObjectName(QStringLiteral("dckCheatSheet"));
    dckCheatSheet->setWidget(new QWidget(dckCheatSheet));
    addDockWidget(Qt::RightDockWidgetArea, dckCheatSheet);

    dckSearch = new QDockWidget(tr("Search"), this);
    dckSearch->setObjectName(QStringLiteral("dckSearch"));
    dckSearch->setWidget(new QWidget(dckSearch));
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
}

void MainWindow::setMode(bool simple)
{
    settings().setValue(QStringLiteral("viewMode"), simple ? QStringLiteral("simple")
                                                           : QStringLiteral("fiction"));
    (simple ? actModeSimple : actModeFiction)->setChecked(true);
    m_simpleMode = simple;
    m_projectPage->setFictionMode(!simple);
    if (simple)
        tabMain->setCurrentIndex(TabRedac);
    // The navigation list is what offers the other tabs; simple mode takes it away together
    // with its toolbar button.
    if (stack->currentIndex() == 1)
        m_dockToolbar->setDockVisibility(dckNavigation, !simple);
}

void MainWindow::updateTabDependentActions(int index)
{
    const bool editor = index == TabRedac;
    menuOrganize->menuAction()->setEnabled(editor && !m_currentProject.isEmpty());
    for (QAction *action : {actCut, actCopy, actPaste, actDelete, actRename})
        action->setEnabled(editor);
}
