/*
 * Runs the plots tab: a list of plots, an editor for the current plot, and the book's summaries
 * beside them. The constructor only builds widgets and wiring. bind() hands the plot model to the
 * views and binds the book summaries; plotHandler() then binds the editors to the chosen plot's
 * cells and roots the character and step views in that plot. unbind() drops every per-project
 * connection and model, and it must run before the next bind(). m_navigating stops selectPlot()
 * from echoing its own choice back through selectionChanged.
 */
#include "ui/mainwindow/tabs/plotstab.h"

#include "core/models/charactermodel.h"
#include "core/models/character.h"
#include "core/models/enums.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "ui/common/cellbinding.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/tabs/tabwidgets.h"
#include "ui/views/plotdelegate.h"
#include "ui/views/plottreeview.h"
#include "ui/views/sldimportance.h"

#include <QLabel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
namespace PlotCol = Enums::Plot;

// The plot's characters are stored as IDs; the list shows their names.
class CharacterNameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set in bind(). Without it, names are never resolved.
    void setCharacters(characterModel *characters) { m_characters = characters; }
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        // Looks the stored value up as a character ID. With no model or an unknown ID, the raw
        // stored text is shown.
        if (const Character *c = m_characters ? m_characters->getCharacterByID(value.toString()) : nullptr)
            return c->name();
        return QStyledItemDelegate::displayText(value, locale);
    }

private:
    // QPointer goes null if the character model is destroyed, so displayText then falls back to
    // the raw ID.
    QPointer<characterModel> m_characters;
};
} // namespace

