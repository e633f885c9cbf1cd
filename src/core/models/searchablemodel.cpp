#include "core/models/searchablemodel.h"

#include "core/models/searchableitem.h"

QList<searchResultModel> searchableModel::searchOccurrences(const QRegularExpression &regex,
                                                            const QList<int> &columns) const
{
    QList<searchResultModel> results;
    // An empty filter must not even visit the items (they may be costly to wrap).
    if (columns.isEmpty())
        return results;
    for (const auto &item : searchableItems()) {
        for (int column : columns)
            results.append(item->searchOccurrences(regex, column));
    }
    return results;
}
