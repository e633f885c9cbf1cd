/*
 * Runs the main window's life: building it, opening a project, saving, closing and quitting, and
 * keeping the window and panel layout across runs. The ProjectSession holds the project, its lock,
 * its dirty state and its saves. The window passes every model and state query on to it and turns
 * its results into status messages and dialogs. Opening takes the lock, resets the settings,
 * loads, then sets up the views, and only then begins the session, so setup changes are not edits.
 * Closing offers a save, releases the files and returns to the welcome page; quitting also writes
 * geometry, docks and stored panel states.
 */
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"

#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/spelling/spellchecker.h"
#include "core/storage/loadsave.h"
#include "core/storage/projectsession.h"
#include "core/storage/projectwatcher.h"
#include "ui/mainwindow/collapsibledockwidgets.h"
#include "ui/mainwindow/layouttaborder.h"
#include "ui/mainwindow/listdialog.h"
#include "ui/mainwindow/projectrecovery.h"
#include "ui/maineditor/maineditor.h"
#include "ui/common/uifunctions.h"
#include "ui/style/accessiblenames.h"
#include "ui/style/appearance.h"
#include "ui/style/appearancewatcher.h"
#include "ui/style/statuslabel.h"
#include "ui/style/style.h"
#include "ui/common/dialogprovider.h"
#include "ui/welcome/shippedprojects.h"
#include "ui/welcome/welcome.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcMainWindow, "pellucidan.mainwindow.mainwindow")

namespace {
// Each call opens the same organisation and application scope, so a value written through one
// returned object is read by any later one.
QSettings applicationSettings()
{
    return QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan"));
}

// A function-local static; being a QPointer, it reads null once the window is destroyed, which is
// what mainWindow() then returns.
QPointer<MainWindow> &theMainWindow()
{
    static QPointer<MainWindow> window;
    return window;
}
} // namespace

MainWindow::MainWindow(QWidget *parent, ProjectPageBuild build) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Pellucidan"));
    resize(1112, 808);
    // boundedTo keeps the smaller value in each dimension; e.g. an available area of 1366x728
    // gives 1112x728.
    resize(size().boundedTo(screen()->availableGeometry().size())); // a 768-pixel screen shows it whole

    // Registered first, so mainWindow() already returns this window while the session and the
    // widgets below are made.
    theMainWindow() = this;
    createSession();

    // Before the widgets exist, so each is polished once under it rather than twice.
    setStyleSheet(style::mainWindowSS());
    setupUi();
    m_recovery = new ProjectRecovery(this);
    readSettings();
    style::styleMainWindow(this, lstTabs, nullptr);
    connect(appearance::watcher(), &AppearanceWatcher::changed, this, &MainWindow::applyAppearanceToViews);
    AccessibleNames::install();

    // The :: prefix names the class, which inside MainWindow is hidden by the statusLabel()
    // member.
    m_statusLabel = new ::statusLabel(this);
    m_statusLabel->setMargin(4);
    m_statusLabel->hide();
    setMainWindowWidget(this, m_statusLabel);

    ReferenceTargetHost::setCurrent(this);
    m_welcome->updateValues();
    switchToWelcome();

    setProjectActionsEnabled(false);
    m_history.navigated.connect([this](const NavigatedEvent &event) { navigated(event); });
    // With AfterShow the tabs wait for the welcome page's first paint (see eventFilter); any call
    // to ensureProjectPage before then builds them sooner.
    if (build == ProjectPageBuild::Now)
        ensureProjectPage();
    else
        m_welcome->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The welcome page is painting its first frame: the tabs are built once it is on screen.
    if (watched == m_welcome && event->type() == QEvent::Paint) {
        // The filter is removed at the first paint, so the build is queued only once; the
        // zero-delay timer runs it from the event loop after this paint is handled.
        m_welcome->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::ensureProjectPage);
    }
    return QMainWindow::eventFilter(watched, event);
}

