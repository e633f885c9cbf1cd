/*
 * Builds the writing tab: a row holding the project tree with its add and remove buttons, the main
 * editor and the metadata view, with the story line view below. bind hands the project's models to
 * the tree, metadata and story line views, then gives the editor the project and the tree; unbind
 * drops the connections and clears every view. Tree selection changes go through selectionHandler
 * to the metadata view and out as selectionChanged, except during selectItem, which sets
 * m_navigating to hold the signal back. The buttons act on the tree through outlineactions.
 */
#include "ui/mainwindow/tabs/editortab.h"

#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/maineditor/maineditor.h"
#include "ui/mainwindow/tabs/outlineactions.h"
#include "ui/mainwindow/tabs/tabwidgets.h"
#include "ui/metadata/metadataview.h"
#include "ui/views/storylineview.h"
#include "ui/views/treeview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

EditorTab::EditorTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabwidgets::help(tr("Write."), this));
    splitterRedacV = new QSplitter(Qt::Vertical, this);
    splitterRedacV->setObjectName(u"splitterRedacV"_qs);
    splitterRedacH = new QSplitter(Qt::Horizontal, splitterRedacV);
    splitterRedacH->setObjectName(u"splitterRedacH"_qs);

    frmRedacTree = new QWidget(splitterRedacH);
    frmRedacTree->setObjectName(u"frmRedacTree"_qs);
    auto *treeLayout = new QVBoxLayout(frmRedacTree);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeRedacOutline = new treeView(frmRedacTree);
    treeRedacOutline->setAccessibleName(tr("Project tree"));
    treeRedacOutline->setObjectName(u"treeRedacOutline"_qs);
    treeRedacOutline->setHeaderHidden(true);
    treeRedacOutline->setFrameShape(QFrame::NoFrame);
    // Only the edit key starts renaming an item; clicks and double clicks don't.
    treeRedacOutline->setEditTriggers(QAbstractItemView::EditKeyPressed);
    treeLayout->addWidget(treeRedacOutline, 1);
    auto *buttons = new QHBoxLayout;
    btnRedacAddFolder = tabwidgets::flatButton(u"folder-new"_qs, QString(), frmRedacTree);
    btnRedacAddFolder->setObjectName(u"btnRedacAddFolder"_qs);
    btnRedacAddFolder->setToolTip(tr("New folder"));
    btnRedacAddText = tabwidgets::flatButton(u"document-new"_qs, QString(), frmRedacTree);
    btnRedacAddText->setObjectName(u"btnRedacAddText"_qs);
    btnRedacAddText->setToolTip(tr("New text"));
    btnRedacRemoveItem = tabwidgets::flatButton(u"list-remove"_qs, QString(), frmRedacTree);
    btnRedacRemoveItem->setObjectName(u"btnRedacRemoveItem"_qs);
    btnRedacRemoveItem->setToolTip(tr("Remove the selected items"));
    buttons->addWidget(btnRedacAddFolder);
    buttons->addWidget(btnRedacAddText);
    buttons->addWidget(btnRedacRemoveItem);
    buttons->addStretch();
    treeLayout->addLayout(buttons);

    redacEditor = new mainEditor(splitterRedacH);

    redacMetadata = new metadataView(splitterRedacH);
    redacMetadata->setObjectName(u"redacMetadata"_qs);
    // Extra width is shared 30:40:30 between tree, editor and metadata; 100 spare pixels give 30,
    // 40 and 30.
    splitterRedacH->setStretchFactor(0, 30);
    splitterRedacH->setStretchFactor(1, 40);
    splitterRedacH->setStretchFactor(2, 30);

    storylineView = new ::storylineView(splitterRedacV);
    storylineView->setObjectName(u"storylineView"_qs);
    // The upper row takes three quarters of spare height, the story line a quarter.
    splitterRedacV->setStretchFactor(0, 75);
    splitterRedacV->setStretchFactor(1, 25);
    layout->addWidget(splitterRedacV, 1);

    // The model is read at click time, so before bind or after unbind the buttons pass null and
    // outlineactions does nothing.
    const auto outline = [this] { return m_project ? m_project->mdlOutline() : nullptr; };
    connect(btnRedacAddFolder, &QToolButton::clicked, this,
            [this, outline] { outlineactions::addItem(treeRedacOutline, outline(), true); });
    connect(btnRedacAddText, &QToolButton::clicked, this,
            [this, outline] { outlineactions::addItem(treeRedacOutline, outline(), false); });
    connect(btnRedacRemoveItem, &QToolButton::clicked, this,
            [this, outline] { outlineactions::removeSelected(treeRedacOutline, outline()); });
    // The cards and outline tables inside the editor's tabs show their selection's metadata.
    connect(redacEditor, &mainEditor::itemSelectionChanged, redacMetadata, &metadataView::selectionChanged);
    connect(treeRedacOutline, &treeView::openRequested, redacEditor,
            [this](const QModelIndexList &indexes, bool newTabs) {
                redacEditor->openIndexes(indexes, newTabs);
            });
}

