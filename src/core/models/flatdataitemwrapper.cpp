/*
 * Presents the summaries row to the search as a single item. Each column's title and path come
 * from the summary labels. Its data is read from the model on every call, so results follow later
 * edits.
 */
#include "core/models/flatdataitemwrapper.h"

#include "core/models/flatdata.h"

flatDataItemWrapper::flatDataItemWrapper(const QStandardItemModel *model)
    : searchableItem(FlatDataSearchLabels()), m_model(model)
{
}

QString flatDataItemWrapper::searchTitle(int column) const
{
    return searchColumnLabel(column);
}

QStringList flatDataItemWrapper::searchPath(int column) const
{
    return {translate(QStringLiteral("Summary")), searchColumnLabel(column)};
}

QVariant flatDataItemWrapper::searchData(int column) const
{
    // Only the summaries are searched, never the book facts of row 0.
    return flatData::value(m_model, flatData::summaryRow, column);
}
