/*
 * Presents one row of the plot model to the search by row number: the ID, title and path come from
 * the row's cells, and matches in step cells are reported per step. searchOccurrences routes a
 * column by kind. Columns at or above the step-column offset search only the steps. Name and
 * summary search the plot cell and then the same column of every step. Characters searches the
 * names that the character model gives for the listed IDs. Any other column uses the base search.
 * Because only a row number is held, whatever row sits there at search time is read.
 */
#include "core/models/plotitemsearchwrapper.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/plotmodel.h"

#include <QRegularExpression>

namespace Model = Enums::Model;
namespace Plot = Enums::Plot;
namespace PlotStep = Enums::PlotStep;

plotItemSearchWrapper::plotItemSearchWrapper(const plotModel *model, int row)
    : searchableItem(PlotSearchLabels()), m_model(model), m_row(row)
{
}

QString plotItemSearchWrapper::cellText(int column) const
{
    // A missing cell gives an empty string instead of failing.
    const QStandardItem *cell = m_model->item(m_row, column);
    return cell ? cell->text() : QString();
}

QString plotItemSearchWrapper::searchID() const
{
    return cellText(Plot::ID);
}

QString plotItemSearchWrapper::searchTitle(int) const
{
    return cellText(Plot::name);
}

QStringList plotItemSearchWrapper::searchPath(int column) const
{
    return {translate(QStringLiteral("Plot")), cellText(Plot::name), searchColumnLabel(column)};
}

QVariant plotItemSearchWrapper::searchData(int column) const
{
    const QStandardItem *cell = m_model->item(m_row, column);
    // A missing cell gives a null variant, which makes the base search report nothing for that
    // column.
    return cell ? QVariant(cell->text()) : QVariant();
}

QList<searchResultModel> plotItemSearchWrapper::searchStepColumn(const QRegularExpression &regex,
                                                                 int stepColumn,
                                                                 int reportedColumn) const
{
    QList<searchResultModel> results;
    const QStandardItem *steps = m_model->item(m_row, Plot::steps);
    if (!steps)
        return results;
    // Each step row is searched; rows without the wanted cell are skipped.
    for (int r = 0; r < steps->rowCount(); ++r) {
        const QStandardItem *cell = steps->child(r, stepColumn);
        if (!cell)
            continue;
        const QStandardItem *nameCell = steps->child(r, PlotStep::name);
        const QString stepName = nameCell ? nameCell->text() : QString();
        for (const SearchMatch &match : search(regex, cell->text())) {
            searchResultModel result;
            result.type = Model::PlotStep;
            result.id = searchID();
            result.column = stepColumn;
            result.title = stepName;
            // The path runs from the plot name to the step name. It is labelled with
            // reportedColumn, so the caller's column number (possibly the offset one) shows.
            result.path = {translate(QStringLiteral("Plot")), cellText(Plot::name), stepName,
                           searchColumnLabel(reportedColumn)};
            // pos begins with the step row. Only summary matches also carry the character span, so
            // a name match in step 3 gives {{3,0}}, while a summary match from 5 to 9 gives
            // {{3,0},{5,9}}.
            result.pos = {{r, 0}};
            if (stepColumn == PlotStep::summary)
                result.pos.append({match.start, match.end});
            result.match = match;
            results.append(result);
        }
    }
    return results;
}

QList<searchResultModel> plotItemSearchWrapper::searchOccurrences(const QRegularExpression &regex,
                                                                  int column) const
{
    if (column >= Enums::PLOT_STEP_COLUMNS_OFFSET)
        return searchStepColumn(regex, column - Enums::PLOT_STEP_COLUMNS_OFFSET, column);
    QList<searchResultModel> results;
    switch (column) {
    case Plot::name:
        results = searchableItem::searchOccurrences(regex, column);
        results.append(searchStepColumn(regex, PlotStep::name, column));
        break;
    case Plot::summary:
        results = searchableItem::searchOccurrences(regex, column);
        results.append(searchStepColumn(regex, PlotStep::summary, column));
        break;
    case Plot::characters: {
        const QStandardItem *chars = m_model->item(m_row, Plot::characters);
        const characterModel *characters = m_model->characters();
        if (!chars || !characters)
            break;
        for (int r = 0; r < chars->rowCount(); ++r) {
            const QStandardItem *idCell = chars->child(r);
            // IDs with no character are skipped; the character's name is searched, not the stored
            // ID.
            const ::Character *c = idCell ? characters->getCharacterByID(idCell->text()) : nullptr;
            if (!c)
                continue;
            for (const SearchMatch &match : search(regex, c->name()))
                results.append(wrapSearchOccurrence(column, r, 0, match));
        }
        break;
    }
    default:
        results = searchableItem::searchOccurrences(regex, column);
    }
    return results;
}
