/*
 * Builds the page a project is worked in: a tab widget with its tab bar hidden, holding eight tab
 * pages that the code switches between by index or widget. It copies the tabs' own widgets into
 * named pointers for the window and turns each tab's selection signal into one signal tagged with
 * a kind string. Those same kind strings drive the navigation history's tab lookup, value capture
 * and reselection. makeConnections unbinds every tab, then binds them all to a project;
 * breakConnections clears the project, which selectHistoryEntry then refuses. It also converts the
 * stored flag lists of the metadata and revisions panels.
 */
#include "ui/mainwindow/projectpage.h"

#include "core/app/functions.h"
#include "ui/common/cellbinding.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/tabs/bulkinfopanel.h"
#include "ui/mainwindow/tabs/characterstab.h"
#include "ui/mainwindow/tabs/debugtab.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/mainwindow/tabs/generaltab.h"
#include "ui/metadata/basicitemview.h"
#include "ui/metadata/metadataview.h"
#include "ui/metadata/revisions.h"
#include "ui/views/storylineview.h"
#include "ui/mainwindow/tabs/outlinetab.h"
#include "ui/mainwindow/tabs/plotstab.h"
#include "ui/mainwindow/tabs/summarytab.h"
#include "ui/mainwindow/tabs/worldtab.h"
#include "ui/style/helplabel.h"
#include "ui/views/outlineview.h"
#include "ui/views/treeview.h"

#include <QGroupBox>
#include <QIcon>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/models/project.h"

namespace {
// Prefers the program's own icon. Otherwise it falls back to the theme, using programName as the
// theme name when themeName is empty. For example, ("characters", "system-users") yields
// themeIcon("characters") unless that icon is null, then the theme's "system-users".
QIcon tabIcon(const QString &programName, const QString &themeName)
{
    if (!programName.isEmpty()) {
        const QIcon icon = themeIcon(programName);
        if (!icon.isNull())
            return icon;
    }
    return QIcon::fromTheme(themeName.isEmpty() ? programName : themeName);
}

// These strings are shared by selectionChanged, tabForKind, historyValue and selectHistoryEntry;
// changing one means changing it in all four.
const QString kCharacter = QStringLiteral("character");
const QString kPlot = QStringLiteral("plot");
const QString kWorld = QStringLiteral("world");
const QString kOutline = QStringLiteral("outline");
const QString kRedac = QStringLiteral("redac");
} // namespace

