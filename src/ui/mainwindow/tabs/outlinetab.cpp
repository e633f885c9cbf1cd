/*
 * Builds the outline tab: a plots tree on the left, and on the right the outline table above a
 * details frame holding the selected item's editor, with add, remove and show-details buttons
 * under them. bind gives the views the project's models and connects the table's selection to
 * selectionHandler, which updates the details editor and emits selectionChanged unless selectItem
 * is navigating. Expanding the table's rows waits for the first show when the tab is hidden at
 * bind time. unbind clears the views and deletes the old selection model. Open requests from the
 * table are forwarded as openRequested.
 */
#include "ui/mainwindow/tabs/outlinetab.h"

#include "core/models/outlinemodel.h"
#include "core/models/project.h"
#include "ui/metadata/basicitemview.h"
#include "ui/mainwindow/tabs/outlineactions.h"
#include "ui/mainwindow/tabs/tabwidgets.h"
#include "ui/views/outlineview.h"
#include "ui/views/plottreeview.h"

#include <QLabel>
#include <QShowEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

OutlineTab::OutlineTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabwidgets::help(tr("Create the outline of your masterpiece."), this));
    splitterOutlineH = new QSplitter(Qt::Horizontal, this);
    splitterOutlineH->setObjectName(u"splitterOutlineH"_qs);
    layout->addWidget(splitterOutlineH, 1);

    lstOutlinePlots = new plotTreeView(splitterOutlineH);
    lstOutlinePlots->setAccessibleName(tr("Plots"));
    lstOutlinePlots->setObjectName(u"lstOutlinePlots"_qs);
    // The plots tree also lists sub-plots.
    lstOutlinePlots->setShowSubPlot(true);

    auto *right = new QWidget(splitterOutlineH);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    splitterOutlineV = new QSplitter(Qt::Vertical, right);
    splitterOutlineV->setObjectName(u"splitterOutlineV"_qs);
    treeOutlineOutline = new outlineView(splitterOutlineV);
    treeOutlineOutline->setAccessibleName(tr("Outline"));
    treeOutlineOutline->setObjectName(u"treeOutlineOutline"_qs);
    frmOutlineDetails = new QFrame(splitterOutlineV);
    frmOutlineDetails->setObjectName(u"frmOutlineDetails"_qs);
    frmOutlineDetails->setFrameShape(QFrame::StyledPanel);
    auto *details = new QVBoxLayout(frmOutlineDetails);
    outlineItemEditor = new basicItemView(frmOutlineDetails);
    outlineItemEditor->setObjectName(u"outlineItemEditor"_qs);
    details->addWidget(outlineItemEditor);
    splitterOutlineV->setStretchFactor(0, 75);
    splitterOutlineV->setStretchFactor(1, 25);
    rightLayout->addWidget(splitterOutlineV, 1);

    auto *buttons = new QHBoxLayout;
    btnOutlineAddFolder = tabwidgets::flatButton(u"folder-new"_qs, QString(), right);
    btnOutlineAddFolder->setObjectName(u"btnOutlineAddFolder"_qs);
    btnOutlineAddFolder->setToolTip(tr("New folder"));
    btnOutlineAddText = tabwidgets::flatButton(u"document-new"_qs, QString(), right);
    btnOutlineAddText->setObjectName(u"btnOutlineAddText"_qs);
    btnOutlineAddText->setToolTip(tr("New text"));
    btnOutlineRemoveItem = tabwidgets::flatButton(u"list-remove"_qs, QString(), right);
    btnOutlineRemoveItem->setObjectName(u"btnOutlineRemoveItem"_qs);
    btnOutlineRemoveItem->setToolTip(tr("Remove the selected items"));
    btnOutlineShowDetails = tabwidgets::flatButton(u"text-x-generic"_qs, QString(), right);
    btnOutlineShowDetails->setObjectName(u"btnOutlineShowDetails"_qs);
    btnOutlineShowDetails->setToolTip(tr("Show the details of the selected item"));
    // The button starts checked to match the details frame, which starts visible; toggling it then
    // shows or hides the frame.
    btnOutlineShowDetails->setCheckable(true);
    btnOutlineShowDetails->setChecked(true);
    buttons->addWidget(btnOutlineAddFolder);
    buttons->addWidget(btnOutlineAddText);
    buttons->addWidget(btnOutlineRemoveItem);
    buttons->addStretch();
    buttons->addWidget(btnOutlineShowDetails);
    rightLayout->addLayout(buttons);

    // The plots tree takes a quarter of spare width, the outline three quarters.
    splitterOutlineH->setStretchFactor(0, 25);
    splitterOutlineH->setStretchFactor(1, 75);

    // The model is read at click time, so before bind or after unbind the buttons pass null and
    // outlineactions does nothing.
    const auto outline = [this] { return m_project ? m_project->mdlOutline() : nullptr; };
    connect(btnOutlineAddFolder, &QToolButton::clicked, this,
            [this, outline] { outlineactions::addItem(treeOutlineOutline, outline(), true); });
    connect(btnOutlineAddText, &QToolButton::clicked, this,
            [this, outline] { outlineactions::addItem(treeOutlineOutline, outline(), false); });
    connect(btnOutlineRemoveItem, &QToolButton::clicked, this,
            [this, outline] { outlineactions::removeSelected(treeOutlineOutline, outline()); });
    connect(btnOutlineShowDetails, &QToolButton::toggled, frmOutlineDetails, &QWidget::setVisible);
    // The table's open requests are passed on unchanged; this tab doesn't open items itself.
    connect(treeOutlineOutline, &outlineView::openRequested, this, &OutlineTab::openRequested);
}