MainWindow::~MainWindow()
{
    // Blocks until a running background save has finished and been applied, before anything below
    // is taken apart.
    waitForSave();
    // The session outlives no widget that shows its documents: they go first, then it.
    disconnect(m_session, nullptr, this, nullptr);
    // Destroying the widgets moves the focus; this window must not hear of it any more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The history's handler captures this window; drop it before the members go.
    while (m_history.navigated.handlerCount() > 0)
        m_history.navigated.disconnect();
    detachChildren(this);
}

// Project state ---------------------------------------------------------------------------

Project *MainWindow::project() const { return m_session->project(); }
// Every model getter goes through project(), so it follows whatever project the session holds at
// the time of the call.
QStandardItemModel *MainWindow::mdlFlatData() const { return project()->mdlFlatData(); }
characterModel *MainWindow::mdlCharacter() const { return project()->mdlCharacter(); }
QStandardItemModel *MainWindow::mdlLabels() const { return project()->mdlLabels(); }
QStandardItemModel *MainWindow::mdlStatus() const { return project()->mdlStatus(); }
plotModel *MainWindow::mdlPlots() const { return project()->mdlPlots(); }
outlineModel *MainWindow::mdlOutline() const { return project()->mdlOutline(); }
worldModel *MainWindow::mdlWorld() const { return project()->mdlWorld(); }
QString MainWindow::currentProject() const { return m_session->path(); }
std::optional<bool> MainWindow::projectDirty() const { return m_session->dirty(); }
bool MainWindow::isReadOnly() const { return m_session->isReadOnly(); }
QTimer *MainWindow::saveTimer() const { return m_session->periodicTimer(); }
QTimer *MainWindow::saveTimerNoChanges() const { return m_session->idleTimer(); }

QString MainWindow::projectName() const
{
    // Drops a trailing .plq from the file name; e.g. /a/Novel.plq gives Novel, while a name
    // without that ending is returned whole.
    QString name = QFileInfo(currentProject()).fileName();
    if (name.endsWith(QLatin1String(".plq")))
        name.chop(4);
    return name;
}

QString MainWindow::markerFileName() const
{
    return QFileInfo(currentProject()).fileName();
}

QString MainWindow::takeProjectToOpen()
{
    // Hands the stored path out once and leaves it empty, so a second call returns an empty
    // string.
    return std::exchange(m_projectToOpen, QString());
}

void MainWindow::setProjectTitle(const QString &name)
{
    setWindowTitle(name.isEmpty() ? QStringLiteral("Pellucidan")
                                  : name + QLatin1String(" - ") + QStringLiteral("Pellucidan"));
}

// Lifecycle -------------------------------------------------------------------------------

void MainWindow::loadEmptyDatas()
{
    m_session->resetProject();
}

// Returns false only when the session could not open the project. Entries missing from the project
// file still count as loaded and are logged one per line. Files that could not be read are listed
// in a ListDialog that stays open without blocking.
bool MainWindow::loadDatas(const QString &project)
{
    const ProjectLoadResult result = m_session->load(project);
    const QString name = QFileInfo(project).fileName();
    if (!result.opened) {
        qCWarning(lcMainWindow).noquote() << "Project" << name << "could not be opened:" << result.message;
        statusMessage(tr("Project %1 could not be opened: %2").arg(name, result.message), 8000, 3);
        return false;
    }
    if (result.errors.isEmpty()) {
        qCInfo(lcMainWindow).noquote() << tr("Project %1 loaded.").arg(name);
        statusMessage(tr("Project %1 loaded.").arg(name), 2000, 1);
    } else {
        qCCritical(lcMainWindow).noquote() << tr("Project %1 loaded with some errors:").arg(name);
        for (const QString &error : result.errors)
            qCCritical(lcMainWindow).noquote() << tr(" * %1 wasn't found in project file.").arg(error);
        statusMessage(tr("Project %1 loaded with some errors.").arg(name), 5000, 3);
    }
    if (!result.unreadableFiles.isEmpty())
        ListDialog::showList(this, tr("Files not loaded"),
                             tr("The following files were not loaded and appear to be open in "
                                "another program"),
                             result.unreadableFiles);
    return true;
}

