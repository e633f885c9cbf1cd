/*
 * Declares the searchable source for the summaries. It holds the model through a QPointer, so the
 * pointer reads as null once the model is deleted.
 */
#pragma once

#include "core/models/searchablemodel.h"

#include <QPointer>

class QStandardItemModel;

// Makes the book summaries (row 1 of mdlFlatData) searchable.
class flatDataModelWrapper : public searchableModel
{
public:
    explicit flatDataModelWrapper(QStandardItemModel *model);

    QStandardItemModel *model() const { return m_model; }
    QList<std::shared_ptr<const searchableItem>> searchableItems() const override;

private:
    QPointer<QStandardItemModel> m_model;
};
