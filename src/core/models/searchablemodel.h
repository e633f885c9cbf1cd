#pragma once

#include "core/models/searchresult.h"

#include <QList>
#include <memory>

class QRegularExpression;
class searchableItem;

// A model whose items the search panel can search. Items owned by the model come back with a
// non-owning pointer; wrappers made for the search are owned by the list.
class searchableModel
{
public:
    virtual ~searchableModel() = default;

    virtual QList<std::shared_ptr<const searchableItem>> searchableItems() const = 0;
    QList<searchResultModel> searchOccurrences(const QRegularExpression &regex,
                                               const QList<int> &columns) const;
};