// With loadFromFile false nothing is read from disk: only the lock is taken before the window is
// set up for the project the session already holds.
bool MainWindow::loadProject(const QString &project, bool loadFromFile)
{
    ensureProjectPage();
    // Absolute and cleaned, so relative forms of the same path give one path for the lock, the
    // last-project setting and the title.
    QString path = QDir::cleanPath(QFileInfo(project).absoluteFilePath());

    if (loadFromFile) {
        waitForSave();
        if (!QFileInfo::exists(path)) {
            const QString message =
                tr("The file %1 does not exist. Has it been moved or deleted?").arg(path);
            qCWarning(lcMainWindow).noquote() << message;
            statusMessage(message, 5000, 3);
            return false;
        }
        // A shipped project (a demo) is never written to: the writer works on a fresh copy.
        if (isShippedProject(path)) {
            const ShippedCopyResult copy = openShippedProject(path);
            if (!copy.ok) {
                const QString message = tr("Project %1 could not be opened: %2")
                                            .arg(QFileInfo(path).fileName(), copy.error);
                qCWarning(lcMainWindow).noquote() << message;
                statusMessage(message, 8000, 3);
                return false;
            }
            // From here the copy's path is locked, loaded and recorded, not the shipped file's.
            path = copy.path;
        }
        // The lock is taken before the settings are reset, so cancelling leaves the current
        // settings untouched.
        if (m_session->takeLock(path) == ProjectSession::LockOutcome::Cancelled)
            return false;
        // The settings start from defaults built from the palette's base and text colours before
        // the project is read.
        settings().reset();
        const QPalette palette = QApplication::palette();
        settings().initDefaultValues(palette.color(QPalette::Base).name(),
                                     palette.color(QPalette::Text).name());
        if (!loadDatas(path)) {
            // A failed load resets the settings again, so nothing read for the unopened project
            // stays.
            settings().reset();
            return false;
        }
        // Reading a dictionary takes a while: it is read while the window is built.
        if (settings().value(QStringLiteral("spellcheck")).toBool())
            Spellchecker::prefetchDictionary(settings().value(QStringLiteral("dict")).toString());
        appearance::adaptEditorColors(settings());
    } else if (m_session->takeLock(path) == ProjectSession::LockOutcome::Cancelled) {
        return false;
    }
    // Set after loading, so the project carries the path that was locked and loaded, which for a
    // shipped project is the copy's.
    m_session->project()->setPath(path);
    m_projectOpen = true;

    makeConnections();
    restorePageState();

    generateViewMenu();
    {
        // The blocker keeps setChecked from sending the action's own signals; spellcheckChanged is
        // then emitted once, by hand.
        const QSignalBlocker blocker(actSpellcheck);
        actSpellcheck->setChecked(settings().value(QStringLiteral("spellcheck")).toBool());
    }
    Q_EMIT spellcheckChanged(actSpellcheck->isChecked());
    updateMenuDict();
    applyProjectViewSettings();

    // Clamped to 0..TabRedac: a missing value gives 0, and a stored 7 (TabDebug) or higher opens
    // TabRedac.
    const int lastTab = qBound(0, settings().value(QStringLiteral("lastTab")).toInt(), int(TabRedac));
    tabMain->setCurrentIndex(lastTab);
    setMode(settings().value(QStringLiteral("viewMode")).toString() == QLatin1String("simple"));

    setProjectActionsEnabled(true);
    // Emitted by hand because setCurrentIndex sends nothing when the index was already current,
    // and the listeners must still run for the shown tab.
    Q_EMIT tabMain->currentChanged(tabMain->currentIndex());

    // Open and clean from here: what the views did while being set up is no change of the writer's.
    m_session->begin(path);
    applicationSettings().setValue(QStringLiteral("lastProject"), path);

    // Without a root item the session starts from 0 words.
    m_sessionStartWordCount = mdlOutline()->rootItem() ? mdlOutline()->rootItem()->wordCount() : 0;
    startWritingHistory();

    setProjectTitle(isReadOnly() ? tr("%1 (read-only)").arg(projectName()) : projectName());
    // Cleared first, so no place of the previous project can be reached with Back.
    m_history.reset();
    // The history starts from the place shown, so the first move already has a way back.
    m_previousSelectionEmpty = true;
    recordCurrentTab(tabMain->currentIndex());
    switchToProject();
    m_recovery->projectOpened();
    return true;
}

