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
    if (m_projectOpen)
        recordCurrentTab(index);
}

void MainWindow::recordCurrentTab(int index)
{
    int tab = 0;
    const QStringList kinds{u"character"_qs, u"plot"_qs, u"world"_qs, u"outline"_qs, u"redac"_qs};
    for (const QString &kind : kinds) {
        QAbstractItemView *view = viewForKind(m_projectPage, kind, &tab);
        if (tab != index || !view)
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
    // Tab and selection changes made while going back or forward are the history's own doing.
    if (m_history.isNavigating() || m_navigating)
        return;
    const QVariant entry = historyEntry(kind, value);
    // A view that reports the same place twice (its current item, then its selection) makes
    // one step, not two.
    if (!m_previousSelectionEmpty && m_history.count() > 0
        && m_history.entries().at(m_history.position()) == entry) {
        m_previousSelectionEmpty = emptySelection;
        return;
    }
    // An entry standing for an empty selection is overwritten by whatever comes next.
    if (m_previousSelectionEmpty)
        m_history.replace(entry);
    else
        m_history.next(entry);
    m_previousSelectionEmpty = emptySelection;
}

void MainWindow::navigateBack()
{
    m_goingBackOrForward = true;
    m_history.back();
    m_goingBackOrForward = false;
}

void MainWindow::navigateForward()
{
    m_goingBackOrForward = true;
    m_history.forward();
    m_goingBackOrForward = false;
}

void MainWindow::navigated(const NavigatedEvent &event)
{
    // Only going back or forward moves the window: an entry that was just recorded already
    // stands for what is shown, and acting on it again would undo the click that made it
    // (clearing the selection of a view whose first click reported an empty place).
    if (event.entry && m_goingBackOrForward) {
        m_navigating = true;
        showHistoryEntry(event.entry->toList());
        m_navigating = false;
    }
    actBack->setEnabled(m_history.canGoBack());
    actForward->setEnabled(m_history.canGoForward());
}

void MainWindow::showHistoryEntry(const QVariantList &entry)
{
    const QString kind = entry.value(0).toString();
    const QVariant value = entry.value(1);
    int tab = 0;
    if (kind == u"main") {
        if (tabMain->currentIndex() != value.toInt())
            lstTabs->setCurrentRow(value.toInt());
        return;
    }
    QAbstractItemView *view = viewForKind(m_projectPage, kind, &tab);
    if (!view)
        return;
    if (tabMain->currentIndex() != tab)
        tabMain->setCurrentIndex(tab);
    if (!value.isValid()) {
        if (view->selectionModel()) {
            view->selectionModel()->clearCurrentIndex();
            view->selectionModel()->clearSelection();
        }
        return;
    }
    if (!view->model() || !view->selectionModel()
        || view->currentIndex().siblingAtColumn(1).data().toString() == value.toString())
        return;
    // A place that no longer exists leaves the selection as it is.
    const QModelIndex target = findById(view->model(), value, QModelIndex());
    if (!target.isValid())
        return;
    view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect
                                                        | QItemSelectionModel::Rows);
    view->scrollTo(target);
}
