/*
 * Hands the search one wrapper item over the summaries, or no item once the watched model is gone.
 */
#include "core/models/flatdatamodelwrapper.h"

#include "core/models/flatdataitemwrapper.h"

#include <QStandardItemModel>

flatDataModelWrapper::flatDataModelWrapper(QStandardItemModel *model) : m_model(model) {}

QList<std::shared_ptr<const searchableItem>> flatDataModelWrapper::searchableItems() const
{
    // The QPointer reads as null after the model is deleted, so no item is built over a dead
    // model.
    if (!m_model)
        return {};
    return {std::make_shared<flatDataItemWrapper>(m_model.data())};
}