void EditorTab::bind(Project *project)
{
    // Unbinding first drops the previous project's connections and selection model before the new
    // one is attached.
    unbind();
    m_project = project;
    outlineModel *model = project->mdlOutline();
    treeRedacOutline->setModel(model);
    treeRedacOutline->expandAll();
    redacMetadata->setModels(model, project->mdlCharacter(), project->mdlLabels(), project->mdlStatus());
    storylineView->setModels(project);
    // Only the selection is reported: a current-item change alone is no place of its own.
    m_connections << connect(treeRedacOutline->selectionModel(), &QItemSelectionModel::selectionChanged,
                             this, &EditorTab::selectionHandler);
    // The editor is bound last, once the tree holds this project's model and selection model.
    redacEditor->bind(project, treeRedacOutline);
}

void EditorTab::unbind()
{
    // Connections are dropped before the models go, so the teardown below never reaches
    // selectionHandler.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_project = nullptr;
    redacEditor->unbind();
    redacMetadata->setModels(nullptr, nullptr, nullptr, nullptr);
    storylineView->setModels(nullptr);
    // setModel(nullptr) leaves the old selection model alive, so it is deleted later here.
    if (QItemSelectionModel *old = treeRedacOutline->selectionModel()) {
        treeRedacOutline->setModel(nullptr);
        old->deleteLater();
    }
}

void EditorTab::openIndex(const QModelIndex &index)
{
    if (!m_project)
        return;
    if (index.isValid()) {
        // The tree selects and scrolls by its first column, whichever column the index came from.
        treeRedacOutline->setCurrentIndex(index.siblingAtColumn(0));
        treeRedacOutline->scrollTo(index.siblingAtColumn(0));
    } else if (treeRedacOutline->selectionModel()->hasSelection()) {
        treeRedacOutline->clearSelection();
    } else {
        redacEditor->setCurrentModelIndex(QModelIndex());
    }
}

bool EditorTab::openInNewTabs(const QModelIndexList &indexes)
{
    QModelIndexList valid;
    // Invalid indexes are dropped: of three indexes with one invalid, two are opened; with none
    // valid, nothing opens and false is returned.
    for (const QModelIndex &index : indexes) {
        if (index.isValid())
            valid.append(index);
    }
    if (!m_project || valid.isEmpty())
        return false;
    redacEditor->openIndexes(valid, true);
    // The tree is scrolled to the last opened item, in column 0.
    treeRedacOutline->scrollTo(valid.last().siblingAtColumn(0));
    return true;
}

void EditorTab::updateViews(const QString &view)
{
    // Any other key leaves every view as it is.
    if (view == u"Tree") {
        treeRedacOutline->updateFromSettings();
    } else if (view == u"Outline") {
        redacEditor->updateTreeView();
    } else if (view == u"Cork") {
        redacEditor->updateCorkBackground();
        redacEditor->updateCorkView();
    }
}

QVariant EditorTab::historyValue() const
{
    const QString id = outlineactions::currentID(treeRedacOutline);
    // An empty ID, no current item or one not selected, becomes a null QVariant.
    return id.isEmpty() ? QVariant() : QVariant(id);
}

bool EditorTab::selectItem(const QVariant &id)
{
    // selectID changes the selection synchronously, so selectionHandler runs inside this call and
    // sees the flag; a restored item therefore updates the metadata without emitting
    // selectionChanged.
    m_navigating = true;
    const bool found = outlineactions::selectID(treeRedacOutline,
                                                m_project ? m_project->mdlOutline() : nullptr,
                                                id.toString());
    m_navigating = false;
    return found;
}

void EditorTab::selectionHandler()
{
    // The ID is read before the metadata view is updated, from the same selection.
    const QVariant id = historyValue();
    redacMetadata->selectionChanged(treeRedacOutline->selectionModel());
    if (!m_navigating)
        Q_EMIT selectionChanged(id);
}
