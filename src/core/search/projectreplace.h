#pragma once

#include "core/models/enums.h"
#include "core/search/replacer.h"

#include <QBitArray>
#include <QList>
#include <QModelIndex>
#include <QString>

#include <memory>

class Project;
class SearchOptions;
class ProjectReplaceCommand;

// One text field of the project that a replacement can change, named so that it is found
// again later (an undo long after): by the item's ID, not by a model index.
struct ReplaceField
{
    Enums::Model::Type model = Enums::Model::Outline; // Outline, Character, FlatData, World, Plot or PlotStep
    QString id;          // the item's ID (a step's plot); empty for the book summaries
    int column = 0;      // the column written: of the model, of a step, or 0/1 of a character info
    int row = -1;        // a character info's or a plot step's row; -1 for the item's own field
    int searchColumn = 0; // the column as the search panel names it
    QString text;        // the value the matches were found in (shared with the model)
    QString title;       // the item's name, for lists and reports
    QString label;       // the column's label
};

// Every match of a replacement over the chosen columns of a project, in the search panel's
// order (model, item, column, match). No snippet is kept per match: a list shows one by
// cutting it from the field's text when it needs it.
struct ReplacePlan
{
    struct Match
    {
        int field = 0; // into fields
        qsizetype start = 0;
        qsizetype length = 0;
        QString replacement;
    };
    QList<ReplaceField> fields; // only fields with at least one match
    QList<Match> matches;
    QString error;              // set when the pattern or the replacement is unusable

    bool ok() const { return error.isEmpty(); }
    // The text around a match within its line: before, the match, after (at most `reach`
    // characters on each side).
    struct Context
    {
        QString before, match, after;
        bool cutBefore = false, cutAfter = false;
    };
    Context context(qsizetype match, qsizetype reach = 60) const;
};

// How many replacements one item of the project receives (its fields taken together).
struct ReplaceItemCount
{
    Enums::Model::Type model = Enums::Model::Outline; // a step counts for its plot
    QString id;
    QString title;
    int count = 0;
};

namespace projectReplace {

// The columns of each model a replacement can change, in the search's order; the others a
// search reaches (POV, status, label, a plot's characters) only show names kept elsewhere.
QList<int> replaceableColumns(Enums::Model::Type model);

// Every match over the columns the options enable for each model.
ReplacePlan find(const Project &project, const Replacer &replacer, const SearchOptions &columns);

// The matches chosen (every one when `chosen` is empty) grouped per item.
QList<ReplaceItemCount> countByItem(const ReplacePlan &plan, const QBitArray &chosen = {});

// One undo step that makes the chosen replacements (all when `chosen` is empty); null when
// none is chosen. Pushing it on the project's undo stack applies it.
std::unique_ptr<ProjectReplaceCommand> makeCommand(Project &project, const ReplacePlan &plan,
                                                   const QBitArray &chosen = {},
                                                   const QString &description = QString());

// The model index of a field in the project as it is now; invalid when it is gone.
QModelIndex fieldIndex(const Project &project, const ReplaceField &field);

} // namespace projectReplace
