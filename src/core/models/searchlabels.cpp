/*
 * Builds one column-to-label table per kind of project data, plus two lookups that work on any of
 * the tables. Each table is a function-local static that is created on the first call and then
 * returned by reference, so callers may keep that reference for the life of the program. Labels
 * are stored untranslated and are only marked for extraction in the "MainWindow" context.
 * searchLabel translates them when it is called, so a change of language shows on the next lookup.
 */
#include "core/models/searchlabels.h"

#include "core/models/enums.h"

#include <QCoreApplication>

namespace FlatData = Enums::FlatData;
namespace Outline = Enums::Outline;
namespace Plot = Enums::Plot;
namespace PlotStep = Enums::PlotStep;
namespace World = Enums::World;

const SearchLabels &OutlineSearchLabels()
{
    // This function-local static is built once, on the first call, with thread-safe
    // initialisation, and is never rebuilt; the other four tables follow the same pattern.
    static const SearchLabels labels = {
        {Outline::title, QT_TRANSLATE_NOOP("MainWindow", "Title")},
        {Outline::text, QT_TRANSLATE_NOOP("MainWindow", "Text")},
        {Outline::summarySentence, QT_TRANSLATE_NOOP("MainWindow", "One sentence summary")},
        {Outline::summaryFull, QT_TRANSLATE_NOOP("MainWindow", "Summary")},
        {Outline::POV, QT_TRANSLATE_NOOP("MainWindow", "POV")},
        {Outline::notes, QT_TRANSLATE_NOOP("MainWindow", "Notes")},
        {Outline::status, QT_TRANSLATE_NOOP("MainWindow", "Status")},
        {Outline::label, QT_TRANSLATE_NOOP("MainWindow", "Label")},
    };
    return labels;
}

const SearchLabels &CharacterSearchLabels()
{
    static const SearchLabels labels = {
        {Enums::Character::name, QT_TRANSLATE_NOOP("MainWindow", "Name")},
        {Enums::Character::motivation, QT_TRANSLATE_NOOP("MainWindow", "Motivation")},
        {Enums::Character::goal, QT_TRANSLATE_NOOP("MainWindow", "Goal")},
        {Enums::Character::conflict, QT_TRANSLATE_NOOP("MainWindow", "Conflict")},
        {Enums::Character::epiphany, QT_TRANSLATE_NOOP("MainWindow", "Epiphany")},
        {Enums::Character::summarySentence, QT_TRANSLATE_NOOP("MainWindow", "One sentence summary")},
        {Enums::Character::summaryPara, QT_TRANSLATE_NOOP("MainWindow", "One paragraph summary")},
        {Enums::Character::summaryFull, QT_TRANSLATE_NOOP("MainWindow", "Summary")},
        {Enums::Character::notes, QT_TRANSLATE_NOOP("MainWindow", "Notes")},
        {Enums::Character::infos, QT_TRANSLATE_NOOP("MainWindow", "Detailed info")},
    };
    return labels;
}

const SearchLabels &FlatDataSearchLabels()
{
    static const SearchLabels labels = {
        {FlatData::summarySituation, QT_TRANSLATE_NOOP("MainWindow", "Situation")},
        {FlatData::summarySentence, QT_TRANSLATE_NOOP("MainWindow", "One sentence summary")},
        {FlatData::summaryPara, QT_TRANSLATE_NOOP("MainWindow", "One paragraph summary")},
        {FlatData::summaryPage, QT_TRANSLATE_NOOP("MainWindow", "One page summary")},
        {FlatData::summaryFull, QT_TRANSLATE_NOOP("MainWindow", "Full summary")},
    };
    return labels;
}

const SearchLabels &WorldSearchLabels()
{
    static const SearchLabels labels = {
        {World::name, QT_TRANSLATE_NOOP("MainWindow", "Name")},
        {World::description, QT_TRANSLATE_NOOP("MainWindow", "Description")},
        {World::passion, QT_TRANSLATE_NOOP("MainWindow", "Passion")},
        {World::conflict, QT_TRANSLATE_NOOP("MainWindow", "Conflict")},
    };
    return labels;
}

const SearchLabels &PlotSearchLabels()
{
    // The last entry is a plot-step column, shifted by Enums::PLOT_STEP_COLUMNS_OFFSET, so its
    // number is told apart from the plot's own columns in the same table.
    static const SearchLabels labels = {
        {Plot::name, QT_TRANSLATE_NOOP("MainWindow", "Name")},
        {Plot::description, QT_TRANSLATE_NOOP("MainWindow", "Description")},
        {Plot::characters, QT_TRANSLATE_NOOP("MainWindow", "Characters")},
        {Plot::result, QT_TRANSLATE_NOOP("MainWindow", "Result")},
        {Plot::summary, QT_TRANSLATE_NOOP("MainWindow", "Summary")},
        {Enums::PLOT_STEP_COLUMNS_OFFSET + PlotStep::meta, QT_TRANSLATE_NOOP("MainWindow", "Meta")},
    };
    return labels;
}

QString searchLabel(const SearchLabels &labels, int column)
{
    // This is a linear scan, and the first entry with the column wins. The text is translated now,
    // in the same "MainWindow" context it was marked in. Example: Outline::POV looked up in
    // OutlineSearchLabels() gives the translation of "POV".
    for (const auto &entry : labels) {
        if (entry.first == column)
            return QCoreApplication::translate("MainWindow", entry.second);
    }
    // A column that is missing from the table gives a null QString, not an error.
    return QString();
}

QList<int> searchLabelColumns(const SearchLabels &labels)
{
    QList<int> columns;
    // There is one entry per table row, so the list keeps the table's order, which is the default
    // column order of the search; any duplicates stay in.
    columns.reserve(labels.size());
    for (const auto &entry : labels)
        columns.append(entry.first);
    return columns;
}
