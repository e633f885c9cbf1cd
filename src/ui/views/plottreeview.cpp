/*
 * Fills an importance tree from a plotModel. addEntries puts each plot under its importance header
 * and, when sub-plots are shown, adds the plot's steps beneath it as draggable children. The view
 * listens to the model: it rebuilds with updateItems on structural and importance changes, and
 * renames in place when only plot names change. Dragged steps become an XML list of new outline
 * items, each carrying the step's summary and a note that refers to its plot.
 */
#include "ui/views/plottreeview.h"

#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/plotmodel.h"
#include "core/references/references.h"
#include "core/settings/settings.h"
#include "ui/common/changedcells.h"

#include <QMimeData>

plotTreeView::plotTreeView(QWidget *parent) : importanceTree(parent)
{
    // Items can be dragged out of this tree, but it never accepts drops.
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void plotTreeView::setPlotModel(plotModel *model)
{
    // Connections to the previous model are dropped before switching, so that model no longer
    // triggers rebuilds here.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        m_connections << connect(model, &QAbstractItemModel::dataChanged, this,
                                 &plotTreeView::dataChanged);
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this,
                                 &plotTreeView::rowsChanged);
        m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                 &plotTreeView::rowsChanged);
        // A move is treated as a top-level change, so it always rebuilds.
        m_connections << connect(model, &QAbstractItemModel::rowsMoved, this,
                                 [this] { rowsChanged(QModelIndex()); });
        m_connections << connect(model, &QAbstractItemModel::modelReset, this,
                                 &plotTreeView::updateItems);
    }
    // This rebuilds even for a null model, in which case addEntries adds no plots.
    updateItems();
}

void plotTreeView::setShowSubPlot(bool on)
{
    m_showSubPlot = on;
    updateItems();
}

void plotTreeView::rowsChanged(const QModelIndex &parent)
{
    // Top-level rows are plots and always shown. Rows under a plot are steps, which appear only
    // while sub-plots are shown.
    if (!parent.isValid() || m_showSubPlot)
        updateItems();
}

void plotTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const auto covers = [&](int column) { return changeReachesColumn(topLeft, bottomRight, column); };
    // A change under a plot concerns its steps, and only a step's name is displayed, so nothing
    // else there needs a rebuild.
    if (topLeft.parent().isValid()) {
        if (m_showSubPlot && covers(Enums::PlotStep::name))
            updateItems();
        return;
    }
    // A name change is applied in place without a rebuild. An importance change moves the plot to
    // another header, so that needs the full rebuild.
    if (covers(Enums::Plot::name))
        updateNames();
    else if (covers(Enums::Plot::importance))
        updateItems();
}

void plotTreeView::updateNames()
{
    QTreeWidgetItemIterator it(this);
    for (; *it; ++it) {
        // Headers and steps (the items carrying a StepIdRole) are skipped, leaving only plot
        // items.
        if (isHeader(*it) || (*it)->data(0, StepIdRole).isValid())
            continue;
        const QString name = m_model->getPlotNameByID((*it)->data(0, IdRole).toString());
        // A null name means the ID is unknown to the model, and the old text is kept.
        if (!name.isNull())
            (*it)->setText(0, name);
    }
}

void plotTreeView::addEntries(QTreeWidgetItem *header, int importance)
{
    if (!m_model)
        return;
    // The header argument is mirrored: header 0 reads entry 2 and header 2 reads entry 0. A
    // missing entry gives an empty list.
    for (const QString &id : m_model->getPlotsByImportance().value(2 - importance)) {
        const QString name = m_model->getPlotNameByID(id);
        // A plot whose name fails the tree's filter is left out together with its steps.
        if (!passesFilter(name))
            continue;
        auto *item = new QTreeWidgetItem(header, {name});
        item->setData(0, IdRole, id);
        // Plots cannot be dragged; only steps, which are flagged below, can be.
        item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
        if (!m_showSubPlot)
            continue;
        QFont font = item->font(0);
        font.setBold(true);
        item->setFont(0, font);
        // An ID the model doesn't know yields no steps rather than failing.
        for (const plotModel::SubPlot &step : m_model->getSubPlotsByID(id).value_or(QList<plotModel::SubPlot>{})) {
            auto *child = new QTreeWidgetItem(item, {step.name});
            child->setData(0, IdRole, id);
            child->setData(0, StepIdRole, step.id);
            child->setFlags(child->flags() | Qt::ItemIsDragEnabled);
        }
    }
}

QString plotTreeView::currentPlotID() const
{
    const QTreeWidgetItem *item = currentItem();
    // A step also carries its plot's ID in IdRole, so selecting a step gives the plot's ID.
    return item && !isHeader(item) ? item->data(0, IdRole).toString() : QString();
}

QModelIndex plotTreeView::currentPlotIndex() const
{
    const QString id = currentPlotID();
    // Empty with no model or no plot ID.
    return m_model && !id.isEmpty() ? m_model->getIndexFromID(id) : QModelIndex();
}

QStringList plotTreeView::mimeTypes() const
{
    return {QStringLiteral("application/xml")};
}

QMimeData *plotTreeView::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    // Each step becomes one text of the outline when dropped there.
    QByteArray xml("<outlineItems>");
    for (const QTreeWidgetItem *item : items) {
        const QVariant stepID = item->data(0, StepIdRole);
        if (!stepID.isValid() || !m_model)
            continue;
        const QString plotID = item->data(0, IdRole).toString();
        QString summary;
        // If two steps share an ID, the last one's summary wins. With no match the summary stays
        // empty.
        for (const plotModel::SubPlot &step : m_model->getSubPlotsByID(plotID).value_or(QList<plotModel::SubPlot>{}))
            if (step.id == stepID.toString())
                summary = step.summary;
        // The item has no parent and exists only to be serialized into the XML.
        outlineItem text(nullptr, item->text(0), settings().defaultTextType());
        text.setData(Enums::Outline::summaryFull, summary);
        text.setData(Enums::Outline::notes, tr("**Plot:** %1").arg(references::plotReference(plotID)));
        xml.append(text.toXML());
    }
    xml.append("</outlineItems>");
    auto *mime = new QMimeData;
    // Uses the same type that mimeTypes declares.
    mime->setData(QStringLiteral("application/xml"), xml);
    return mime;
}
