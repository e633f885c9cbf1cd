#pragma once

#include "core/models/enums.h"
#include "core/models/searchlabels.h"
#include "core/models/searchresult.h"

#include <QList>
#include <QVariant>

class QRegularExpression;

// What every searchable piece of project data tells the search panel.
class searchableItem
{
public:
    explicit searchableItem(const SearchLabels &labels) : m_labels(&labels) {}
    virtual ~searchableItem() = default;

    virtual Enums::Model::Type searchModel() const = 0;
    virtual QString searchID() const = 0;
    virtual QString searchTitle(int column) const = 0;
    virtual QStringList searchPath(int column) const;
    // The value searched in a column; a null variant means nothing to search.
    virtual QVariant searchData(int column) const;
    QString searchColumnLabel(int column) const;
    static QString translate(const QString &text);

    virtual QList<searchResultModel> searchOccurrences(const QRegularExpression &regex,
                                                       int column) const;
    searchResultModel wrapSearchOccurrence(int column, qsizetype start, qsizetype end,
                                           const SearchMatch &match) const;

protected:
    const SearchLabels &labels() const { return *m_labels; }

private:
    const SearchLabels *m_labels;
};