void OutlineTab::bind(Project *project)
{
    // Unbinding first drops the previous project's connections and selection model.
    unbind();
    m_project = project;
    lstOutlinePlots->setPlotModel(project->mdlPlots());
    treeOutlineOutline->setModelCharacters(project->mdlCharacter());
    treeOutlineOutline->setModelLabels(project->mdlLabels());
    treeOutlineOutline->setModelStatus(project->mdlStatus());
    treeOutlineOutline->setModel(project->mdlOutline());
    // Expanding measures every row's cells for the columns sized to their contents: on a long
    // book, a while. A table not shown yet does it when it first shows.
    m_expandWhenShown = !isVisible();
    if (!m_expandWhenShown)
        treeOutlineOutline->expandAll();
    outlineItemEditor->setModels(project->mdlOutline(), project->mdlCharacter(), project->mdlLabels(),
                                 project->mdlStatus());
    // Only the selection is reported: a current-item change alone is no place of its own.
    m_connections << connect(treeOutlineOutline->selectionModel(),
                             &QItemSelectionModel::selectionChanged, this,
                             &OutlineTab::selectionHandler);
}

void OutlineTab::showEvent(QShowEvent *event)
{
    // exchange reads and clears the flag, so rows are expanded once per bind: a bind while hidden
    // expands on the next show, and later shows don't expand again.
    if (std::exchange(m_expandWhenShown, false))
        treeOutlineOutline->expandAll();
    QWidget::showEvent(event);
}

void OutlineTab::unbind()
{
    // Cleared so a show after unbind doesn't expand a table that has no model.
    m_expandWhenShown = false;
    // Connections are dropped before the models go, so the teardown below never reaches
    // selectionHandler.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    outlineItemEditor->setModels(nullptr, nullptr, nullptr, nullptr);
    lstOutlinePlots->setPlotModel(nullptr);
    treeOutlineOutline->setModelCharacters(nullptr);
    treeOutlineOutline->setModelLabels(nullptr);
    treeOutlineOutline->setModelStatus(nullptr);
    // setModel(nullptr) leaves the old selection model alive, so it is deleted later here.
    if (QItemSelectionModel *old = treeOutlineOutline->selectionModel()) {
        treeOutlineOutline->setModel(nullptr);
        old->deleteLater();
    }
    m_project = nullptr;
}

QVariant OutlineTab::historyValue() const
{
    const QString id = outlineactions::currentID(treeOutlineOutline);
    // An empty ID, no current item or one not selected, becomes a null QVariant.
    return id.isEmpty() ? QVariant() : QVariant(id);
}

bool OutlineTab::selectItem(const QVariant &id)
{
    // selectID changes the selection synchronously, so selectionHandler runs inside this call and
    // sees the flag; a restored item updates the details editor without emitting selectionChanged.
    m_navigating = true;
    const bool found = outlineactions::selectID(treeOutlineOutline,
                                                m_project ? m_project->mdlOutline() : nullptr,
                                                id.toString());
    m_navigating = false;
    return found;
}

void OutlineTab::selectionHandler()
{
    // The ID is read before the details editor is updated, from the same selection.
    const QVariant id = historyValue();
    outlineItemEditor->selectionChanged(treeOutlineOutline->selectionModel());
    if (!m_navigating)
        Q_EMIT selectionChanged(id);
}