PlotsTab::PlotsTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // tabwidgets::help returns the label hidden.
    layout->addWidget(tabwidgets::help(tr("Develop plots."), this));
    splitterPlot = new QSplitter(Qt::Horizontal, this);
    splitterPlot->setObjectName(u"splitterPlot"_qs);
    layout->addWidget(splitterPlot, 1);

    auto *plots = new QGroupBox(tr("Plots"), splitterPlot);
    auto *plotsLayout = new QVBoxLayout(plots);
    lstPlots = new plotTreeView(plots);
    lstPlots->setAccessibleName(tr("Plots"));
    lstPlots->setObjectName(u"lstPlots"_qs);
    plotsLayout->addWidget(lstPlots, 1);
    const tabwidgets::ListButtons plotButtons = tabwidgets::listButtons(
        u"btnAddPlot"_qs, u"btnRmPlot"_qs, u"txtPlotFilter"_qs, plots);
    btnAddPlot = plotButtons.add;
    btnRmPlot = plotButtons.remove;
    txtPlotFilter = plotButtons.filter;
    plotsLayout->addLayout(plotButtons.row);

    tabPlot = new QTabWidget(splitterPlot);
    tabPlot->setObjectName(u"tabPlot"_qs);
    auto *basic = new QWidget(tabPageParent(tabPlot));
    auto *form = new QFormLayout(basic);
    txtPlotName = tabwidgets::lineEdit(u"txtPlotName"_qs, basic);
    form->addRow(tr("Plot"), txtPlotName);
    sldPlotImportance = new sldImportance(basic);
    sldPlotImportance->setObjectName(u"sldPlotImportance"_qs);
    // The slider edits only this column of whatever plot index setCurrentModelIndex later gives
    // it.
    sldPlotImportance->setColumn(PlotCol::importance);
    form->addRow(tr("Importance"), sldPlotImportance);
    auto *persos = new QVBoxLayout;
    lstPlotPerso = new QListView(basic);
    lstPlotPerso->setAccessibleName(tr("Characters of the plot"));
    lstPlotPerso->setObjectName(u"lstPlotPerso"_qs);
    // Characters are added only through the menu and removed only with the remove button, never
    // edited in place.
    lstPlotPerso->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstPlotPerso->setMaximumHeight(100);
    // The view owns the delegate. bind() finds it again with dynamic_cast to give it the character
    // model.
    lstPlotPerso->setItemDelegate(new CharacterNameDelegate(lstPlotPerso));
    persos->addWidget(lstPlotPerso);
    auto *persoButtons = new QHBoxLayout;
    btnAddPlotPerso = tabwidgets::flatButton(u"list-add"_qs, QString(), basic);
    btnAddPlotPerso->setObjectName(u"btnAddPlotPerso"_qs);
    btnAddPlotPerso->setToolTip(tr("Add a character to the plot"));
    // A click opens the character menu at once, and the button has no action of its own.
    btnAddPlotPerso->setPopupMode(QToolButton::InstantPopup);
    // Filled by updatePlotPersoButton() and emptied on unbind().
    m_persoMenu = new QMenu(btnAddPlotPerso);
    btnAddPlotPerso->setMenu(m_persoMenu);
    btnRmPlotPerso = tabwidgets::flatButton(u"list-remove"_qs, QString(), basic);
    btnRmPlotPerso->setObjectName(u"btnRmPlotPerso"_qs);
    btnRmPlotPerso->setToolTip(tr("Remove the selected character from the plot"));
    // Enabled by the selection connection made in bind(), once a character in the list is
    // selected.
    btnRmPlotPerso->setEnabled(false);
    persoButtons->addWidget(btnAddPlotPerso);
    persoButtons->addWidget(btnRmPlotPerso);
    persoButtons->addStretch();
    persos->addLayout(persoButtons);
    form->addRow(tr("Character(s)"), persos);
    txtPlotDescription = tabwidgets::textEdit(u"txtPlotDescription"_qs, basic);
    form->addRow(tr("Description"), txtPlotDescription);
    txtPlotResult = tabwidgets::textEdit(u"txtPlotResult"_qs, basic);
    form->addRow(tr("Result"), txtPlotResult);
    tabPlot->addTab(basic, tr("Basic info"));

    auto *steps = new QWidget(tabPageParent(tabPlot));
    auto *stepsLayout = new QVBoxLayout(steps);
    lstSubPlots = new QTableView(steps);
    lstSubPlots->setObjectName(u"lstSubPlots"_qs);
    lstSubPlots->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Steps can be dragged only within this table, which reorders them.
    lstSubPlots->setDragDropMode(QAbstractItemView::InternalMove);
    lstSubPlots->setDragEnabled(true);
    lstSubPlots->setDropIndicatorShown(true);
    lstSubPlots->setItemDelegateForColumn(Enums::PlotStep::meta, new plotDelegate(lstSubPlots));
    stepsLayout->addWidget(lstSubPlots, 1);
    grpSubPlotSummary = new QGroupBox(tr("Summary:"), steps);
    grpSubPlotSummary->setObjectName(u"grpSubPlotSummary"_qs);
    auto *summaryLayout = new QVBoxLayout(grpSubPlotSummary);
    txtSubPlotSummary = tabwidgets::textEdit(u"txtSubPlotSummary"_qs, grpSubPlotSummary);
    summaryLayout->addWidget(txtSubPlotSummary);
    stepsLayout->addWidget(grpSubPlotSummary, 1);
    auto *stepButtons = new QHBoxLayout;
    btnAddSubPlot = tabwidgets::flatButton(u"list-add"_qs, tr("Add plot step"), steps);
    btnAddSubPlot->setObjectName(u"btnAddSubPlot"_qs);
    btnRmSubPlot = tabwidgets::flatButton(u"list-remove"_qs, tr("Remove selected plot step(s)"), steps);
    btnRmSubPlot->setObjectName(u"btnRmSubPlot"_qs);
    btnShowSubPlotSummary = tabwidgets::flatButton(u"text-x-generic"_qs, QString(), steps);
    btnShowSubPlotSummary->setObjectName(u"btnShowSubPlotSummary"_qs);
    btnShowSubPlotSummary->setCheckable(true);
    // The step summary starts visible. The toggled connection below hides or shows the group.
    btnShowSubPlotSummary->setChecked(true);
    stepButtons->addWidget(btnAddSubPlot);
    stepButtons->addWidget(btnRmSubPlot);
    stepButtons->addStretch();
    stepButtons->addWidget(btnShowSubPlotSummary);
    stepsLayout->addLayout(stepButtons);
    tabPlot->addTab(steps, tr("Resolution steps"));
    // Stays disabled until plotHandler() sees a valid current plot.
    tabPlot->setEnabled(false);

    grpPlotSummary = new QGroupBox(tr("Summary"), splitterPlot);
    grpPlotSummary->setObjectName(u"grpPlotSummary"_qs);
    auto *bookLayout = new QVBoxLayout(grpPlotSummary);
    cmbPlotSummary = new QComboBox(grpPlotSummary);
    cmbPlotSummary->setObjectName(u"cmbPlotSummary"_qs);
    cmbPlotSummary->addItems({tr("One paragraph"), tr("One page"), tr("Full")});
    bookLayout->addWidget(cmbPlotSummary);
    stkPlotSummary = new QStackedWidget(grpPlotSummary);
    const QStringList names{u"txtPlotSummaryPara"_qs, u"txtPlotSummaryPage"_qs, u"txtPlotSummaryFull"_qs};
    // Page i is bound to flat-data column summaryPara + i, so "One page" (i = 1) edits summaryPara
    // + 1. The combo's item order must match this.
    for (int i = 0; i < 3; ++i) {
        MDEditCompleter *edit = tabwidgets::textEdit(names[i], stkPlotSummary);
        edit->setAccessibleName(cmbPlotSummary->itemText(i));
        stkPlotSummary->addWidget(edit);
        // These bindings do not depend on the plot. bind() binds them to row 1 of the flat data.
        m_bookBindings.append({new CellBinding(edit, this), Enums::FlatData::summaryPara + i});
    }
    bookLayout->addWidget(stkPlotSummary, 1);
    // The combo only drives the stack. Nothing syncs the combo back from the stack.
    connect(cmbPlotSummary, &QComboBox::currentIndexChanged, stkPlotSummary, &QStackedWidget::setCurrentIndex);

    // Sections 0, 1 and 2 are the plots list, the tab widget and the book summary. They get extra
    // space in the ratio 20:60:30.
    splitterPlot->setStretchFactor(0, 20);
    splitterPlot->setStretchFactor(1, 60);
    splitterPlot->setStretchFactor(2, 30);

    // Created unbound. plotHandler() binds each one to the matching column of the current plot's
    // row.
    m_plotBindings = {{new CellBinding(txtPlotName, this), PlotCol::name},
                      {new CellBinding(txtPlotDescription, this), PlotCol::description},
                      {new CellBinding(txtPlotResult, this), PlotCol::result}};
    // Bound per step by stepHandler() and unbound whenever the plot changes.
    m_stepSummary = new CellBinding(txtSubPlotSummary, this);

    connect(txtPlotFilter, &QLineEdit::textChanged, lstPlots, &plotTreeView::setFilter);
    connect(lstPlots, &QTreeWidget::currentItemChanged, this, &PlotsTab::plotHandler);
    // A mouse click binds the step summary. Keyboard moves are caught by the currentRowChanged
    // connection made in bind().
    connect(lstSubPlots, &QTableView::clicked, this, &PlotsTab::stepHandler);
    connect(btnShowSubPlotSummary, &QToolButton::toggled, grpSubPlotSummary, &QWidget::setVisible);
    // Before bind() there is no project, so the add buttons do nothing.
    connect(btnAddPlot, &QToolButton::clicked, this, [this] {
        if (m_project)
            m_project->mdlPlots()->addPlot();
    });
    connect(btnRmPlot, &QToolButton::clicked, this, &PlotsTab::removePlot);
    connect(btnAddSubPlot, &QToolButton::clicked, this, &PlotsTab::addSubPlot);
    connect(btnRmSubPlot, &QToolButton::clicked, this, &PlotsTab::removeSubPlot);
    connect(btnRmPlotPerso, &QToolButton::clicked, this, [this] {
        // Removes the character at the list's current row from the current plot.
        if (m_project && lstPlotPerso->currentIndex().isValid())
            m_project->mdlPlots()->removePlotPerso(currentPlotIndex(), lstPlotPerso->currentIndex().row());
    });
}

