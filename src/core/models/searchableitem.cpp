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
    return QCoreApplication::translate("MainWindow", text.toUtf8().constData());
}

QList<searchResultModel> searchableItem::searchOccurrences(const QRegularExpression &regex,
                                                           int column) const
{
    QList<searchResultModel> results;
    const QVariant value = searchData(column);
    if (value.isNull())
        return results;
    const QString text = toString(value);
    for (const SearchMatch &match : search(regex, text))
        results.append(wrapSearchOccurrence(column, match.start, match.end, match.context));
    return results;
}

searchResultModel searchableItem::wrapSearchOccurrence(int column, qsizetype start,
                                                       qsizetype end,
                                                       const QString &context) const
{
    searchResultModel result;
    result.type = searchModel();
    result.id = searchID();
    result.column = column;
    result.title = searchTitle(column);
    result.path = searchPath(column);
    result.pos = {{start, end}};
    result.context = context;
    return result;
}