ProjectPage::ProjectPage(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabMain = new QTabWidget(this);
    m_tabMain->setObjectName(QStringLiteral("tabMain"));
    m_tabMain->setDocumentMode(true);
    // With the bar hidden, pages change only through setCurrentIndex or setCurrentWidget calls
    // from code.
    m_tabMain->tabBar()->hide();
    // The tab widget hands Tab's focus to its tab bar; hidden, the bar would swallow it and the
    // focus would never leave the navigation list for the page.
    m_tabMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    m_tabMain->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_tabMain);

    // Made where they stay: moving them restyled every widget (a tenth of opening a project).
    QWidget *pages = tabPageParent(m_tabMain);
    generalTab = new GeneralTab(pages);
    summaryTab = new SummaryTab(pages);
    charactersTab = new CharactersTab(pages);
    plotsTab = new PlotsTab(pages);
    worldTab = new WorldTab(pages);
    outlineTab = new OutlineTab(pages);
    editorTab = new EditorTab(pages);
    debugTab = new DebugTab(pages);
    // The order of addTab fixes the indices: General 0, Summary 1, Characters 2, Plots 3, World 4,
    // Outline 5, Editor 6, Debug 7. setTabEnabled and tabForKind rely on these numbers.
    m_tabMain->addTab(generalTab, QIcon::fromTheme(u"stock_view-details"_qs), tr("General"));
    m_tabMain->addTab(summaryTab, QIcon::fromTheme(u"application-text-template"_qs), tr("Summary"));
    m_tabMain->addTab(charactersTab, tabIcon(u"characters"_qs, u"system-users"_qs), tr("Characters"));
    m_tabMain->addTab(plotsTab, tabIcon(u"plots"_qs, u"view-list-tree"_qs), tr("Plots"));
    m_tabMain->addTab(worldTab, tabIcon(u"world"_qs, u"applications-internet"_qs), tr("World"));
    m_tabMain->addTab(outlineTab, tabIcon(u"outline"_qs, u"view-list-details"_qs), tr("Outline"));
    m_tabMain->addTab(editorTab, QIcon::fromTheme(u"gtk-edit"_qs), tr("Editor"));
    m_tabMain->addTab(debugTab, QIcon::fromTheme(u"applications-debugging"_qs), tr("Debug"));
    m_tabMain->setTabEnabled(7, false);

    // The pointers are copied once, here, so they refer to the widgets the tabs held at
    // construction; summaryEditors and summaryWordCounts are copies of the lists as they were
    // then.
    lstCharacters = charactersTab->lstCharacters;
    lstPlots = plotsTab->lstPlots;
    treeWorld = worldTab->treeWorld;
    treeOutlineOutline = outlineTab->treeOutlineOutline;
    treeRedacOutline = editorTab->treeRedacOutline;
    splitterRedacH = editorTab->splitterRedacH;
    splitterRedacV = editorTab->splitterRedacV;
    redacEditor = editorTab->redacEditor;
    txtSummarySituation = summaryTab->txtSummarySituation;
    summaryEditors = summaryTab->summaryEditors;
    summaryWordCounts = summaryTab->summaryWordCounts;

    // Each forward adds its kind, so a listener can tell which tab the ID came from.
    connect(charactersTab, &CharactersTab::selectionChanged, this,
            [this](const QVariant &id) { Q_EMIT selectionChanged(kCharacter, id); });
    connect(plotsTab, &PlotsTab::selectionChanged, this,
            [this](const QVariant &id) { Q_EMIT selectionChanged(kPlot, id); });
    connect(worldTab, &WorldTab::selectionChanged, this,
            [this](const QVariant &id) { Q_EMIT selectionChanged(kWorld, id); });
    connect(outlineTab, &OutlineTab::selectionChanged, this,
            [this](const QVariant &id) { Q_EMIT selectionChanged(kOutline, id); });
    connect(editorTab, &EditorTab::selectionChanged, this,
            [this](const QVariant &id) { Q_EMIT selectionChanged(kRedac, id); });
    // An item opened from the table is written in the Editor tab.
    connect(outlineTab, &OutlineTab::openRequested, this, [this](const QModelIndexList &indexes, bool newTabs) {
        // An empty request returns before the tab is switched, so the current page stays.
        if (indexes.isEmpty())
            return;
        m_tabMain->setCurrentWidget(editorTab);
        // With newTabs, every index gets its own editor tab; otherwise only the first index is
        // opened.
        if (newTabs)
            editorTab->openInNewTabs(indexes);
        else
            editorTab->openIndex(indexes.first());
    });

    // Each panel records its label, widget, tab index and default visibility. The book summary
    // sits in Plots (3) and the rest in Editor (6); only the project tree starts visible.
    m_panels.append({tr("Book summary"), plotsTab->grpPlotSummary, 3, false});
    m_panels.append({tr("Project tree"), editorTab->frmRedacTree, 6, true});
    m_panels.append({tr("Metadata"), editorTab->redacMetadata, 6, false});
    m_panels.append({tr("Story line"), editorTab->storylineView, 6, false});
}

QComboBox *ProjectPage::cmbSummary() const
{
    return summaryTab->cmbSummary;
}

QStackedWidget *ProjectPage::stkSummary() const
{
    return summaryTab->stkSummary;
}

void ProjectPage::commitPendingEdits()
{
    // findChildren searches the whole subtree, so bindings in every tab are flushed, whether the
    // tab is shown or not.
    for (CellBinding *binding : findChildren<CellBinding *>())
        binding->flush();
}

void ProjectPage::setHelpVisible(bool visible)
{
    for (helpLabel *label : findChildren<helpLabel *>())
        label->setVisible(visible);
}

namespace {
// Stored flags come back as texts from the settings file: only "false" reads as false.
QList<bool> flags(const QVariant &state)
{
    QList<bool> result;
    for (const QVariant &value : state.toList())
        result.append(value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() != u"false");
    return result;
}

QVariant variants(const QList<bool> &state)
{
    QVariantList result;
    // Values are stored as real booleans, which flags reads back without going through text.
    for (bool flag : state)
        result.append(flag);
    return result;
}
}

