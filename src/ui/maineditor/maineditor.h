#pragma once

#include "ui/common/outlinecommands.h"
#include "ui/fullscreen/fullscreeneditor.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class Project;
class QButtonGroup;
class QItemSelectionModel;
class QLabel;
class QSlider;
class QTabWidget;
class QToolButton;
class editorWidget;
class outlineModel;
class tabSplitter;
class treeView;

// The writing area of the Editor tab: panes of tabs (each an editorWidget) and the bottom bar
// with navigation, the folder-view switch, the card size, counts and the full-screen button.
class mainEditor : public QWidget, public OutlineCommands
{
    Q_OBJECT
public:
    explicit mainEditor(QWidget *parent = nullptr);
    ~mainEditor() override;

    // The project's tree drives the editor; null lets both go and closes every tab.
    void bind(Project *project, treeView *tree);
    void unbind();
    Project *project() const { return m_project; }
    outlineModel *model() const;
    treeView *treeOutlineView() const { return m_tree; }

    // Opens an item: in every target pane, then in the active pane (or the given tab widget).
    void setCurrentModelIndex(const QModelIndex &index, bool newTab = false,
                              QTabWidget *tabWidget = nullptr);
    void openIndexes(const QModelIndexList &indexes, bool newTab = true);
    void selectionChanged();
    void tabChanged();
    void updateTargets(const QModelIndex &index);
    // A tab's card or outline view reports its selection, for the metadata panel.
    void folderViewSelectionChanged(QItemSelectionModel *selection);

    QTabWidget *currentTabWidget() const;
    editorWidget *currentEditor(QTabWidget *tabWidget = nullptr) const;
    QList<tabSplitter *> allTabSplitters() const;
    QList<editorWidget *> allTabs(QTabWidget *tabWidget = nullptr) const;
    QList<editorWidget *> allAllTabs() const;
    tabSplitter *topTabSplitter() const { return m_topTabSplitter; }

    void goToParentItem();
    void closeAllTabs();
    // Leaves the distraction-free editor if it is open.
    void closeFullScreen();

    // The tabs to store with the project, and reopening them (a malformed value opens the root).
    void storeOpenIndexes();
    void restoreOpenIndexes();

    void updateStats();
    void setFolderView(const QString &view);
    void updateFolderViewButtons(const QString &view);
    void updateThingsVisible(const QModelIndex &index);
    void setCorkSizeFactor(int value);
    void updateCorkView();
    void updateCorkBackground();
    void updateTreeView();
    void showFullScreen();
    void clearFullScreen();
    fullScreenEditor *fullScreen() const { return m_fullScreen; }
    void setDict(const QString &name);
    void toggleSpellcheck(bool on);

    // OutlineCommands, given to the current tab.
    void copy() override;
    void cut() override;
    void paste() override;
    void rename() override;
    void deleteItems() override;
    void moveUp() override;
    void moveDown() override;
    void splitDialog() override;
    void merge() override;
    void splitCursor() override;

    QToolButton *btnGoUp = nullptr;
    QToolButton *btnRedacFolderText = nullptr;
    QToolButton *btnRedacFolderCork = nullptr;
    QToolButton *btnRedacFolderOutline = nullptr;
    QSlider *sldCorkSizeFactor = nullptr;
    QLabel *lblRedacWC = nullptr;
    QLabel *lblRedacProgress = nullptr;
    QToolButton *btnRedacFullscreen = nullptr;

Q_SIGNALS:
    // The selection of a card or outline view inside a tab changed.
    void itemSelectionChanged(QItemSelectionModel *selection);

private:
    void buildBottomBar();
    void selectInTree(const QModelIndex &index);

    Project *m_project = nullptr;
    treeView *m_tree = nullptr; // set by bind(), cleared by unbind()
    tabSplitter *m_topTabSplitter = nullptr;
    QButtonGroup *m_folderButtons = nullptr;
    QPointer<fullScreenEditor> m_fullScreen;
    QList<QMetaObject::Connection> m_connections;
    bool m_updating = false;
    double m_shownProgress = -1; // what the progress bar shows, at which size
    QSize m_shownProgressSize;
};
