#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class CellBinding;
class ItemStandIn;
class Project;
class QLabel;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QTreeView;

// The writing tab: the project tree, the text of the selected item, its metadata and the
// story line below them.
class EditorTab : public QWidget
{
    Q_OBJECT
public:
    explicit EditorTab(QWidget *parent = nullptr);

    void bind(Project *project);
    void unbind();

    QVariant historyValue() const;
    bool selectItem(const QVariant &id);

    QSplitter *splitterRedacV = nullptr;
    QSplitter *splitterRedacH = nullptr;
    QWidget *frmRedacTree = nullptr; // the tree with its buttons
    QTreeView *treeRedacOutline = nullptr;
    QToolButton *btnRedacAddFolder = nullptr;
    QToolButton *btnRedacAddText = nullptr;
    QToolButton *btnRedacRemoveItem = nullptr;
    QPlainTextEdit *txtRedacText = nullptr;
    ItemStandIn *redacMetadata = nullptr;
    QLabel *storylineView = nullptr;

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
