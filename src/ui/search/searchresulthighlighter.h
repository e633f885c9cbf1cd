#pragma once

#include <QString>
#include <QStringList>

class SearchResultTarget;
struct searchResultModel;

// Shows a search result where it lives: opens the item in its view and selects the match in
// the very field that holds it (for a step's summary: the step's row, then the text).
class searchResultHighlighter
{
public:
    explicit searchResultHighlighter(SearchResultTarget *target) : m_target(target) {}

    // False when the result's column has no field or a field cannot show the match; the
    // item has been opened by then.
    bool highlightSearchResult(const searchResultModel &result) const;

    // The fields that show a column of a model type, in the order of the result's positions.
    static QStringList fieldsFor(int modelType, int column);

private:
    SearchResultTarget *m_target = nullptr;
};