void PlotsTab::bind(Project *project)
{
    // Drops the previous project's connections and bindings first, so two projects are never wired
    // at once.
    unbind();
    m_project = project;
    plotModel *model = project->mdlPlots();
    lstPlots->setPlotModel(model);
    // Each view gets a selection model from setModel, so the selection connections below can only
    // be made after it.
    lstSubPlots->setModel(model);
    lstPlotPerso->setModel(model);
    if (auto *names = dynamic_cast<CharacterNameDelegate *>(lstPlotPerso->itemDelegate()))
        names->setCharacters(project->mdlCharacter());
    sldPlotImportance->setModel(model);
    // The book summaries are bound straight away to row 1 of the flat data, with no plot needed.
    for (const auto &[binding, column] : std::as_const(m_bookBindings))
        binding->bind(project->mdlFlatData(), 1, column);
    m_connections << connect(lstSubPlots->selectionModel(), &QItemSelectionModel::currentRowChanged,
                             this, [this](const QModelIndex &current) { stepHandler(current); });
    m_connections << connect(lstPlotPerso->selectionModel(), &QItemSelectionModel::selectionChanged,
                             this, [this] {
                                 btnRmPlotPerso->setEnabled(lstPlotPerso->selectionModel()->hasSelection());
                             });
    m_connections << connect(model, &plotModel::plotPersoMenuChanged, this,
                             &PlotsTab::updatePlotPersoButton);
    // A character added or removed belongs in the menu at once, not after its next edit.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        m_connections << connect(project->mdlCharacter(), signal, this,
                                 [this](const QModelIndex &parent) {
                                     // Only top-level rows are characters that belong in the menu.
                                     if (!parent.isValid())
                                         updatePlotPersoButton();
                                 });
    // Without a current plot, the character and step views must not fall back to the plots.
    m_connections << connect(model, &QAbstractItemModel::rowsInserted, this,
                             [this](const QModelIndex &parent) {
                                 // With no plots, index(0, ...) in clearPlotViews() is invalid, so
                                 // the views fall back to the model's top level. The first
                                 // insertion lets clearPlotViews() pick a real empty cell.
                                 if (!parent.isValid() && !currentPlotIndex().isValid())
                                     clearPlotViews();
                             });
    // Starts with no plot chosen: empty character and step views, a filled menu, and a disabled
    // editor.
    clearPlotViews();
    updatePlotPersoButton();
    tabPlot->setEnabled(false);
}

