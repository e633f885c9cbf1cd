/*
 * Builds the world tab: a tree of world elements on the left and a tabbed form on the right that
 * edits whichever element is selected. bind attaches a project's world model to the tree, connects
 * the selection handler and re-filtering, and unbind drops those connections and detaches the form
 * before another project arrives. A selection change binds each CellBinding to the selected row at
 * its own column and emits selectionChanged with the element's ID, except while selectElement is
 * setting the selection itself. The filter box hides rows recursively, so a row stays visible when
 * it or any descendant matches.
 */
#include "ui/mainwindow/tabs/worldtab.h"

#include "core/models/enums.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "ui/common/cellbinding.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/tabs/tabwidgets.h"
#include "ui/style/style.h"

#include <QLabel>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace WorldCol = Enums::World;

// Creates only widgets and wiring; no model exists until bind, so the form starts disabled and the
// menu actions check for a project.
WorldTab::WorldTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabwidgets::help(
        tr("Build worlds.  Create hierarchy of broad categories down to specific details."), this));
    splitterWorld = new QSplitter(Qt::Horizontal, this);
    splitterWorld->setObjectName(u"splitterWorld"_qs);
    layout->addWidget(splitterWorld, 1);

    auto *panel = new QFrame(splitterWorld);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *panelLayout = new QVBoxLayout(panel);
    treeWorld = new QTreeView(panel);
    treeWorld->setAccessibleName(tr("World"));
    treeWorld->setObjectName(u"treeWorld"_qs);
    // Only the edit key starts renaming, so a click or double click just selects.
    treeWorld->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // Dragging moves elements inside the same model, which may reparent them; bind re-filters
    // after such moves.
    treeWorld->setDragDropMode(QAbstractItemView::InternalMove);
    treeWorld->setDefaultDropAction(Qt::MoveAction);
    treeWorld->setSelectionMode(QAbstractItemView::ExtendedSelection);
    treeWorld->setIndentation(15);
    treeWorld->setRootIsDecorated(true);
    treeWorld->setHeaderHidden(true);
    panelLayout->addWidget(treeWorld, 1);
    const tabwidgets::ListButtons buttons = tabwidgets::listButtons(
        u"btnAddWorld"_qs, u"btnRmWorld"_qs, u"txtWorldFilter"_qs, panel);
    btnAddWorld = buttons.add;
    btnRmWorld = buttons.remove;
    txtWorldFilter = buttons.filter;
    btnWorldEmptyData = tabwidgets::flatButton(u"emblem-favorite"_qs,
                                               tr("Populates with empty data"), panel);
    btnWorldEmptyData->setObjectName(u"btnWorldEmptyData"_qs);
    btnWorldEmptyData->setStatusTip(tr("Populates with empty data"));
    btnWorldEmptyData->setPopupMode(QToolButton::InstantPopup);
    // The menu gets one action per data set of worldModel further down.
    m_emptyDataMenu = new QMenu(btnWorldEmptyData);
    btnWorldEmptyData->setMenu(m_emptyDataMenu);
    buttons.row->addWidget(btnWorldEmptyData);
    panelLayout->addLayout(buttons.row);

    tabWorld = new QTabWidget(splitterWorld);
    tabWorld->setObjectName(u"tabWorld"_qs);
    auto *general = new QWidget(tabPageParent(tabWorld));
    auto *generalForm = new QFormLayout(general);
    txtWorldName = tabwidgets::lineEdit(u"txtWorldName"_qs, general);
    generalForm->addRow(tr("Name"), txtWorldName);
    txtWorldDescription = tabwidgets::textEdit(u"txtWorldDescription"_qs, general);
    generalForm->addRow(tr("Description"), txtWorldDescription);
    tabWorld->addTab(general, tr("General"));
    auto *more = new QWidget(tabPageParent(tabWorld));
    auto *moreForm = new QFormLayout(more);
    txtWorldPassion = tabwidgets::textEdit(u"txtWorldPassion"_qs, more);
    moreForm->addRow(tr("Source of passion"), txtWorldPassion);
    txtWorldConflict = tabwidgets::textEdit(u"txtWorldConflict"_qs, more);
    moreForm->addRow(tr("Source of conflict"), txtWorldConflict);
    tabWorld->addTab(more, tr("More"));
    for (MDEditCompleter *edit : {txtWorldDescription, txtWorldPassion, txtWorldConflict})
        edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The form stays disabled until selectionHandler finds a selected element.
    tabWorld->setEnabled(false);

    // A 25 to 75 stretch gives the tree about a quarter of the width and the form the rest.
    splitterWorld->setStretchFactor(0, 25);
    splitterWorld->setStretchFactor(1, 75);

    // Each pair ties an editor to a world column; the bindings start unbound and selectionHandler
    // points them at the selected row's cell in that column.
    m_bindings = {{new CellBinding(txtWorldName, this), WorldCol::name},
                  {new CellBinding(txtWorldDescription, this), WorldCol::description},
                  {new CellBinding(txtWorldPassion, this), WorldCol::passion},
                  {new CellBinding(txtWorldConflict, this), WorldCol::conflict}};

    for (const QString &set : worldModel::dataSets()) {
        // set is captured by value so each action fills the model with its own data set; the menu
        // works before bind, hence the project check, and expandAll shows the inserted hierarchy.
        connect(m_emptyDataMenu->addAction(set), &QAction::triggered, this, [this, set] {
            if (!m_project)
                return;
            m_project->mdlWorld()->setEmptyData(set);
            treeWorld->expandAll();
        });
    }
    connect(txtWorldFilter, &QLineEdit::textChanged, this, &WorldTab::applyFilter);
    connect(btnAddWorld, &QToolButton::clicked, this, &WorldTab::addItem);
    connect(btnRmWorld, &QToolButton::clicked, this, &WorldTab::removeItem);
}

