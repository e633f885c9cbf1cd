#pragma once

#include "core/history/history.h"
#include "ui/common/referencetargethost.h"
#include "ui/search/searchresulttarget.h"
#include "ui/welcome/welcomehost.h"

#include <QHash>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>

#include <memory>
#include <optional>

class QAbstractItemModel;
class QAbstractItemView;
class QAction;
class QActionGroup;
class QComboBox;
class QDockWidget;
class QLabel;
class QListWidget;
class QMenu;
class QStackedWidget;
class QStandardItemModel;
class QTabWidget;
class QTimer;
class QUndoGroup;
class Project;
class ProjectSession;
class ProjectWatcher;
class SessionQuestions;
struct ProjectSaveResult;
class characterModel;
class plotModel;
class outlineModel;
class worldModel;
class collapsibleDockWidgets;
class FormatCommands;
class OutlineCommands;
class ProjectPage;
class ProjectRecovery;
class SearchPanel;
class cheatSheet;
class TargetsDialog;
class StatisticsWindow;
class frequencyAnalyzer;
class welcome;
class settingsWindow;

// The one top-level window of the program; it owns the open project and runs its
// lifecycle: open, new, save, save as, close and quit.
class MainWindow : public QMainWindow, public WelcomeHost, public ReferenceTargetHost,
                   public SearchResultTarget
{
    Q_OBJECT
public:
    // Fixed indices of the main tabs; other parts of the program rely on them.
    enum Tab : int {
        TabInfos = 0,
        TabSummary = 1,
        TabPersos = 2,
        TabPlots = 3,
        TabWorld = 4,
        TabOutline = 5,
        TabRedac = 6,
        TabDebug = 7,
    };

    // The project page (every tab) is a good part of building the window. A window that starts
    // on the welcome page may build it once it is on screen, or when first needed.
    enum class ProjectPageBuild { Now, AfterShow };

    explicit MainWindow(QWidget *parent = nullptr, ProjectPageBuild build = ProjectPageBuild::Now);
    ~MainWindow() override;
    void ensureProjectPage();

    // The system's cursor flash time at start-up; editors that change it restore this value.
    void setDefaultCursorFlashTime(int msecs) { m_defaultCursorFlashTime = msecs; }
    int defaultCursorFlashTime() const { return m_defaultCursorFlashTime; }

    // A project named on the command line, opened instead of the last one when the
    // welcome page is first shown.
    void setProjectToOpen(const QString &path) { m_projectToOpen = path; }
    QString projectToOpen() const { return m_projectToOpen; }

    // Project state -------------------------------------------------------------------------
    Project *project() const override;
    // The open project's owner: saving, outside changes, lock and backups.
    ProjectSession *session() const { return m_session; }
    QStandardItemModel *mdlFlatData() const;
    characterModel *mdlCharacter() const;
    QStandardItemModel *mdlLabels() const;
    QStandardItemModel *mdlStatus() const;
    plotModel *mdlPlots() const;
    outlineModel *mdlOutline() const;
    worldModel *mdlWorld() const;

    // Path of the open project's marker file; empty when no project is open.
    QString currentProject() const;
    // None without a project, false right after opening or saving, true after a change.
    std::optional<bool> projectDirty() const;
    // Opened read-only because another program holds the project: nothing is ever saved.
    bool isReadOnly() const;
    QString projectName() const;

    int sessionStartWordCount() const { return m_sessionStartWordCount; }
    void setSessionStartWordCount(int count) { m_sessionStartWordCount = count; }

    QTimer *saveTimer() const;
    QTimer *saveTimerNoChanges() const;
    History &history() { return m_history; }
    class welcome *welcomePage() const { return m_welcome; }
    QLabel *statusLabel() const { return m_statusLabel; }
    collapsibleDockWidgets *dockToolbar() const { return m_dockToolbar; }
    ProjectPage *projectPage() const { return m_projectPage; }
    // Opens the import window over the open project.
    void doImport();
    // Opens the export window over the open project.
    void doCompile();
    // The import or export window opened last, while it is open.
    QWidget *currentDialog() const { return m_currentDialog; }
    QHash<QString, bool> dockVisibility() const { return m_dockVisibility; }

    // Lifecycle -------------------------------------------------------------------------------
    bool loadProject(const QString &project, bool loadFromFile = true) override;
    bool closeProject() override;
    bool saveDatas(const QString &projectName = QString()) override;
    void loadEmptyDatas() override;
    bool loadDatas(const QString &project);
    bool handleUnsavedChanges();
    // Marks the project changed (project settings live outside the models).
    void startTimerNoChanges();
    // The Save action and the auto-saves: the files are written off this thread.
    void saveInBackground();
    bool isSaving() const;
    // Returns once a running background save has finished and its outcome is applied.
    void waitForSave();
    // Looks for files of the open project changed by other programs and offers to take in the
    // changed texts that have no unsaved edits.
    void checkOutsideChanges();
    ProjectWatcher *projectWatcher() const;
    // The conflict copies of sync services and what a crash left in the journal (projectrecovery.cpp).
    ProjectRecovery *projectRecovery() const { return m_recovery; }
    void readSettings();
    void switchToWelcome();
    void switchToProject();
    void makeConnections();
    void breakConnections();
    void centerChildWindow(QWidget *win) const;

    QMenu *menuRecents() const override { return m_menuRecents; }
    QString takeProjectToOpen() override;
    void setProjectTitle(const QString &name) override;

    // Menus and commands ----------------------------------------------------------------------
    // Rebuilds the View menu from the project's view settings.
    void generateViewMenu();
    // Stores viewSettings[item][part] and refreshes the views of that kind.
    void setViewSettings(const QString &item, const QString &part, const QString &value);
    // Rebuilds the Dictionary menu (or the install hints) from the spell checker's back ends.
    void updateMenuDict();
    // The outline view and the Markdown editor the Edit/Organize and Format menus act on.
    OutlineCommands *lastFocusedOutlineView() const;
    FormatCommands *lastFocusedMarkdownEditor() const;
    bool isSimpleMode() const { return m_simpleMode; }
    // Opens a new settings window on the page of that row (mainwindowsettings.cpp); null
    // without a project.
    settingsWindow *showSettings(int tab = 0);
    // Every text editor reloads its font settings; folder texts take the editor background.
    void reloadEditorSettings();
    // After the appearance changed: editor colours left at the old defaults follow, views repaint.
    void applyAppearanceToViews(const QString &oldBase, const QString &oldText);

    // Opening references (the window registers itself as the process's host) ----------------
    Project *referenceProject() const override;
    bool showCharacter(const QString &id) override;
    bool showPlot(const QString &id) override;
    bool showWorldElement(const QString &id) override;
    bool openText(const QString &id) override;
    // Search results (mainwindowsearch.cpp).
    QWidget *searchResultField(Enums::Model::Type type, const QString &id, const QString &field) override;
    SearchPanel *searchPanel() const { return m_searchPanel; }
    cheatSheet *cheatSheetPanel() const { return m_cheatSheet; }

    // Navigation history --------------------------------------------------------------------
    void pushHistory(const QString &kind, const QVariant &value, bool emptySelection);
    void navigateBack();
    void navigateForward();

    // Widgets and actions, named as the rest of the program refers to them -----------------
    QStackedWidget *stack = nullptr;
    QTabWidget *tabMain = nullptr;
    QListWidget *lstTabs = nullptr;
    QDockWidget *dckNavigation = nullptr;
    QDockWidget *dckCheatSheet = nullptr;
    QDockWidget *dckSearch = nullptr;
    QComboBox *cmbSummary = nullptr;
    QStackedWidget *stkSummary = nullptr;

    QMenu *menuFile = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *mnuFormat = nullptr;
    QMenu *menuOrganize = nullptr;
    QMenu *menuNavigate = nullptr;
    QMenu *menuView = nullptr;
    QMenu *menuMode = nullptr;
    QMenu *menuTools = nullptr;
    QMenu *menuHelp = nullptr;
    QMenu *menuHeader = nullptr;
    QMenu *menuDict = nullptr; // only while a spell-checking back end is installed

    QAction *actOpen = nullptr;
    QAction *actSave = nullptr;
    QAction *actSaveAs = nullptr;
    QAction *actCloseProject = nullptr;
    QAction *actRestoreBackup = nullptr;
    QAction *actImport = nullptr;
    QAction *actCompile = nullptr;
    QAction *actQuit = nullptr;
    QAction *actCut = nullptr;
    QAction *actCopy = nullptr;
    QAction *actPaste = nullptr;
    QAction *actDelete = nullptr;
    QAction *actSearch = nullptr;
    QAction *actRename = nullptr;
    QAction *actLabels = nullptr;
    QAction *actStatus = nullptr;
    QAction *actSettings = nullptr;
    QAction *actHeaderSetextL1 = nullptr;
    QAction *actHeaderSetextL2 = nullptr;
    QAction *actHeaderAtx[6] = {}; // levels 1 to 6
    QAction *actFormatBold = nullptr;
    QAction *actFormatItalic = nullptr;
    QAction *actFormatStrike = nullptr;
    QAction *actFormatVerbatim = nullptr;
    QAction *actFormatSuperscript = nullptr;
    QAction *actFormatSubscript = nullptr;
    QAction *actFormatCommentLines = nullptr;
    QAction *actFormatList = nullptr;
    QAction *actFormatOrderedList = nullptr;
    QAction *actFormatBlockquote = nullptr;
    QAction *actFormatCommentBlock = nullptr;
    QAction *actFormatClear = nullptr;
    QAction *actMoveUp = nullptr;
    QAction *actMoveDown = nullptr;
    QAction *actMerge = nullptr;
    QAction *actSplitDialog = nullptr;
    QAction *actSplitCursor = nullptr;
    QAction *actBack = nullptr;
    QAction *actForward = nullptr;
    QAction *actModeSimple = nullptr;
    QAction *actModeFiction = nullptr;
    QAction *actSpellcheck = nullptr;
    QAction *actToolFrequency = nullptr;
    QAction *actToolTargets = nullptr;
    QAction *actToolStatistics = nullptr;
    QAction *actShowHelp = nullptr;
    QAction *actSupport = nullptr;
    QAction *actLocateLog = nullptr;
    QAction *actAbout = nullptr;
    // Edit › Undo and Redo of the project's outline history (createUndoActions).
    QAction *actUndo = nullptr;
    QAction *actRedo = nullptr;

Q_SIGNALS:
    // After every successful save, with the marker file's path.
    void projectSaved(const QString &path);
    // On every change of any model of the open project.
    void projectModified();
    // The views of one kind ("Tree", "Cork", "Outline") should repaint from the view settings.
    void viewSettingsChanged(const QString &view);
    // Every text editor follows the project's dictionary and spell-checking switch.
    void dictionaryChanged(const QString &dict);
    void spellcheckChanged(bool enabled);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Tab follows the window's parts as they stand on screen (navigation, page, side panels).
    bool focusNextPrevChild(bool next) override;
    // Waits for the welcome page's first paint when the tabs are to be built after it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Form building (mainwindowform.cpp).
    void setupUi();
    void createActions();
    void createMenus();
    void createDocks();
    void createProjectPage();
    void createDockToolbar();
    void setMode(bool simple);
    void updateTabDependentActions(int index);
    // Commands (mainwindowcommands.cpp).
    void connectActions();
    // Edit › Undo and Redo over the open project's undo history; a text editor with the
    // focus keeps Ctrl+Z for its own typing.
    void createUndoActions();
    void bindUndoActions(Project *project);
    void focusChanged(QWidget *old, QWidget *now);
    void showSearch();
    // The Tools menu's windows (mainwindowtools.cpp).
    void connectTools();
    void showFrequencyAnalyzer();
    void showTargets();
    void showStatistics();
    // Edits of the open project count as writing time in its history.
    void startWritingHistory();
    void closeToolWindows();
    void toggleSpellcheck(bool enabled);
    void locateLogFile();
    void dictChanged(QAction *action);
    // The project page's parts that the window drives (mainwindowpage.cpp).
    QAbstractItemView *projectTree() const;
    QAbstractItemView *outlineTable() const;
    void applyFictionModeToPage(bool fiction);
    void applyProjectViewSettings();
    void restorePageState();
    void savePageState();
    // Navigation (mainwindownavigation.cpp).
    void tabChanged(int index);
    // Records the shown tab (and its view's selection) as a place in the history.
    void recordCurrentTab(int index);
    void navigated(const NavigatedEvent &event);
    void showHistoryEntry(const QVariantList &entry);
    // Selects the place in the tab of its kind, then shows that tab.
    bool showReferenceTarget(const QString &kind, const QString &id);

    // The project's session and what the window shows of it (mainwindowsaving.cpp).
    void createSession();
    void reportSaveResult(const ProjectSaveResult &result, bool saved);
    // On close: the session makes the backup and lets the lock go; a failed backup is shown.
    void finishProjectFiles();

    void setProjectActionsEnabled(bool enabled);
    void recordDockVisibility();
    QString markerFileName() const;

    ProjectSession *m_session = nullptr;
    std::unique_ptr<SessionQuestions> m_questions;
    int m_sessionStartWordCount = 0;
    int m_defaultCursorFlashTime = 1000;
    QString m_projectToOpen;

    History m_history;
    bool m_previousSelectionEmpty = true;
    bool m_goingBackOrForward = false; // back() or forward() is running
    bool m_navigating = false;         // the window is moving to a history entry
    bool m_projectOpen = false;        // set once the models are bound, before the tab shows

    ProjectRecovery *m_recovery = nullptr;
    QList<QMetaObject::Connection> m_projectConnections;

    class welcome *m_welcome = nullptr;
    ProjectPage *m_projectPage = nullptr;
    QPointer<QWidget> m_currentDialog;
    bool m_simpleMode = false;
    QLabel *m_statusLabel = nullptr;
    QMenu *m_menuRecents = nullptr;
    collapsibleDockWidgets *m_dockToolbar = nullptr;
    SearchPanel *m_searchPanel = nullptr;
    cheatSheet *m_cheatSheet = nullptr;
    QPointer<frequencyAnalyzer> m_frequencyAnalyzer;
    QPointer<TargetsDialog> m_targets;
    QPointer<StatisticsWindow> m_statistics;
    QActionGroup *m_modeGroup = nullptr;
    QHash<QString, bool> m_dockVisibility;
    QList<QVariant> m_storedToolbarState;
    QList<QMenu *> m_viewSubmenus;
    QActionGroup *m_dictGroup = nullptr;
    bool m_spellingMenusBuilt = false;
    QPointer<QWidget> m_lastFocusedOutlineView;
    QUndoGroup *m_undoGroup = nullptr;
    QPointer<QWidget> m_lastFocusedMarkdownEditor;
    // Remembered from the application settings and written back on quit, also while the
    // widgets that use them do not exist.
    QVariantList m_metadataState;
    QVariantList m_revisionsState;
    QByteArray m_splitterRedacH;
    QByteArray m_splitterRedacV;
    bool m_firstWelcomeSwitch = true;
};

// The one main window; null before it exists and once it is gone.
MainWindow *mainWindow();
