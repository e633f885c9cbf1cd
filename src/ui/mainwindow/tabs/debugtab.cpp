/*
 * Builds a tab of raw table and tree views over each of the project's models, created only on the
 * first show. showEvent builds the pages and then binds, and bind stores the project and binds;
 * bindViews does nothing until both the pages and a project exist, so either order ends bound.
 * Views and models are matched by position, ten of each. Some tables are detail views whose root
 * follows the row made current in another view.
 */
#include "ui/mainwindow/tabs/debugtab.h"

#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "ui/mainwindow/tabs/tabwidgets.h"

#include <QLabel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

DebugTab::DebugTab(QWidget *parent) : QWidget(parent)
{
}

void DebugTab::showEvent(QShowEvent *event)
{
    // A null m_tabs means nothing is built yet, so the pages are created once, and a project bound
    // before this first show gets attached now.
    if (!m_tabs) {
        build();
        bindViews();
    }
    QWidget::showEvent(event);
}

void DebugTab::build()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabwidgets::help(tr("Debug info. Sometimes useful."), this));
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 1);
    const auto page = [this](const QString &title, int views) {
        auto *splitter = new QSplitter(Qt::Vertical, m_tabs);
        // Only the World and Outline pages, each with a single view, get a tree view; every other
        // view is a table.
        for (int i = 0; i < views; ++i)
            m_views.append(i == 0 && (title == u"World" || title == u"Outline")
                               ? static_cast<QAbstractItemView *>(new QTreeView(splitter))
                               : new QTableView(splitter));
        m_tabs->addTab(splitter, title);
    };
    page(u"Flat data"_qs, 1);
    page(u"Characters"_qs, 2);
    page(u"Plots"_qs, 3);
    page(u"World"_qs, 1);
    page(u"Outline"_qs, 1);
    page(u"Labels"_qs, 1);
    page(u"Status"_qs, 1);
}

void DebugTab::bind(Project *project)
{
    unbind();
    m_project = project;
    bindViews();
}

void DebugTab::bindViews()
{
    if (!m_project || !m_tabs)
        return;
    Project *project = m_project;
    // This order must match the order the views are appended in build: view i gets models[i].
    // Characters appear twice and plots three times, one per view on their pages.
    const QList<QAbstractItemModel *> models{
        project->mdlFlatData(), project->mdlCharacter(), project->mdlCharacter(),
        project->mdlPlots(),    project->mdlPlots(),     project->mdlPlots(),
        project->mdlWorld(),    project->mdlOutline(),   project->mdlLabels(),
        project->mdlStatus()};
    for (int i = 0; i < m_views.size(); ++i)
        m_views[i]->setModel(models[i]);
    // The detail tables follow the row selected above them.
    const auto follow = [this](int master, int detail, int column) {
        // The selection model exists only after setModel above. For example, follow(1, 2, 0) makes
        // view 2 show the children of the character row made current in view 1.
        m_connections << connect(m_views[master]->selectionModel(), &QItemSelectionModel::currentChanged,
                                 this, [this, detail, column](const QModelIndex &current) {
                                     m_views[detail]->setRootIndex(current.siblingAtColumn(column));
                                 });
    };
    follow(1, 2, 0);
    follow(3, 4, Enums::Plot::characters);
    // Views 4 and 5 both follow the plots view 3, rooted at the current row's characters and steps
    // columns.
    follow(3, 5, Enums::Plot::steps);
}

void DebugTab::unbind()
{
    m_project = nullptr;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    for (QAbstractItemView *view : std::as_const(m_views)) {
        // setModel(nullptr) gives the view a new selection model without deleting the old one, so
        // the old one is deleted from the event loop here.
        if (QItemSelectionModel *old = view->selectionModel()) {
            view->setModel(nullptr);
            old->deleteLater();
        }
    }
}