void PlotsTab::clearPlotViews()
{
    // Unbinds before the views move, so no editor keeps writing to the last plot.
    m_stepSummary->unbind();
    for (const auto &[binding, column] : std::as_const(m_plotBindings))
        binding->unbind();
    if (!m_project)
        return;
    // A cell without children: an empty list until a plot is chosen.
    const QModelIndex empty = m_project->mdlPlots()->index(0, PlotCol::description);
    // With no plot rows this index is invalid, and the views would show the plots themselves. The
    // rowsInserted hook in bind() redoes this step.
    lstPlotPerso->setRootIndex(empty);
    lstSubPlots->setRootIndex(empty);
}

void PlotsTab::unbind()
{
    // These connections reference the old model and selection models. Without this loop they would
    // keep firing after a rebind.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (const auto &[binding, column] : std::as_const(m_plotBindings))
        binding->unbind();
    for (const auto &[binding, column] : std::as_const(m_bookBindings))
        binding->unbind();
    m_stepSummary->unbind();
    // Cleared first, so the add and remove lambdas do nothing during teardown.
    m_project = nullptr;
    lstPlots->setPlotModel(nullptr);
    sldPlotImportance->setModel(nullptr);
    // QAbstractItemView::setModel does not delete the previous selection model, so each one is
    // deleted here. Views that never had a model are skipped.
    for (QAbstractItemView *view : QList<QAbstractItemView *>{lstSubPlots, lstPlotPerso}) {
        if (QItemSelectionModel *old = view->selectionModel()) {
            view->setModel(nullptr);
            old->deleteLater();
        }
    }
    // The menu's actions hold lambdas tied to the old project.
    m_persoMenu->clear();
    tabPlot->setEnabled(false);
}

QModelIndex PlotsTab::currentPlotIndex() const
{
    return lstPlots->currentPlotIndex();
}

QVariant PlotsTab::historyValue() const
{
    const QString id = lstPlots->currentPlotID();
    // An empty plot ID becomes an invalid QVariant, meaning "no plot" to the history.
    return id.isEmpty() ? QVariant() : QVariant(id);
}

bool PlotsTab::selectPlot(const QVariant &id)
{
    // setCurrentItem triggers plotHandler() synchronously. The flag keeps that call from emitting
    // selectionChanged for a change that navigation itself made.
    m_navigating = true;
    bool found = true;
    // An invalid or empty ID clears the selection and still counts as found.
    if (!id.isValid() || id.toString().isEmpty()) {
        lstPlots->setCurrentItem(nullptr);
    } else {
        QTreeWidgetItem *item = lstPlots->getItemByID(id.toString());
        // An unknown ID leaves the current plot as it was and returns false.
        found = item != nullptr;
        if (item)
            lstPlots->setCurrentItem(item);
    }
    m_navigating = false;
    return found;
}

