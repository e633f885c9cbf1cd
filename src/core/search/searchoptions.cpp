/*
 * Holds the search panel's filters as a list of model type and filter pairs searched by linear
 * scan. It also turns a search text and the three matching options into a compiled expression. The
 * constructor gives all five models an enabled filter with the columns from their label sets.
 * Setters change every entry of the given type; filter returns the first. compileSearchRegex is
 * also what Replacer compiles with, so searching and replacing match the same text.
 */
#include "core/search/searchoptions.h"

#include "core/models/searchlabels.h"

#include <QtGlobal>

namespace M = Enums::Model;

SearchOptions::SearchOptions()
{
    // Labels stay untranslated here; the options menu translates them for display.
    m_filters = {
        {M::Outline, searchFilter(QStringLiteral(QT_TRANSLATE_NOOP("searchMenu", "Outline")), true,
                                  searchLabelColumns(OutlineSearchLabels()))},
        {M::Character, searchFilter(QStringLiteral(QT_TRANSLATE_NOOP("searchMenu", "Characters")), true,
                                    searchLabelColumns(CharacterSearchLabels()))},
        {M::FlatData, searchFilter(QStringLiteral(QT_TRANSLATE_NOOP("searchMenu", "FlatData")), true,
                                   searchLabelColumns(FlatDataSearchLabels()))},
        {M::World, searchFilter(QStringLiteral(QT_TRANSLATE_NOOP("searchMenu", "World")), true,
                                searchLabelColumns(WorldSearchLabels()))},
        {M::Plot, searchFilter(QStringLiteral(QT_TRANSLATE_NOOP("searchMenu", "Plot")), true,
                               searchLabelColumns(PlotSearchLabels()))},
    };
}

QList<Enums::Model::Type> SearchOptions::searchOrder()
{
    // A type listed here without a filter from the constructor would get the disabled default from
    // filter, and searchProject would skip it.
    return {M::Outline, M::Character, M::FlatData, M::World, M::Plot};
}

searchFilter SearchOptions::filter(Enums::Model::Type model) const
{
    for (const auto &[type, filter] : m_filters) {
        if (type == model)
            return filter;
    }
    // Unknown types get a disabled filter with no label, so columns() returns an empty list for
    // them.
    return searchFilter(QString(), false);
}

void SearchOptions::setFilterEnabled(Enums::Model::Type model, bool enabled)
{
    for (auto &[type, filter] : m_filters) {
        if (type == model)
            filter.setEnabled(enabled);
    }
}

void SearchOptions::setColumns(Enums::Model::Type model, const QList<int> &columns)
{
    for (auto &[type, filter] : m_filters) {
        if (type == model)
            filter.setModelColumns(columns);
    }
}

QList<int> SearchOptions::columns(Enums::Model::Type model) const
{
    const searchFilter f = filter(model);
    return f.enabled() ? f.modelColumns() : QList<int>();
}

CompiledSearch compileSearchRegex(const QString &text, const SearchOptions &options)
{
    // Unicode properties make \w and \b treat letters beyond ASCII as word characters, which
    // whole-word matching relies on.
    QRegularExpression::PatternOptions flags = QRegularExpression::UseUnicodePropertiesOption;
    if (!options.caseSensitive())
        flags |= QRegularExpression::CaseInsensitiveOption;
    // Without regex mode the text is escaped, so "a.b" finds only the literal "a.b".
    QString pattern = options.regex() ? text : QRegularExpression::escape(text);
    // A group keeps the boundaries around the whole pattern: "cat|dog" must not find the dog
    // of "hotdogs" just because the alternation binds looser than the boundary.
    if (options.matchWords())
        pattern = QStringLiteral("\\b(?:") + pattern + QStringLiteral(")\\b");

    CompiledSearch result;
    result.regex = QRegularExpression(pattern, flags);
    if (!result.regex.isValid()) {
        result.error = result.regex.errorString();
        // This fallback keeps CompiledSearch::ok() false even if Qt supplies no message.
        if (result.error.isEmpty())
            result.error = QStringLiteral("invalid expression");
        return result;
    }
    // optimize compiles the pattern now rather than on its first match.
    result.regex.optimize();
    return result;
}