// project must not be null, since its model is read at once; unbind runs first so nothing of the
// previous project stays connected.
void WorldTab::bind(Project *project)
{
    unbind();
    m_project = project;
    worldModel *model = project->mdlWorld();
    model->setHeadingColors(QColor(style::highlightLight()), QColor(style::highlightedTextDark()));
    treeWorld->setModel(model);
    // Only the name column is shown; the other columns hold the ID and the texts edited in the
    // form.
    for (int column = 1; column < model->columnCount(); ++column)
        treeWorld->hideColumn(column);
    // setModel gives the tree a new selection model, so the handler is connected after it; the
    // connection is kept for unbind.
    m_connections << connect(treeWorld->selectionModel(), &QItemSelectionModel::selectionChanged,
                             this, &WorldTab::selectionHandler);
    // New or moved elements are filtered like the others.
    const auto refilter = [this] {
        if (!txtWorldFilter->text().isEmpty())
            applyFilter();
    };
    m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, refilter);
    m_connections << connect(model, &QAbstractItemModel::rowsMoved, this, refilter);
    treeWorld->expandAll();
    // Applies the current filter text to the newly bound model.
    applyFilter();
    tabWorld->setEnabled(false);
}

// Walks depth first and returns whether any row under parent stays visible. Example with text
// "sea": a "Geography" element with a child "Seas" stays visible because the recursive call
// returns true, although its own name does not match. Empty text shows every row.
bool WorldTab::filterRows(const QModelIndex &parent, const QString &text)
{
    bool any = false;
    QAbstractItemModel *model = treeWorld->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // An element stays when it or one of its descendants matches.
        const bool childMatches = filterRows(index, text);
        const bool match = text.isEmpty() || childMatches
                           || index.data().toString().contains(text, Qt::CaseInsensitive);
        // Rows are hidden through the view, so the model and its data keep every element.
        treeWorld->setRowHidden(row, parent, !match);
        any = any || match;
    }
    return any;
}