void PlotsTab::plotHandler()
{
    const QModelIndex plot = currentPlotIndex();
    // Covers both "no project" and "no current plot". The editor is disabled and emptied, and
    // "nothing selected" is reported unless navigating.
    if (!m_project || !plot.isValid()) {
        tabPlot->setEnabled(false);
        clearPlotViews();
        if (!m_navigating)
            Q_EMIT selectionChanged(QVariant());
        return;
    }
    if (!m_navigating)
        Q_EMIT selectionChanged(lstPlots->currentPlotID());
    tabPlot->setEnabled(true);
    for (const auto &[binding, column] : std::as_const(m_plotBindings))
        binding->bind(plot.siblingAtColumn(column));
    sldPlotImportance->setCurrentModelIndex(plot);
    plotModel *model = m_project->mdlPlots();
    model->charactersItem(plot); // the cell exists once asked for
    // Needs the characters cell created on the line above. Otherwise this sibling may have no cell
    // to root the list in.
    lstPlotPerso->setRootIndex(plot.siblingAtColumn(PlotCol::characters));
    lstSubPlots->setRootIndex(plot.siblingAtColumn(PlotCol::steps));
    // Done after the new root is set, because styleSteps() checks the column count under that
    // root.
    styleSteps();
    // The new plot has no step chosen yet, so the summary field must not keep the previous plot's
    // step.
    m_stepSummary->unbind();
    // Clearing the selection also disables the remove-character button through the
    // selectionChanged connection.
    lstPlotPerso->selectionModel()->clear();
}

void PlotsTab::styleSteps()
{
    QHeaderView *header = lstSubPlots->horizontalHeader();
    // Skipped until the root has at least PlotStep::count columns, so every section named below
    // exists. addSubPlot() calls this again once a step is added.
    if (!lstSubPlots->model() || lstSubPlots->model()->columnCount(lstSubPlots->rootIndex()) < Enums::PlotStep::count)
        return;
    header->setSectionResizeMode(Enums::PlotStep::name, QHeaderView::Stretch);
    header->setSectionResizeMode(Enums::PlotStep::meta, QHeaderView::ResizeToContents);
    // ID and summary stay hidden in the table. The summary is edited in txtSubPlotSummary instead.
    for (int column : {int(Enums::PlotStep::ID), int(Enums::PlotStep::summary)}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        lstSubPlots->hideColumn(column);
    }
    lstSubPlots->verticalHeader()->hide();
}

void PlotsTab::stepHandler(const QModelIndex &index)
{
    // An invalid index leaves the summary bound to whatever step it had.
    if (index.isValid())
        m_stepSummary->bind(index.siblingAtColumn(Enums::PlotStep::summary));
}

QList<int> PlotsTab::selectedStepRows() const
{
    QList<int> rows;
    // Has no selection model while unbound, which gives an empty list.
    if (lstSubPlots->selectionModel())
        for (const QModelIndex &index : lstSubPlots->selectionModel()->selectedRows())
            rows.append(index.row());
    return rows;
}

void PlotsTab::addSubPlot()
{
    if (!m_project)
        return;
    // The model receives the selected rows along with the plot. An invalid returned index means no
    // step was added.
    const QModelIndex step = m_project->mdlPlots()->addSubPlot(currentPlotIndex(), selectedStepRows());
    // The first step may be what creates the columns styleSteps() waits for.
    styleSteps();
    if (step.isValid()) {
        // Makes the new step current and shows its summary at once, without waiting for a click.
        lstSubPlots->setCurrentIndex(step);
        stepHandler(step);
    }
}

void PlotsTab::removeSubPlot()
{
    if (m_project)
        m_project->mdlPlots()->removeSubPlot(currentPlotIndex(), selectedStepRows());
}

void PlotsTab::removePlot()
{
    const QModelIndex plot = currentPlotIndex();
    // Nothing happens without a current plot.
    if (m_project && plot.isValid())
        m_project->mdlPlots()->removePlot(plot);
}

void PlotsTab::updatePlotPersoButton()
{
    // Rebuilt from scratch on each call, so earlier entries and their lambdas are never
    // duplicated.
    m_persoMenu->clear();
    if (!m_project)
        return;
    for (const plotModel::PersoMenuGroup &group : m_project->mdlPlots()->plotPersoMenu()) {
        QMenu *sub = m_persoMenu->addMenu(group.title);
        // A group that is not enabled is shown greyed, with its entries still listed.
        sub->setEnabled(group.enabled());
        for (const plotModel::PersoMenuEntry &entry : group.entries) {
            QAction *action = sub->addAction(entry.icon, entry.name);
            // The ID is copied into the lambda. The plot, however, is read when the action fires,
            // so the character goes to whatever plot is current then.
            const QString id = entry.id;
            connect(action, &QAction::triggered, this, [this, id] {
                if (m_project)
                    m_project->mdlPlots()->addPlotPerso(currentPlotIndex(), id);
            });
        }
    }
}
