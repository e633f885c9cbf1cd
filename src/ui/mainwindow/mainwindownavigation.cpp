// Binding the project page to the open project and moving back and forth between places.
#include "ui/mainwindow/mainwindow.h"

#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/search/searchpanel.h"
#include "ui/tools/cheatsheet.h"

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

} // namespace

void MainWindow::makeConnections()
{
    breakConnections();
    m_projectPage->bind(project());
    bindUndoActions(project());
    m_cheatSheet->setModels(project());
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
    // Results point into the project that is going away.
    m_searchPanel->clearResults();
    m_cheatSheet->setModels(nullptr);
}

void MainWindow::tabChanged(int index)
{
    updateTabDependentActions(index);
    if (m_projectOpen)
        recordCurrentTab(index);
}

void MainWindow::recordCurrentTab(int index)
{
    const QStringList kinds{u"character"_qs, u"plot"_qs, u"world"_qs, u"outline"_qs, u"redac"_qs};
    for (const QString &kind : kinds) {
        if (ProjectPage::tabForKind(kind) != index)
            continue;
        const QVariant id = m_projectPage->historyValue(kind);
        pushHistory(kind, id, !id.isValid());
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
    // stands for what is shown, and acting on it again would undo the click that made it.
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
    if (kind == u"main") {
        if (tabMain->currentIndex() != value.toInt())
            lstTabs->setCurrentRow(value.toInt());
        return;
    }
    const int tab = ProjectPage::tabForKind(kind);
    if (tab < 0)
        return;
    if (tabMain->currentIndex() != tab)
        tabMain->setCurrentIndex(tab);
    // A place that no longer exists leaves the selection as it is.
    m_projectPage->selectHistoryEntry(kind, value);
}

Project *MainWindow::referenceProject() const
{
    return m_projectPage->project();
}

bool MainWindow::showCharacter(const QString &id)
{
    return showReferenceTarget(u"character"_qs, id);
}

bool MainWindow::showPlot(const QString &id)
{
    return showReferenceTarget(u"plot"_qs, id);
}

bool MainWindow::showWorldElement(const QString &id)
{
    return showReferenceTarget(u"world"_qs, id);
}

bool MainWindow::openText(const QString &id)
{
    // A reference opens its text in a tab of its own: the text being written stays in its tab.
    Project *project = m_projectPage->project();
    if (!project || !m_projectPage->editorTab->openInNewTabs({project->mdlOutline()->getIndexByID(id)}))
        return false;
    const int tab = ProjectPage::tabForKind(u"redac"_qs);
    if (tabMain->currentIndex() != tab)
        tabMain->setCurrentIndex(tab);
    pushHistory(u"redac"_qs, id, false);
    return true;
}

bool MainWindow::showReferenceTarget(const QString &kind, const QString &id)
{
    if (!m_projectPage->project() || !m_projectPage->selectHistoryEntry(kind, id))
        return false;
    const int tab = ProjectPage::tabForKind(kind);
    // Showing the tab records it with its new selection; on the same tab, record the jump.
    if (tabMain->currentIndex() != tab)
        tabMain->setCurrentIndex(tab);
    else
        pushHistory(kind, id, false);
    return true;
}