void WorldTab::applyFilter()
{
    // Before bind the tree has no model, and there is nothing to filter.
    if (treeWorld->model())
        filterRows(QModelIndex(), txtWorldFilter->text());
}

// Drops every connection bind made and detaches the form, leaving the tab empty and disabled.
void WorldTab::unbind()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (const auto &[binding, column] : std::as_const(m_bindings))
        binding->unbind();
    // QTreeView does not delete the selection model it replaces in setModel, so the old one is
    // deleted here, deferred until control returns to the event loop.
    if (QItemSelectionModel *old = treeWorld->selectionModel()) {
        treeWorld->setModel(nullptr);
        old->deleteLater();
    }
    m_project = nullptr;
    tabWorld->setEnabled(false);
}

// Returns a column 0 index or an invalid one when nothing is selected or no model is set.
QModelIndex WorldTab::selectedIndex() const
{
    if (!treeWorld->selectionModel())
        return {};
    const QModelIndexList selected = treeWorld->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return {};
    // The current element when it is among the selected ones, else the first selected.
    const QModelIndex current = treeWorld->currentIndex().siblingAtColumn(0);
    return selected.contains(current) ? current : selected.first();
}

// The selected element's ID as a string, or an invalid QVariant when nothing is selected.
QVariant WorldTab::historyValue() const
{
    const QModelIndex index = selectedIndex();
    return index.isValid() ? QVariant(index.siblingAtColumn(WorldCol::ID).data().toString()) : QVariant();
}

// Returns false without a project or when no element has the ID; an invalid or empty ID clears the
// selection and counts as found. m_navigating keeps the resulting selectionChanged from being
// emitted back.
bool WorldTab::selectElement(const QVariant &id)
{
    if (!m_project)
        return false;
    m_navigating = true;
    bool found = true;
    if (!id.isValid() || id.toString().isEmpty()) {
        treeWorld->selectionModel()->clear();
    } else if (historyValue().toString() != id.toString()) {
        const QModelIndex index = m_project->mdlWorld()->indexByID(id.toString());
        found = index.isValid();
        if (found)
            treeWorld->setCurrentIndex(index.siblingAtColumn(0));
    }
    m_navigating = false;
    return found;
}

// Runs on every selection change, including the clear made by unbind's setModel call and by
// selectElement.
void WorldTab::selectionHandler()
{
    const QModelIndex index = selectedIndex();
    if (!index.isValid()) {
        tabWorld->setEnabled(false);
        // Unbinding keeps edits in the disabled form from reaching a row that is no longer
        // selected.
        for (const auto &[binding, column] : std::as_const(m_bindings))
            binding->unbind();
        if (!m_navigating)
            Q_EMIT selectionChanged(QVariant());
        return;
    }
    if (!m_navigating)
        Q_EMIT selectionChanged(index.siblingAtColumn(WorldCol::ID).data().toString());
    tabWorld->setEnabled(true);
    for (const auto &[binding, column] : std::as_const(m_bindings))
        binding->bind(index.siblingAtColumn(column));
}

// Adds an element with an empty name as a child of the selected element, or at top level when none
// is selected, then expands the parent and makes the new item current, which binds the form to it.
void WorldTab::addItem()
{
    if (!m_project)
        return;
    worldModel *model = m_project->mdlWorld();
    const QModelIndex parent = selectedIndex();
    QStandardItem *item = model->addItem(QString(), parent.isValid() ? model->itemFromIndex(parent) : nullptr);
    if (parent.isValid())
        treeWorld->expand(parent);
    if (item)
        treeWorld->setCurrentIndex(item->index());
}

// Hands every selected row to the model in one call.
void WorldTab::removeItem()
{
    if (m_project && treeWorld->selectionModel())
        m_project->mdlWorld()->removeItem(treeWorld->selectionModel()->selectedRows());
}
