/*
 * Declares the world tab widget: public child widgets, bind and unbind for a project, and ID based
 * selection used with selectionChanged.
 */
#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class CellBinding;
class Project;
class QLineEdit;
class QMenu;
class MDEditCompleter;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeView;

// The world: a tree of elements and the editor of the selected one.
class WorldTab : public QWidget
{
    Q_OBJECT
public:
    explicit WorldTab(QWidget *parent = nullptr);

    // Call unbind or bind again before the project is destroyed.
    void bind(Project *project);
    void unbind();

    // Paired with selectElement: a value from historyValue passed back reselects that element.
    QVariant historyValue() const;
    bool selectElement(const QVariant &id);

    void addItem();
    void removeItem();

    QSplitter *splitterWorld = nullptr;
    QTreeView *treeWorld = nullptr;
    QToolButton *btnAddWorld = nullptr;
    QToolButton *btnRmWorld = nullptr;
    QLineEdit *txtWorldFilter = nullptr;
    QToolButton *btnWorldEmptyData = nullptr;
    QTabWidget *tabWorld = nullptr;
    QLineEdit *txtWorldName = nullptr;
    MDEditCompleter *txtWorldDescription = nullptr;
    MDEditCompleter *txtWorldPassion = nullptr;
    MDEditCompleter *txtWorldConflict = nullptr;

Q_SIGNALS:
    // Carries the element's ID string, or an invalid QVariant when the selection empties.
    void selectionChanged(const QVariant &id);

private:
    void selectionHandler();
    void applyFilter();
    bool filterRows(const QModelIndex &parent, const QString &text);
    QModelIndex selectedIndex() const;

    QList<QPair<CellBinding *, int>> m_bindings; // binding, world column
    QMenu *m_emptyDataMenu = nullptr;
    Project *m_project = nullptr;
    // Connections made by bind, all dropped in unbind.
    QList<QMetaObject::Connection> m_connections;
    // True only while selectElement changes the selection.
    bool m_navigating = false;
};
