/*
 * Supplies the default search behaviour of a searchable item: a column's value from searchData is
 * turned into text, matched with the regex, and each match is wrapped as a result carrying the
 * item's model type, ID, title and path. Subclasses override these hooks; with the defaults there
 * is no path and no data, so an item that overrides neither yields no results.
 */
#include "core/models/searchableitem.h"

#include "core/app/functions.h"

#include <QCoreApplication>
#include <QRegularExpression>

QStringList searchableItem::searchPath(int) const
{
    return {};
}

QVariant searchableItem::searchData(int) const
{
    return {};
}

QString searchableItem::searchColumnLabel(int column) const
{
    return searchLabel(*m_labels, column);
}

QString searchableItem::translate(const QString &text)
{
    // Looked up in the "MainWindow" translation context.
    return QCoreApplication::translate("MainWindow", text.toUtf8().constData());
}

QList<searchResultModel> searchableItem::searchOccurrences(const QRegularExpression &regex,
                                                           int column) const
{
    QList<searchResultModel> results;
    const QVariant value = searchData(column);
    // A null value means the column has nothing to search.
    if (value.isNull())
        return results;
    const QString text = toString(value);
    const QList<SearchMatch> matches = search(regex, text);
    if (matches.isEmpty())
        return results;
    // Every match of one field shares the title and path of the first.
    searchResultModel result = wrapSearchOccurrence(column, 0, 0, SearchMatch());
    results.reserve(matches.size());
    for (const SearchMatch &match : matches) {
        result.pos = {{match.start, match.end}};
        result.match = match;
        results.append(result);
    }
    return results;
}

searchResultModel searchableItem::wrapSearchOccurrence(int column, qsizetype start,
                                                       qsizetype end,
                                                       const SearchMatch &match) const
{
    searchResultModel result;
    result.type = searchModel();
    result.id = searchID();
    result.column = column;
    result.title = searchTitle(column);
    result.path = searchPath(column);
    result.pos = {{start, end}};
    result.match = match;
    return result;
}
