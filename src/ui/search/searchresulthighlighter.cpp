/*
 * Shows a search result in the widgets that hold it. fieldsFor is a fixed table from a model type
 * and column to widget names; an unknown pair gives an empty list. highlightSearchResult asks the
 * target for each named widget in turn and pairs the i-th widget with the result's i-th position.
 */
#include "ui/search/searchresulthighlighter.h"

#include "core/models/enums.h"
#include "core/models/searchresult.h"
#include "ui/search/searchresulttarget.h"
#include "ui/search/widgetselectionhighlighter.h"

#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcResultHighlighter, "pellucidan.search.searchresulthighlighter")

namespace FlatData = Enums::FlatData;
namespace Model = Enums::Model;
namespace Outline = Enums::Outline;
namespace Plot = Enums::Plot;
namespace PlotStep = Enums::PlotStep;
namespace World = Enums::World;

QStringList searchResultHighlighter::fieldsFor(int modelType, int column)
{
    // Wraps a single widget name in a list; almost every column is shown by exactly one widget.
    const auto one = [](const char *name) { return QStringList{QString::fromLatin1(name)}; };
    switch (modelType) {
    case Model::Character:
        switch (column) {
        case Enums::Character::name: return one("txtPersoName");
        case Enums::Character::goal: return one("txtPersoGoal");
        case Enums::Character::motivation: return one("txtPersoMotivation");
        case Enums::Character::conflict: return one("txtPersoConflict");
        case Enums::Character::epiphany: return one("txtPersoEpiphany");
        case Enums::Character::summarySentence: return one("txtPersoSummarySentence");
        case Enums::Character::summaryPara: return one("txtPersoSummaryPara");
        case Enums::Character::summaryFull: return one("txtPersoSummaryFull");
        case Enums::Character::notes: return one("txtPersoNotes");
        case Enums::Character::infos: return one("tblPersoInfos");
        }
        // Columns not listed break out of the inner switch and reach the empty list at the end.
        break;
    case Model::FlatData:
        switch (column) {
        case FlatData::summarySituation: return one("txtSummarySituation");
        case FlatData::summarySentence: return one("txtSummarySentence");
        case FlatData::summaryPara: return one("txtSummaryPara");
        case FlatData::summaryPage: return one("txtSummaryPage");
        case FlatData::summaryFull: return one("txtSummaryFull");
        }
        break;
    case Model::Outline:
        switch (column) {
        case Outline::text: return one("txtRedacText");
        case Outline::title: return one("txtTitle");
        case Outline::summarySentence: return one("txtSummarySentence");
        case Outline::summaryFull: return one("txtSummaryFull");
        case Outline::notes: return one("txtNotes");
        case Outline::POV: return one("lblPOV");
        case Outline::status: return one("lblStatus");
        case Outline::label: return one("lblLabel");
        }
        break;
    case Model::World:
        switch (column) {
        case World::name: return one("txtWorldName");
        case World::description: return one("txtWorldDescription");
        case World::passion: return one("txtWorldPassion");
        case World::conflict: return one("txtWorldConflict");
        }
        break;
    case Model::Plot:
        switch (column) {
        case Plot::name: return one("txtPlotName");
        case Plot::description: return one("txtPlotDescription");
        case Plot::characters: return one("lstPlotPerso");
        case Plot::result: return one("txtPlotResult");
        }
        break;
    case Model::PlotStep:
        switch (column) {
        // A step's name and meta both lead to the step list alone; its summary needs the list row
        // first, then the summary text.
        case PlotStep::name:
        case PlotStep::meta: return one("lstSubPlots");
        case PlotStep::summary: return {QStringLiteral("lstSubPlots"), QStringLiteral("txtSubPlotSummary")};
        }
        break;
    }
    return {};
}

bool searchResultHighlighter::highlightSearchResult(const searchResultModel &result) const
{
    // Without a target no item can be opened, so nothing is shown.
    if (!m_target)
        return false;
    const QStringList fields = fieldsFor(result.type, result.column);
    if (fields.isEmpty()) {
        qCWarning(lcResultHighlighter) << "No field shows column" << result.column << "of model" << int(result.type);
        return false;
    }
    bool ok = true;
    // Every field is tried even after one fails; ok ends false if any lookup or highlight failed.
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QWidget *widget = m_target->searchResultField(result.type, result.id, fields.at(i));
        if (!widget) {
            qCWarning(lcResultHighlighter) << "Nothing shows" << fields.at(i) << "of item" << result.id;
            ok = false;
            continue;
        }
        // A field with no matching position gets 0..0. A step summary with positions (2,2) and
        // (5,9) makes row 2 of lstSubPlots current, then selects characters 5..9 in
        // txtSubPlotSummary.
        const auto pos = i < result.pos.size() ? result.pos.at(i) : QPair<qsizetype, qsizetype>(0, 0);
        // Only the last field gives up its highlight when the writer moves on.
        const bool last = i == fields.size() - 1;
        // The call comes before "&& ok" so that it still runs after an earlier failure.
        ok = widgetSelectionHighlighter::highlight_widget_selection(widget, pos.first, pos.second, last) && ok;
    }
    return ok;
}
