/*
 * Builds the characters tab: a filterable list of characters on the left and, on the right, tabs
 * that edit the selected character through cell bindings, an importance slider, a POV check box
 * and a detail table. bind attaches a project's character model to these widgets, and unbind
 * detaches them and cuts the model connections kept in m_connections; bind always unbinds first. A
 * selection change shows the first selected character. When several are selected, it swaps the
 * editing tabs for a BulkInfoPanel, and the pages saved in m_tabs come back when bulk mode ends.
 * m_navigating keeps selections made by selectCharacter from being reported as selectionChanged.
 */
#include "ui/mainwindow/tabs/characterstab.h"

#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "ui/common/cellbinding.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/mainwindow/tabs/bulkinfopanel.h"
#include "ui/common/uifunctions.h"
#include "ui/mainwindow/tabs/tabwidgets.h"
#include "ui/views/charactertreeview.h"
#include "ui/views/sldimportance.h"
#include "ui/common/dialogprovider.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace CharacterCol = Enums::Character;

CharactersTab::CharactersTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabwidgets::help(tr("Create your characters."), this));
    splitterPersos = new QSplitter(Qt::Horizontal, this);
    splitterPersos->setObjectName(u"splitterPersos"_qs);
    layout->addWidget(splitterPersos, 1);

    auto *names = new QGroupBox(tr("Names"), splitterPersos);
    auto *namesLayout = new QVBoxLayout(names);
    lstCharacters = new characterTreeView(names);
    lstCharacters->setAccessibleName(tr("Characters"));
    lstCharacters->setObjectName(u"lstCharacters"_qs);
    namesLayout->addWidget(lstCharacters, 1);
    const tabwidgets::ListButtons buttons = tabwidgets::listButtons(
        u"btnAddPerso"_qs, u"btnRmPerso"_qs, u"txtPersosFilter"_qs, names);
    btnAddPerso = buttons.add;
    btnRmPerso = buttons.remove;
    txtPersosFilter = buttons.filter;
    namesLayout->addLayout(buttons.row);

    tabPersos = new QTabWidget(splitterPersos);
    tabPersos->setObjectName(u"tabPersos"_qs);
    // createBasicInfo creates the widgets that the field list and the connections below use, so it
    // must run before them.
    tabPersos->addTab(createBasicInfo(), tr("Basic info"));
    txtPersoSummaryFull = tabwidgets::textEdit(u"txtPersoSummaryFull"_qs, tabPageParent(tabPersos));
    tabPersos->addTab(txtPersoSummaryFull, tr("Summary"));
    txtPersoNotes = tabwidgets::textEdit(u"txtPersoNotes"_qs, tabPageParent(tabPersos));
    tabPersos->addTab(txtPersoNotes, tr("Notes"));

    auto *infos = new QWidget(tabPageParent(tabPersos));
    auto *infosLayout = new QVBoxLayout(infos);
    tblPersoInfos = new QTableView(infos);
    tblPersoInfos->setObjectName(u"tblPersoInfos"_qs);
    tblPersoInfos->setAlternatingRowColors(true);
    tblPersoInfos->setSelectionBehavior(QAbstractItemView::SelectRows);
    infosLayout->addWidget(tblPersoInfos, 1);
    const tabwidgets::ListButtons infoButtons = tabwidgets::listButtons(
        u"btnPersoAddInfo"_qs, u"btnPersoRmInfo"_qs, u"txtPersoInfosFilter"_qs, infos);
    btnPersoAddInfo = infoButtons.add;
    btnPersoRmInfo = infoButtons.remove;
    txtPersoInfosFilter = infoButtons.filter;
    infosLayout->addLayout(infoButtons.row);
    tabPersos->addTab(infos, tr("Detailed info"));
    // The pages are recorded after all four have been added. QTabWidget::clear in bulk mode
    // removes pages without deleting them, and these records let them be added back with their
    // titles and icons.
    for (int i = 0; i < tabPersos->count(); ++i)
        m_tabs.append({tabPersos->widget(i), tabPersos->tabText(i), tabPersos->tabIcon(i)});
    tabPersos->setEnabled(false);

    splitterPersos->setStretchFactor(0, 25);
    splitterPersos->setStretchFactor(1, 75);

    // Pairs each field with the model column its binding edits once showCharacter binds it to a
    // character.
    const QList<QPair<QWidget *, int>> fields{
        {txtPersoName, CharacterCol::name},
        {txtPersoMotivation, CharacterCol::motivation},
        {txtPersoGoal, CharacterCol::goal},
        {txtPersoConflict, CharacterCol::conflict},
        {txtPersoEpiphany, CharacterCol::epiphany},
        {txtPersoSummarySentence, CharacterCol::summarySentence},
        {txtPersoSummaryPara, CharacterCol::summaryPara},
        {txtPersoSummaryFull, CharacterCol::summaryFull},
        {txtPersoNotes, CharacterCol::notes}};
    for (const auto &[field, column] : fields) {
        // The name uses the line-edit form of CellBinding. Every other field is a text edit from
        // tabwidgets::textEdit and is cast to MDEditCompleter.
        CellBinding *binding = column == CharacterCol::name
                                   ? new CellBinding(txtPersoName, this)
                                   : new CellBinding(static_cast<MDEditCompleter *>(field), this);
        m_bindings.append({binding, column});
    }
    // Only the column is set here; the model is set by bind.
    sldPersoImportance->setColumn(CharacterCol::importance);

    // The buttons reach whatever project is bound, so they are connected once.
    connect(lstCharacters, &QTreeWidget::itemSelectionChanged, this, &CharactersTab::selectionHandler);
    connect(txtPersosFilter, &QLineEdit::textChanged, lstCharacters, &characterTreeView::setFilter);
    connect(btnAddPerso, &QToolButton::clicked, this, [this] { lstCharacters->addCharacter(); });
    connect(btnRmPerso, &QToolButton::clicked, this, &CharactersTab::removeCharacters);
    connect(btnPersoColor, &QPushButton::clicked, this, &CharactersTab::choseCharacterColor);
    // The box writes straight to the shown character, then updateCharacterPOVState reads the state
    // back. That update blocks the box's signals, so it does not trigger this handler again.
    connect(chkPersoPOV, &QCheckBox::toggled, this, [this](bool checked) {
        if (!m_project)
            return;
        if (Character *c = m_project->mdlCharacter()->getCharacterByID(m_shownID)) {
            c->setPOVEnabled(checked);
            updateCharacterPOVState(m_shownID);
        }
    });
    connect(btnPersoAddInfo, &QToolButton::clicked, this, &CharactersTab::addCharacterInfo);
    connect(btnPersoRmInfo, &QToolButton::clicked, this, &CharactersTab::removeCharacterInfo);
    connect(txtPersoInfosFilter, &QLineEdit::textChanged, this, &CharactersTab::applyInfoFilter);
}

