// The parts of the project page that the window drives: the project tree and outline table,
// the fiction-only fields, the Editor tab's splitters and the side panels' saved state.
#include "ui/mainwindow/mainwindow.h"

#include "core/settings/settings.h"
#include "ui/mainwindow/projectpage.h"

#include <QAbstractItemView>
#include <QJsonObject>
#include <QSplitter>
#include <QTreeView>


QAbstractItemView *MainWindow::projectTree() const
{
    return m_projectPage ? m_projectPage->treeRedacOutline : nullptr;
}

QAbstractItemView *MainWindow::outlineTable() const
{
    return m_projectPage ? m_projectPage->treeOutlineOutline : nullptr;
}

void MainWindow::applyFictionModeToPage(bool fiction)
{
    if (m_projectPage)
        m_projectPage->setFictionMode(fiction);
}

void MainWindow::applyProjectViewSettings()
{
    // The project tree's icons take the size the project chose for the tree view.
    if (QAbstractItemView *tree = projectTree()) {
        const int size = settings().subValue(QStringLiteral("viewSettings"), QStringLiteral("Tree"))
                             .toObject()
                             .value(QStringLiteral("iconSize"))
                             .toInt(24);
        tree->setIconSize(QSize(size, size));
    }
}

void MainWindow::restorePageState()
{
    if (!m_projectPage)
        return;
    if (QSplitter *splitter = m_projectPage->splitterRedacH; splitter && !m_splitterRedacH.isEmpty())
        splitter->restoreState(m_splitterRedacH);
    if (QSplitter *splitter = m_projectPage->splitterRedacV; splitter && !m_splitterRedacV.isEmpty())
        splitter->restoreState(m_splitterRedacV);
    if (!m_metadataState.isEmpty())
        m_projectPage->setMetadataState(m_metadataState);
    if (!m_revisionsState.isEmpty())
        m_projectPage->setRevisionsState(m_revisionsState);
}

void MainWindow::savePageState()
{
    if (!m_projectPage)
        return;
    if (QSplitter *splitter = m_projectPage->splitterRedacH)
        m_splitterRedacH = splitter->saveState();
    if (QSplitter *splitter = m_projectPage->splitterRedacV)
        m_splitterRedacV = splitter->saveState();
    m_metadataState = m_projectPage->metadataState().toList();
    m_revisionsState = m_projectPage->revisionsState().toList();
}
