/*
 * Declares the search wrapper for one plot row. It keeps the plot model and a row number, and
 * overrides the searchable-item hooks so that plot cells, step cells and listed characters are
 * matched and reported as plot results.
 */
#pragma once

#include "core/models/searchableitem.h"

#include <QPersistentModelIndex>

class plotModel;

// One plot row seen by the search (its steps are searched through it).
class plotItemSearchWrapper : public searchableItem
{
public:
    plotItemSearchWrapper(const plotModel *model, int row);

    Enums::Model::Type searchModel() const override { return Enums::Model::Plot; }
    QString searchID() const override;
    QString searchTitle(int column) const override;
    QStringList searchPath(int column) const override;
    QVariant searchData(int column) const override;
    QList<searchResultModel> searchOccurrences(const QRegularExpression &regex,
                                               int column) const override;

private:
    QString cellText(int column) const;
    QList<searchResultModel> searchStepColumn(const QRegularExpression &regex, int stepColumn,
                                              int reportedColumn) const;
    // Not owned; the wrapper reads through it on every call, so it must not outlive the model.
    const plotModel *m_model = nullptr;
    int m_row = 0;
};