QWidget *CharactersTab::createBasicInfo()
{
    auto *scroll = new QScrollArea(tabPageParent(tabPersos));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll->viewport()); // where setWidget puts it
    auto *form = new QFormLayout(content);
    form->setLabelAlignment(Qt::AlignRight);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto *nameRow = new QHBoxLayout;
    txtPersoName = tabwidgets::lineEdit(u"txtPersoName"_qs, content);
    txtPersoName->setAccessibleName(tr("Name"));
    btnPersoColor = new QPushButton(content);
    btnPersoColor->setToolTip(tr("Colour of the character"));
    btnPersoColor->setObjectName(u"btnPersoColor"_qs);
    btnPersoColor->setFixedSize(24, 24);
    nameRow->addWidget(txtPersoName, 1);
    nameRow->addWidget(btnPersoColor);
    form->addRow(tr("Name"), nameRow);
    sldPersoImportance = new sldImportance(content);
    sldPersoImportance->setObjectName(u"sldPersoImportance"_qs);
    form->addRow(tr("Importance"), sldPersoImportance);
    chkPersoPOV = new QCheckBox(tr("Allow POV"), content);
    chkPersoPOV->setObjectName(u"chkPersoPOV"_qs);
    form->addRow(QString(), chkPersoPOV);
    // Adds one text field with a right-aligned label. A label split by <br/> keeps the break on
    // screen but gets a space in the accessible name, so "One sentence<br/>summary" becomes "One
    // sentence summary".
    const auto text = [&](MDEditCompleter **edit, const QString &name, const QString &label) {
        *edit = tabwidgets::textEdit(name, content);
        (*edit)->setMinimumHeight(60);
        auto *title = new QLabel(label, content);
        title->setAlignment(Qt::AlignRight | Qt::AlignTop);
        form->addRow(title, *edit);
        (*edit)->setAccessibleName(QString(label).replace(u"<br/>"_qs, u" "_qs));
    };
    text(&txtPersoMotivation, u"txtPersoMotivation"_qs, tr("Motivation"));
    text(&txtPersoGoal, u"txtPersoGoal"_qs, tr("Goal"));
    text(&txtPersoConflict, u"txtPersoConflict"_qs, tr("Conflict"));
    text(&txtPersoEpiphany, u"txtPersoEpiphany"_qs, tr("Epiphany"));
    text(&txtPersoSummarySentence, u"txtPersoSummarySentence"_qs, tr("One sentence<br/>summary"));
    text(&txtPersoSummaryPara, u"txtPersoSummaryPara"_qs, tr("One paragraph<br/>summary"));
    scroll->setWidget(content);
    return scroll;
}

