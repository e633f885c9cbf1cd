// The parts of the project page that the window drives: the project tree and outline table,
// the fiction-only fields, the Editor tab's splitters and the side panels' saved state. The page
// grows these parts over time; each is reached only once the page offers it.
#include "ui/mainwindow/mainwindow.h"

#include "core/settings/settings.h"
#include "ui/mainwindow/projectpage.h"

#include <QAbstractItemView>
#include <QJsonObject>
#include <QSplitter>
#include <QTreeView>

namespace {
template<typename Page>
QAbstractItemView *pageProjectTree(Page *page)
{
    if constexpr (requires { page->treeRedacOutline(); })
        return page->treeRedacOutline();
    else if constexpr (requires { page->treeRedacOutline; })
        return page->treeRedacOutline;
    else
        return nullptr;
}

template<typename Page>
QAbstractItemView *pageOutlineTable(Page *page)
{
    if constexpr (requires { page->treeOutlineOutline(); })
        return page->treeOutlineOutline();
    else if constexpr (requires { page->treeOutlineOutline; })
        return page->treeOutlineOutline;
    else
        return nullptr;
}

template<typename Page>
void pageSetFictionMode(Page *page, bool fiction)
{
    if constexpr (requires { page->setFictionMode(fiction); })
        page->setFictionMode(fiction);
}

template<typename Page>
QSplitter *pageSplitter(Page *page, bool horizontal)
{
    if (horizontal) {
        if constexpr (requires { page->splitterRedacH(); })
            return page->splitterRedacH();
        else if constexpr (requires { page->splitterRedacH; })
            return page->splitterRedacH;
    } else {
        if constexpr (requires { page->splitterRedacV(); })
            return page->splitterRedacV();
        else if constexpr (requires { page->splitterRedacV; })
            return page->splitterRedacV;
    }
    return nullptr;
}

// The metadata panel's group states and the revisions panel's options, once the page has them.
template<typename Page>
std::optional<QVariantList> pageMetadataState(Page *page)
{
    if constexpr (requires { page->metadataState(); })
        return page->metadataState();
    return std::nullopt;
}

template<typename Page>
void pageRestoreMetadataState(Page *page, const QVariantList &state)
{
    if constexpr (requires { page->restoreMetadataState(state); })
        page->restoreMetadataState(state);
}

template<typename Page>
std::optional<QVariantList> pageRevisionsState(Page *page)
{
    if constexpr (requires { page->revisionsState(); })
        return page->revisionsState();
    return std::nullopt;
}

template<typename Page>
void pageRestoreRevisionsState(Page *page, const QVariantList &state)
{
    if constexpr (requires { page->restoreRevisionsState(state); })
        page->restoreRevisionsState(state);
}
} // namespace

QAbstractItemView *MainWindow::projectTree() const
{
    return m_projectPage ? pageProjectTree(m_projectPage) : nullptr;
}

QAbstractItemView *MainWindow::outlineTable() const
{
    return m_projectPage ? pageOutlineTable(m_projectPage) : nullptr;
}

void MainWindow::applyFictionModeToPage(bool fiction)
{
    if (m_projectPage)
        pageSetFictionMode(m_projectPage, fiction);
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
    if (QSplitter *splitter = pageSplitter(m_projectPage, true); splitter && !m_splitterRedacH.isEmpty())
        splitter->restoreState(m_splitterRedacH);
    if (QSplitter *splitter = pageSplitter(m_projectPage, false); splitter && !m_splitterRedacV.isEmpty())
        splitter->restoreState(m_splitterRedacV);
    if (!m_metadataState.isEmpty())
        pageRestoreMetadataState(m_projectPage, m_metadataState);
    if (!m_revisionsState.isEmpty())
        pageRestoreRevisionsState(m_projectPage, m_revisionsState);
}

void MainWindow::savePageState()
{
    if (!m_projectPage)
        return;
    if (QSplitter *splitter = pageSplitter(m_projectPage, true))
        m_splitterRedacH = splitter->saveState();
    if (QSplitter *splitter = pageSplitter(m_projectPage, false))
        m_splitterRedacV = splitter->saveState();
    if (const std::optional<QVariantList> state = pageMetadataState(m_projectPage))
        m_metadataState = *state;
    if (const std::optional<QVariantList> state = pageRevisionsState(m_projectPage))
        m_revisionsState = *state;
}
