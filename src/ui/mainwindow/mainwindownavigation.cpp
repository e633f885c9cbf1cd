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
        const int tab = ProjectPage::tabForKind(kind);
        if (kind == u"main") {
            if (tabMain->currentIndex() != value.toInt())
                lstTabs->setCurrentRow(value.toInt());
        } else if (tab >= 0) {
            if (tabMain->currentIndex() != tab)
                tabMain->setCurrentIndex(tab);
            // A place that no longer exists leaves the selection as it is.
            m_projectPage->selectHistoryEntry(kind, value);
        }
    }
    actBack->setEnabled(m_history.canGoBack());
    actForward->setEnabled(m_history.canGoForward());
}