void CharactersTab::bind(Project *project)
{
    // Unbinding first drops the previous project's connections, bulk panel and cell bindings
    // before the new model is set.
    unbind();
    m_project = project;
    characterModel *model = project->mdlCharacter();
    lstCharacters->setCharactersModel(model);
    tblPersoInfos->setModel(model);
    sldPersoImportance->setModel(model);
    // The header settings are reapplied each time the table gets a model or a root index.
    styleInfoTable();
    // Only changes to the shown character's info restyle and refilter the table, so new rows obey
    // the current filter.
    m_connections << connect(model, &characterModel::characterInfosChanged, this,
                             [this](const QString &id) {
                                 if (id == m_shownID) {
                                     styleInfoTable();
                                     applyInfoFilter();
                                 }
                             });
    // A character's colour lives in its name cell's icon.
    m_connections << connect(model, &QAbstractItemModel::dataChanged, this,
                             [this](const QModelIndex &topLeft) {
                                 // Only top-level rows at the name column count, and
                                 // updateCharacterColor ignores every character but the shown one.
                                 if (!topLeft.parent().isValid() && topLeft.column() == CharacterCol::name)
                                     updateCharacterColor(m_shownID);
                             });
    tabPersos->setEnabled(false);
}

void CharactersTab::unbind()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // Bulk mode is left here without leaveBulkMode's question, so any unapplied entries are
    // dropped.
    if (m_bulk) {
        tabPersos->clear();
        m_bulk->deleteLater();
        m_bulk = nullptr;
        for (const SavedTab &tab : std::as_const(m_tabs))
            tabPersos->addTab(tab.widget, tab.icon, tab.title);
    }
    for (const auto &[binding, column] : std::as_const(m_bindings))
        binding->unbind();
    m_shownID.clear();
    m_project = nullptr;
    lstCharacters->setCharactersModel(nullptr);
    sldPersoImportance->setModel(nullptr);
    // setModel does not delete the old selection model, so it is deleted here once the table has
    // let go of it.
    if (QItemSelectionModel *old = tblPersoInfos->selectionModel()) {
        tblPersoInfos->setModel(nullptr);
        old->deleteLater();
    }
    tabPersos->setEnabled(false);
}

void CharactersTab::styleInfoTable()
{
    tblPersoInfos->verticalHeader()->hide();
    QHeaderView *header = tblPersoInfos->horizontalHeader();
    header->setStretchLastSection(true);
    // Columns stay between 20 and 500 pixels wide, with the last one stretching.
    header->setMinimumSectionSize(20);
    header->setMaximumSectionSize(500);
}

BulkInfoPanel *CharactersTab::bulkPanel() const
{
    return m_bulk;
}

QVariant CharactersTab::historyValue() const
{
    const QStringList ids = lstCharacters->currentCharacterIDs();
    // The first selected character stands for the selection; with none selected, the value is
    // invalid.
    return ids.isEmpty() ? QVariant() : QVariant(ids.first());
}