QVariant ProjectPage::metadataState() const
{
    return variants(editorTab->redacMetadata->saveState());
}

void ProjectPage::setMetadataState(const QVariant &state)
{
    editorTab->redacMetadata->restoreState(flags(state));
}

QVariant ProjectPage::revisionsState() const
{
    return variants(editorTab->redacMetadata->revisionsView->saveState());
}

void ProjectPage::setRevisionsState(const QVariant &state)
{
    editorTab->redacMetadata->revisionsView->restoreState(flags(state));
}

void ProjectPage::setFictionMode(bool fiction)
{
    outlineTab->outlineItemEditor->setPOVVisible(fiction);
    editorTab->redacMetadata->setPOVVisible(fiction);
    // The outline table reruns its column hiding so it follows the mode change too.
    outlineTab->treeOutlineOutline->hideColumns();
}

void ProjectPage::updateViews(const QString &view)
{
    // The Outline settings paint the Outline tab's table and the outline views of the editor.
    if (view == u"Outline")
        outlineTab->treeOutlineOutline->updateFromSettings();
    editorTab->updateViews(view);
}

void ProjectPage::makeConnections(Project *project)
{
    // Unbinding first means no tab stays bound to a previous project when the new one is bound.
    breakConnections();
    m_project = project;
    QStandardItemModel *flat = project->mdlFlatData();
    // The flat model is only ever enlarged, to at least 2 rows by 8 columns, before any tab binds
    // to its cells. For example, a model of 1 row by 5 columns becomes 2 by 8, and a 3 by 10 model
    // is left as it is.
    if (flat->rowCount() < 2)
        flat->setRowCount(2);
    if (flat->columnCount() < 8)
        flat->setColumnCount(8);
    flat->setVerticalHeaderLabels({tr("General info"), tr("Summary")});
    generalTab->bind(project);
    summaryTab->bind(project);
    charactersTab->bind(project);
    plotsTab->bind(project);
    worldTab->bind(project);
    outlineTab->bind(project);
    editorTab->bind(project);
    debugTab->bind(project);
}

void ProjectPage::breakConnections()
{
    // Every tab bound by makeConnections is unbound. Clearing m_project afterwards makes
    // selectHistoryEntry return false until the next bind.
    generalTab->unbind();
    summaryTab->unbind();
    charactersTab->unbind();
    plotsTab->unbind();
    worldTab->unbind();
    outlineTab->unbind();
    editorTab->unbind();
    debugTab->unbind();
    m_project = nullptr;
}

// The numbers match the addTab order in the constructor. A kind that is not listed, such as
// "general", gives -1.
int ProjectPage::tabForKind(const QString &kind)
{
    if (kind == kCharacter)
        return 2;
    if (kind == kPlot)
        return 3;
    if (kind == kWorld)
        return 4;
    if (kind == kOutline)
        return 5;
    if (kind == kRedac)
        return 6;
    return -1;
}

QVariant ProjectPage::historyValue(const QString &kind) const
{
    if (kind == kCharacter)
        return charactersTab->historyValue();
    if (kind == kPlot)
        return plotsTab->historyValue();
    if (kind == kWorld)
        return worldTab->historyValue();
    if (kind == kOutline)
        return outlineTab->historyValue();
    if (kind == kRedac)
        return editorTab->historyValue();
    // An unknown kind gives an invalid QVariant, the same as a tab with nothing selected.
    return {};
}

bool ProjectPage::selectHistoryEntry(const QString &kind, const QVariant &value)
{
    // Without a bound project, no tab is asked. An unknown kind also returns false; otherwise the
    // tab's own answer is returned.
    if (!m_project)
        return false;
    if (kind == kCharacter)
        return charactersTab->selectCharacter(value);
    if (kind == kPlot)
        return plotsTab->selectPlot(value);
    if (kind == kWorld)
        return worldTab->selectElement(value);
    if (kind == kOutline)
        return outlineTab->selectItem(value);
    if (kind == kRedac)
        return editorTab->selectItem(value);
    return false;
}