void MainWindow::startTimerNoChanges()
{
    m_session->markModified();
}

// An empty name or the current path saves in place. Any other path goes through saveAs, and only a
// successful one is recorded as the last project. isReadOnly is read before saveAs because the
// message below concerns a project that was read-only before the copy.
bool MainWindow::saveDatas(const QString &projectName)
{
    if (projectName.isEmpty() || projectName == currentProject())
        return m_session->save();
    const bool copyOfReadOnly = isReadOnly();
    if (!m_session->saveAs(projectName))
        return false;
    applicationSettings().setValue(QStringLiteral("lastProject"), projectName);
    if (copyOfReadOnly) {
        // The copy is the writer's own: work goes on there, saved as usual.
        setProjectActionsEnabled(true);
        statusMessage(tr("A copy of the project was saved as %1; you are now working on the copy.")
                          .arg(QFileInfo(projectName).fileName()),
                      8000, 1);
    }
    return true;
}

// Returns true when the caller may go on: nothing unsaved (the optional empty or false), Discard
// chosen, or Save chosen and the save succeeded. Cancel or a failed save return false.
bool MainWindow::handleUnsavedChanges()
{
    m_session->commitPendingEdits();
    if (projectDirty() != true)
        return true;
    const QString text =
        QStringLiteral("<p><b>") + tr("Save changes to project \"%1\" before closing?").arg(projectName().toHtmlEscaped())
        + QStringLiteral("</b></p><p>")
        + tr("Your changes will be lost if you don't save them.") + QStringLiteral("</p>");
    // A read-only project cannot be saved: the choice is to drop the changes or stay.
    const auto answer = dialogProvider().question(
        this, tr("Save project?"), text,
        isReadOnly() ? QMessageBox::Discard | QMessageBox::Cancel
                     : QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
        isReadOnly() ? QMessageBox::Cancel : QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save)
        return saveDatas(); // a failed save must not let the caller throw the changes away
    // Any answer other than the offered buttons returns false and keeps the project open.
    return answer == QMessageBox::Discard;
}

