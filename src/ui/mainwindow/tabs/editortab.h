#pragma once

#include <QList>
#include <QModelIndexList>
#include <QVariant>
#include <QWidget>

class Project;
class QSplitter;
class QToolButton;
class mainEditor;
class metadataView;
class storylineView;
class treeView;

// The writing tab: the project tree, the main editor with the items opened from it (in tabs and
// split panes), their metadata and the story line below them.
class EditorTab : public QWidget
{
    Q_OBJECT
public:
    explicit EditorTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    QVariant historyValue() const;
    bool selectItem(const QVariant &id);
    // Selects index in the project tree, which opens it in the main editor; an invalid index
    // opens the root.
    void openIndex(const QModelIndex &index);
    // Opens each item in a new tab of the main editor (or shows the tab that has it already)
    // and selects the last one in the tree; false when none is in the outline.
    bool openInNewTabs(const QModelIndexList &indexes);
    // Repaints the views of one "viewSettings" key ("Tree", "Cork") after a change.
    void updateViews(const QString &view);

    QSplitter *splitterRedacV = nullptr;
    QSplitter *splitterRedacH = nullptr;
    QWidget *frmRedacTree = nullptr; // the tree with its buttons
    treeView *treeRedacOutline = nullptr;
    QToolButton *btnRedacAddFolder = nullptr;
    QToolButton *btnRedacAddText = nullptr;
    QToolButton *btnRedacRemoveItem = nullptr;
    mainEditor *redacEditor = nullptr;
    metadataView *redacMetadata = nullptr;
    ::storylineView *storylineView = nullptr;

Q_SIGNALS:
    void selectionChanged(const QVariant &id);

private:
    void selectionHandler();

    Project *m_project = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_navigating = false;
};
