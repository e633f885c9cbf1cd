#pragma once

#include "ui/views/importancetree.h"
#include "core/models/charactermodel.h"
#include "core/models/plotmodel.h"

#include <QPointer>



// The plot lists of the Plots tab and, with their steps, of the Outline tab.
class plotTreeView : public importanceTree
{
    Q_OBJECT
public:
    // Steps carry their plot's ID and, in this role, their own.
    static constexpr int StepIdRole = Qt::UserRole + 2;

    explicit plotTreeView(QWidget *parent = nullptr);

    void setPlotModel(plotModel *model);
    plotModel *model() const { return m_model; }
    void setShowSubPlot(bool on);
    bool showSubPlot() const { return m_showSubPlot; }

    // The current entry's plot ID (a step gives its plot's); none on a header.
    QString currentPlotID() const;
    QModelIndex currentPlotIndex() const;
    // The dragged steps in the outline's drag format: one text per step.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

protected:
    void addEntries(QTreeWidgetItem *header, int importance) override;
    QStringList mimeTypes() const override;

private:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rowsChanged(const QModelIndex &parent);
    void updateNames();

    QPointer<plotModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    bool m_showSubPlot = false;
};