bool CharactersTab::selectCharacter(const QVariant &id)
{
    // While m_navigating is set, selectionHandler still shows the character but emits no
    // selectionChanged, so a programmatic selection is not reported back.
    m_navigating = true;
    bool found = true;
    // An invalid or empty ID clears the selection and still counts as found.
    if (!id.isValid() || id.toString().isEmpty()) {
        lstCharacters->setCurrentItem(nullptr);
        lstCharacters->clearSelection();
    } else if (lstCharacters->currentCharacterID() != id.toString()) {
        QTreeWidgetItem *item = lstCharacters->getItemByID(id.toString());
        found = item != nullptr;
        if (item) {
            lstCharacters->clearSelection();
            lstCharacters->setCurrentItem(item);
        }
    }
    m_navigating = false;
    return found;
}

void CharactersTab::selectionHandler()
{
    const QStringList ids = lstCharacters->currentCharacterIDs();
    if (ids.isEmpty()) {
        tabPersos->setEnabled(false);
        if (!m_navigating)
            Q_EMIT selectionChanged(QVariant());
        return;
    }
    // The first selected character is shown even when several are selected.
    showCharacter(ids.first());
    if (!m_navigating)
        Q_EMIT selectionChanged(ids.first());
    // Several characters put the tab in bulk mode; a single one leaves it.
    if (ids.size() > 1) {
        enterBulkMode(ids);
    } else if (m_bulk) {
        enterBulkMode(ids); // refreshes the affected characters
        // If the writer keeps the entries, the handler returns here with the panel still open, now
        // aimed only at the one selected character.
        if (!leaveBulkMode())
            return;
    }
    tabPersos->setEnabled(true);
}

void CharactersTab::showCharacter(const QString &id)
{
    if (!m_project)
        return;
    // An unknown ID changes nothing, m_shownID included.
    characterModel *model = m_project->mdlCharacter();
    Character *c = model->getCharacterByID(id);
    if (!c)
        return;
    m_shownID = id;
    for (const auto &[binding, column] : std::as_const(m_bindings))
        binding->bind(c->index(column));
    updateCharacterColor(id);
    sldPersoImportance->setCurrentModelIndex(c->index(CharacterCol::importance));
    updateCharacterPOVState(id);
    // The info table's root is the character's first-column index, so the table lists that
    // character's info rows.
    tblPersoInfos->setRootIndex(c->index(0));
    styleInfoTable();
    applyInfoFilter();
}

void CharactersTab::updateCharacterColor(const QString &id)
{
    if (!m_project || id.isEmpty() || id != m_shownID)
        return;
    if (const Character *c = m_project->mdlCharacter()->getCharacterByID(id))
        btnPersoColor->setStyleSheet(u"background:"_qs + c->color().name() + u';');
}

void CharactersTab::updateCharacterPOVState(const QString &id)
{
    if (!m_project || id.isEmpty() || id != m_shownID)
        return;
    const Character *c = m_project->mdlCharacter()->getCharacterByID(id);
    if (!c)
        return;
    // blockSignals returns the earlier state, which is restored rather than forced to false.
    const bool blocked = chkPersoPOV->blockSignals(true);
    chkPersoPOV->setChecked(c->pov());
    chkPersoPOV->blockSignals(blocked);
    // A character narrating some item must stay allowed as point of view.
    chkPersoPOV->setEnabled(m_project->mdlOutline()->findItemsByPOV(id).isEmpty());
}

