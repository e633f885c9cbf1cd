#pragma once

#include "core/models/enums.h"
#include "core/models/searchfilter.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// Where the search panel looks and how it matches: one filter per model, in the order the
// models are searched, and the three matching options. Lives as long as the panel.
class SearchOptions
{
public:
    SearchOptions();

    // Outline, Character, FlatData, World, Plot.
    static QList<Enums::Model::Type> searchOrder();

    searchFilter filter(Enums::Model::Type model) const;
    void setFilterEnabled(Enums::Model::Type model, bool enabled);
    // Limits a model's filter to these columns (a command line's choice of fields).
    void setColumns(Enums::Model::Type model, const QList<int> &columns);
    // The enabled filter's columns, or none when the filter is off or unknown.
    QList<int> columns(Enums::Model::Type model) const;

    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool on) { m_caseSensitive = on; }
    bool matchWords() const { return m_matchWords; }
    void setMatchWords(bool on) { m_matchWords = on; }
    bool regex() const { return m_regex; }
    void setRegex(bool on) { m_regex = on; }

private:
    QList<QPair<Enums::Model::Type, searchFilter>> m_filters;
    bool m_caseSensitive = true;
    bool m_matchWords = false;
    bool m_regex = false;
};

// The expression built from a search text, or why it could not be built.
struct CompiledSearch
{
    QRegularExpression regex;
    QString error; // empty when the expression is usable
    bool ok() const { return error.isEmpty(); }
};

CompiledSearch compileSearchRegex(const QString &text, const SearchOptions &options);
