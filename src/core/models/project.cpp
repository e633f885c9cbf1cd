/*
 * Builds the project's seven models, its undo stack and its document registry, all parented to the
 * Project, and funnels every data or structural change of any model into the single modified
 * signal. The character model is made before the plot model, which receives it, and before the
 * outline's lookups, which use it together with the labels and status models. The registry is
 * given the outline model.
 */
#include "core/models/project.h"

#include "core/models/charactermodel.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/textdocumentregistry.h"
#include "core/models/worldmodel.h"

#include <QStandardItemModel>
#include <QUndoStack>

Project::Project(QObject *parent) : QObject(parent)
{
    m_flatData = new QStandardItemModel(this);
    m_character = new characterModel(this);
    m_labels = new QStandardItemModel(this);
    m_status = new QStandardItemModel(this);
    m_plots = new plotModel(m_character, this);
    m_outline = new outlineModel(this);
    m_world = new worldModel(this);
    m_outline->setLookupModels(m_character, m_labels, m_status);
    m_undoStack = new QUndoStack(this);
    m_documents = new TextDocumentRegistry(m_outline, this);

    // Each of the eight listed change signals of every model in models() is relayed to modified.
    for (QAbstractItemModel *model : models()) {
        connect(model, &QAbstractItemModel::dataChanged, this, &Project::modified);
        connect(model, &QAbstractItemModel::rowsInserted, this, &Project::modified);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &Project::modified);
        connect(model, &QAbstractItemModel::rowsMoved, this, &Project::modified);
        connect(model, &QAbstractItemModel::columnsInserted, this, &Project::modified);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &Project::modified);
        connect(model, &QAbstractItemModel::modelReset, this, &Project::modified);
        connect(model, &QAbstractItemModel::layoutChanged, this, &Project::modified);
    }
}

Project::~Project()
{
    // Commands may hold items of the models; they go while the models still stand.
    m_undoStack->clear();
    // Typing still waiting for its pause reaches the models before they go.
    m_documents->commitAll();
}

QList<QAbstractItemModel *> Project::models() const
{
    // The order matches the creation order documented in the header.
    return {m_flatData, m_character, m_labels, m_status, m_plots, m_outline, m_world};
}