void CharactersTab::removeCharacters()
{
    const QStringList selected = lstCharacters->currentCharacterIDs();
    if (!m_project || selected.isEmpty())
        return;
    // The question names the plots the characters leave with them.
    QStringList plots;
    // Plots are gathered across all selected characters with duplicates dropped, so a plot shared
    // by two of them is named once.
    for (const QString &id : selected)
        plots << m_project->mdlPlots()->plotsWithCharacter(id);
    plots.removeDuplicates();
    QString text = u"<p>"_qs + tr("Are you sure you want to delete the selected character(s)?") + u"</p>"_qs;
    if (!plots.isEmpty()) {
        QStringList names;
        for (const QString &plot : std::as_const(plots))
            names << u"<b>"_qs + plot.toHtmlEscaped() + u"</b>"_qs;
        text += u"<p>"_qs + tr("They will also be removed from these plots: %1.").arg(names.join(u", "_qs))
                + u"</p>"_qs;
    }
    // No is the default, and any answer other than Yes cancels.
    if (dialogProvider().warning(this, tr("Delete selected character(s)?"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    outlineModel *outline = m_project->mdlOutline();
    // Only the IDs the list actually removed are cleaned from plots and points of view.
    const QStringList ids = lstCharacters->removeSelectedCharacters();
    for (const QString &id : ids) {
        m_project->mdlPlots()->removeCharacterFromPlots(id);
        // Items narrated by a removed character get their POV reset.
        for (const QString &itemID : outline->findItemsByPOV(id))
            if (outlineItem *item = outline->getItemByID(itemID))
                item->resetPOV();
    }
}

void CharactersTab::choseCharacterColor()
{
    if (!m_project)
        return;
    Character *c = m_project->mdlCharacter()->getCharacterByID(m_shownID);
    // With no shown character, the dialog still opens, starting from white, and its result is
    // dropped.
    const QColor chosen = dialogProvider().getColor(window(), c ? c->color() : QColor(Qt::white),
                                                    QString());
    // An invalid colour changes nothing.
    if (c && chosen.isValid()) {
        c->setColor(chosen);
        updateCharacterColor(m_shownID);
    }
}

void CharactersTab::addCharacterInfo()
{
    // Info entries need both a project and a shown character.
    if (!m_project || m_shownID.isEmpty())
        return;
    const auto entry = dialogProvider().getNameValue(this, tr("Add Character Info"), tr("Name:"),
                                                     tr("Value:"));
    if (entry)
        m_project->mdlCharacter()->addCharacterInfo(m_shownID, entry->first, entry->second);
}

void CharactersTab::removeCharacterInfo()
{
    if (!m_project || m_shownID.isEmpty() || !tblPersoInfos->selectionModel())
        return;
    QList<int> rows;
    // selectedIndexes gives one index per selected cell, so rows are collected once each: a row
    // selected across both columns counts once.
    for (const QModelIndex &index : tblPersoInfos->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows.append(index.row());
    // Row numbers are relative to the table's root, the shown character, and are passed in
    // selection order.
    m_project->mdlCharacter()->removeCharacterInfo(m_shownID, rows);
}

void CharactersTab::applyInfoFilter()
{
    const QString filter = txtPersoInfosFilter->text();
    QAbstractItemModel *model = tblPersoInfos->model();
    if (!model)
        return;
    const QModelIndex root = tblPersoInfos->rootIndex();
    // Only rows under the current root are visited.
    for (int row = 0; row < model->rowCount(root); ++row) {
        // A row stays visible when the filter is empty or its name or value contains the filter,
        // ignoring case: the filter "eye" keeps a row named "Eye colour".
        const bool match = filter.isEmpty()
                           || model->index(row, 0, root).data().toString().contains(filter, Qt::CaseInsensitive)
                           || model->index(row, 1, root).data().toString().contains(filter, Qt::CaseInsensitive);
        tblPersoInfos->setRowHidden(row, !match);
    }
}

void CharactersTab::enterBulkMode(const QStringList &ids)
{
    if (!m_project)
        return;
    // The first call swaps the editing tabs for the panel; later calls only refresh which
    // characters it reaches.
    if (!m_bulk) {
        tabPersos->clear();
        m_bulk = new BulkInfoPanel(tabPersos);
        m_bulk->setObjectName(u"bulkInfoPanel"_qs);
        m_bulk->setModel(m_project->mdlCharacter());
        tabPersos->addTab(m_bulk, tr("Bulk Info Manager"));
    }
    QStringList names;
    // Characters that are not found are left out of the names, but their IDs still go to the
    // panel.
    for (const QString &id : ids)
        if (const Character *c = m_project->mdlCharacter()->getCharacterByID(id))
            names.append(c->name());
    m_bulk->setCharacters(ids, names);
}

bool CharactersTab::leaveBulkMode()
{
    if (!m_bulk)
        return true;
    // With pending entries, the writer must confirm the discard. No is the default and returns
    // false, keeping bulk mode.
    if (m_bulk->entryCount() > 0
        && dialogProvider().warning(this, tr("Un-applied data!"),
                                    tr("There are un-applied entries in this tab. Discard them?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    tabPersos->clear();
    m_bulk->deleteLater();
    m_bulk = nullptr;
    // The saved pages come back in their original order.
    for (const SavedTab &tab : std::as_const(m_tabs))
        tabPersos->addTab(tab.widget, tab.icon, tab.title);
    return true;
}
