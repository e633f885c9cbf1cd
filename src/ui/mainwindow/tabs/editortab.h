#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class CellBinding;
class Project;
class MDEditView;
class QSplitter;
class QStackedWidget;
class QToolButton;
class corkView;
class metadataView;
class storylineView;
class treeView;

// The writing tab: the project tree, the selected item (a text to write, or a folder's cards
// on the cork board), its metadata and the story line below them.
class EditorTab : public QWidget
{
    Q_OBJECT
public:
    explicit EditorTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    QVariant historyValue() const;
    bool selectItem(const QVariant &id);
    // Selects index in the project tree and shows it; an invalid index shows the whole
    // outline's board.
    void openIndex(const QModelIndex &index);
    // Repaints the views of one "viewSettings" key ("Tree", "Cork") after a change.
    void updateViews(const QString &view);

    QSplitter *splitterRedacV = nullptr;
    QSplitter *splitterRedacH = nullptr;
    QWidget *frmRedacTree = nullptr; // the tree with its buttons
    treeView *treeRedacOutline = nullptr;
    QToolButton *btnRedacAddFolder = nullptr;
    QToolButton *btnRedacAddText = nullptr;
    QToolButton *btnRedacRemoveItem = nullptr;
    QStackedWidget *stkRedacEditor = nullptr; // the text, or the folder's board
    MDEditView *txtRedacText = nullptr;
    corkView *corkRedac = nullptr;
    metadataView *redacMetadata = nullptr;
    ::storylineView *storylineView = nullptr;

Q_SIGNALS:
    void selectionChanged(const QVariant &id);

private:
    void selectionHandler();
    void showItem(const QModelIndex &index);

    CellBinding *m_text = nullptr;
    Project *m_project = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_navigating = false;
};
