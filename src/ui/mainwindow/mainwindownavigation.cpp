// Binding the project page to the open project and moving back and forth between places.
#include "ui/mainwindow/mainwindow.h"

#include "core/models/project.h"
#include "ui/mainwindow/projectpage.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>

namespace {
QVariant historyEntry(const QString &kind, const QVariant &value)
{
    return QVariantList{kind, value};
}

// The view of the project page that shows the places of one entry kind, and its tab.
QAbstractItemView *viewForKind(ProjectPage *page, const QString &kind, int *tab)
{
    if (kind == u"character") {
        *tab = MainWindow::TabPersos;
        return page->lstCharacters;
    }
    if (kind == u"plot") {
        *tab = MainWindow::TabPlots;
        return page->lstPlots;
    }
    if (kind == u"world") {
        *tab = MainWindow::TabWorld;
        return page->treeWorld;
    }
    if (kind == u"outline") {
        *tab = MainWindow::TabOutline;
        return page->treeOutlineOutline;
    }
    if (kind == u"redac") {
        *tab = MainWindow::TabRedac;
        return page->treeRedacOutline;
    }
    return nullptr;
}

// Finds the index whose ID column (1) holds id, anywhere under parent.
QModelIndex findById(const QAbstractItemModel *model, const QVariant &id, const QModelIndex &parent)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (model->index(row, 1, parent).data().toString() == id.toString())
            return index;
        const QModelIndex found = findById(model, id, index);
        if (found.isValid())
            return found;
    }
    return {};
}
} // namespace

void MainWindow::makeConnections()
{
    breakConnections();
    m_projectPage->bind(m_project.get());
    m_projectConnections.append(connect(m_projectPage, &ProjectPage::selectionChanged, this,
                                        [this](const QString &kind, const QVariant &id) {
                                            pushHistory(kind, id, !id.isValid());
                                        }));
}

void MainWindow::breakConnections()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_projectConnections))
        disconnect(connection);
    m_projectConnections.clear();
    m_projectPage->unbind();
}

void MainWindow::tabChanged(int index)
{
    updateTabDependentActions(index);
    if (m_currentProject.isEmpty())
        return;
    int tab = 0;
    const QStringList kinds{u"character"_qs, u"plot"_qs, u"world"_qs, u"outline"_qs, u"redac"_qs};
    for (const QString &kind : kinds) {
        QAbstractItemView *view = viewForKind(m_projectPage, kind, &tab);
        if (tab != index)
            continue;
        const QModelIndex current = view->currentIndex();
        const bool selected = current.isValid() && view->selectionModel()
                              && view->selectionModel()->hasSelection();
        const QVariant id = selected ? current.siblingAtColumn(1).data() : QVariant();
        pushHistory(kind, id, !selected);
        return;
    }
    pushHistory(QStringLiteral("main"), index, false);
}

void MainWindow::pushHistory(const QString &kind, const QVariant &value, bool emptySelection)
{
    // An entry standing for an empty selection is overwritten by whatever comes next.
    if (m_previousSelectionEmpty)
        m_history.replace(historyEntry(kind, value));
    else
        m_history.next(historyEntry(kind, value));
    m_previousSelectionEmpty = emptySelection;
}

void MainWindow::navigateBack()
{
    m_history.back();
}

void MainWindow::navigateForward()
{
    m_history.forward();
}

void MainWindow::navigated(const NavigatedEvent &event)
{
    if (event.entry) {
        const QVariantList entry = event.entry->toList();
        const QString kind = entry.value(0).toString();
        const QVariant value = entry.value(1);
        int tab = 0;
        if (kind == u"main") {
            if (tabMain->currentIndex() != value.toInt())
                lstTabs->setCurrentRow(value.toInt());
        } else if (QAbstractItemView *view = viewForKind(m_projectPage, kind, &tab)) {
            if (tabMain->currentIndex() != tab)
                tabMain->setCurrentIndex(tab);
            if (!value.isValid()) {
                if (view->selectionModel())
                    view->selectionModel()->clear();
            } else if (view->model()
                       && view->currentIndex().siblingAtColumn(1).data().toString()
                              != value.toString()) {
                // A place that no longer exists leaves the selection as it is.
                const QModelIndex target = findById(view->model(), value, QModelIndex());
                if (target.isValid()) {
                    view->selectionModel()->clearSelection();
                    view->setCurrentIndex(target);
                }
            }
        }
    }
    actBack->setEnabled(m_history.canGoBack());
    actForward->setEnabled(m_history.canGoForward());
}