bool MainWindow::closeProject()
{
    if (!m_session->isOpen())
        return true;
    waitForSave();
    m_session->commitPendingEdits();

    bool saved = false;
    // The automatic save runs only for a dirty, writable project with saveOnQuit set; the user is
    // asked when it did not run or failed.
    if (projectDirty() == true && settings().saveOnQuit() && !isReadOnly())
        saved = saveDatas();
    if (!saved && !handleUnsavedChanges())
        return false;
    m_recovery->projectClosing();

    // Page state is saved while the views still show the project; connections are broken before
    // the files are released.
    savePageState();
    m_projectOpen = false;
    applicationSettings().setValue(QStringLiteral("lastProject"), QString());

    breakConnections();
    finishProjectFiles();

    setProjectActionsEnabled(false);
    // setProjectActionsEnabled(false) disabled the Navigate menu with the others; it is turned
    // back on here.
    menuNavigate->menuAction()->setEnabled(true);

    setProjectTitle(QString());
    m_welcome->updateValues();
    switchToWelcome();
    return true;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Built first because tabMain and the page's editor are read below, even in a window whose
    // page was to be built after show.
    ensureProjectPage();
    settings().setValue(QStringLiteral("lastTab"), tabMain->currentIndex());
    waitForSave(); // quitting waits for the files being written

    if (m_session->isOpen()) {
        // The editor may be null; when present, its open texts are stored and full screen is left
        // before the edits are committed.
        if (m_projectPage->redacEditor) {
            m_projectPage->redacEditor->storeOpenIndexes();
            m_projectPage->redacEditor->closeFullScreen();
        }
        m_session->commitPendingEdits();
        bool saved = false;
        if (settings().saveOnQuit() && !isReadOnly())
            saved = saveDatas();
        if (!saved && !handleUnsavedChanges()) {
            // Ignoring the event keeps the window open when the user cancels or the save fails.
            event->ignore();
            return;
        }
        m_recovery->projectClosing();
        // The window goes; the project stays in memory until then, its files released.
        const QString error = m_session->finishFiles();
        if (!error.isEmpty())
            statusMessage(tr("WARNING: No backup of project %1: %2").arg(markerFileName(), error), 5000, 3);
    }

    closeToolWindows();
    if (m_projectOpen)
        savePageState();
    QSettings app = applicationSettings();
    app.setValue(QStringLiteral("geometry"), saveGeometry());
    app.setValue(QStringLiteral("windowState"), saveState());
    // Kept as read when the panels that own them were never shown.
    if (!m_metadataState.isEmpty())
        app.setValue(QStringLiteral("metadataState"), m_metadataState);
    if (!m_revisionsState.isEmpty())
        app.setValue(QStringLiteral("revisionsState"), m_revisionsState);
    if (!m_splitterRedacH.isEmpty())
        app.setValue(QStringLiteral("splitterRedacH"), m_splitterRedacH);
    if (!m_splitterRedacV.isEmpty())
        app.setValue(QStringLiteral("splitterRedacV"), m_splitterRedacV);
    app.setValue(QStringLiteral("toolbar"), m_dockToolbar->saveState());
    // Recorded only while the project page (stack index 1) is shown; on the welcome page the docks
    // are hidden, and the values recorded on leaving the project stand.
    if (stack->currentIndex() == 1)
        recordDockVisibility();
    // Written as a map of dock name to bool, the shape readSettings reads back with toMap().
    QVariantMap docks;
    for (auto it = m_dockVisibility.cbegin(); it != m_dockVisibility.cend(); ++it)
        docks.insert(it.key(), it.value());
    app.setValue(QStringLiteral("docks"), docks);
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Same corner as statusMessage() places it in.
    if (m_statusLabel && m_statusLabel->isVisible()) {
        // Half the layout's spacing, never negative; e.g. a spacing of 9 gives a 4-pixel margin.
        const int s = std::max(layout() ? layout()->spacing() : 0, 0) / 2;
        m_statusLabel->move(s, height() - s - m_statusLabel->height());
    }
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // When the layout order yields no widget, Qt's own chain decides.
    if (QWidget *target = nextInLayoutOrder(this, next)) {
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::readSettings()
{
    QSettings app = applicationSettings();
    if (app.contains(QStringLiteral("geometry")))
        restoreGeometry(app.value(QStringLiteral("geometry")).toByteArray());
    if (app.contains(QStringLiteral("windowState")))
        restoreState(app.value(QStringLiteral("windowState")).toByteArray());

    // Defaults are set first and stored values override them key by key. A dock missing from the
    // stored map keeps its default: navigation shown, cheat sheet and search hidden. A stored text
    // value is true unless it is exactly "false".
    m_dockVisibility = {{QStringLiteral("dckNavigation"), true},
                        {QStringLiteral("dckCheatSheet"), false},
                        {QStringLiteral("dckSearch"), false}};
    if (app.contains(QStringLiteral("docks"))) {
        const QVariantMap docks = app.value(QStringLiteral("docks")).toMap();
        for (auto it = docks.cbegin(); it != docks.cend(); ++it) {
            const QVariant flag = it.value();
            m_dockVisibility.insert(it.key(), flag.typeId() == QMetaType::QString
                                                  ? flag.toString() != QLatin1String("false")
                                                  : flag.toBool());
        }
    }
    m_storedToolbarState = app.value(QStringLiteral("toolbar")).toList();

    // Settings files keep booleans as text: "false" is false, anything else true.
    const auto flags = [](const QVariantList &stored) {
        QVariantList result;
        for (const QVariant &entry : stored)
            result.append(entry.typeId() == QMetaType::QString ? entry.toString() != QLatin1String("false")
                                                               : QVariant(entry.toBool()));
        return result;
    };
    QVariantList metadata = app.value(QStringLiteral("metadataState")).toList();
    // The fifth entry repeats the revisions options; only the four group states are flags.
    const QVariant revisionsCopy = metadata.size() > 4 ? metadata.takeAt(4) : QVariant();
    m_metadataState = flags(metadata);
    if (revisionsCopy.isValid())
        m_metadataState.append(revisionsCopy);
    m_revisionsState = flags(app.value(QStringLiteral("revisionsState")).toList());
    m_splitterRedacH = app.value(QStringLiteral("splitterRedacH")).toByteArray();
    m_splitterRedacV = app.value(QStringLiteral("splitterRedacV")).toByteArray();
}

void MainWindow::recordDockVisibility()
{
    for (QDockWidget *dock : {dckNavigation, dckCheatSheet, dckSearch}) {
        // Simple mode hides the navigation by itself; that is not the user's choice.
        if (dock == dckNavigation && m_simpleMode)
            continue;
        m_dockVisibility.insert(dock->objectName(), dock->isVisible());
    }
}

void MainWindow::switchToWelcome()
{
    // The first call comes from the constructor, before any project page was shown; skipping it
    // keeps the visibility read by readSettings.
    if (!m_firstWelcomeSwitch)
        recordDockVisibility();
    m_firstWelcomeSwitch = false;
    for (QDockWidget *dock : {dckNavigation, dckCheatSheet, dckSearch})
        dock->hide();
    if (m_dockToolbar)
        m_dockToolbar->hide();
    stack->setCurrentIndex(0);
}

void MainWindow::switchToProject()
{
    for (QDockWidget *dock : {dckCheatSheet, dckSearch})
        dock->setVisible(m_dockVisibility.value(dock->objectName()));
    // The stored choice for navigation is kept in simple mode, but neither the dock nor its button
    // on the dock bar is shown.
    dckNavigation->setVisible(!m_simpleMode && m_dockVisibility.value(dckNavigation->objectName()));
    m_dockToolbar->setDockButtonVisible(dckNavigation, !m_simpleMode);
    m_dockToolbar->show();
    stack->setCurrentIndex(1);
}

void MainWindow::centerChildWindow(QWidget *win) const
{
    const QRect frame = geometry();
    // Centres on geometry()'s centre point; e.g. a window at (100,100) sized 1000x800 has its
    // centre at (599,499), so a 400x300 child goes to (399,349).
    win->move(frame.center().x() - win->width() / 2, frame.center().y() - win->height() / 2);
}

void MainWindow::setProjectActionsEnabled(bool enabled)
{
    // Open and the recent list are usable only while no project is open; the project actions only
    // while one is.
    actOpen->setEnabled(!enabled);
    m_menuRecents->menuAction()->setEnabled(!enabled);
    for (QAction *action : {actSave, actSaveAs, actCloseProject, actImport, actCompile, actSettings})
        action->setEnabled(enabled);
    // Nothing of a read-only project is written in its place; a copy elsewhere may be.
    actSave->setEnabled(enabled && !isReadOnly());
    actSaveAs->setText(enabled && isReadOnly() ? tr("Save a &copy as...") : tr("Sa&ve as..."));
    for (QMenu *menu : {menuEdit, menuView, menuNavigate, menuTools, menuHelp})
        menu->menuAction()->setEnabled(enabled);
    // -1 stands for no tab while tabMain has not been built yet.
    updateTabDependentActions(tabMain ? tabMain->currentIndex() : -1);
}

MainWindow *mainWindow()
{
    return theMainWindow();
}
