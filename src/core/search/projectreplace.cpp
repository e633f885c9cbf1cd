/*
 * Gathers every match of a Replacer over the chosen text columns of a project into a ReplacePlan,
 * then turns the chosen matches into one undo command. find walks the models in the search panel's
 * order, and each findIn function turns every item's column into a ReplaceField that Collector
 * keeps only when the Replacer matches in it. The plan names fields by ID, row and column rather
 * than by model index, so fieldIndex can locate them again after the project has changed.
 * countByItem and makeCommand read the same plan and filter it with the same bit array, where an
 * empty array means every match.
 */
#include "core/search/projectreplace.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/searchlabels.h"
#include "core/models/worldmodel.h"
#include "core/search/replacecommand.h"
#include "core/search/searchoptions.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStandardItemModel>

#include <vector>

namespace M = Enums::Model;

namespace {

// Plot step columns live in the plot's column space shifted by this offset, so one column list can
// name both plot and step fields.
constexpr int StepOffset = Enums::PLOT_STEP_COLUMNS_OFFSET;

// Collects the matches of one field after another, keeping only fields that have some.
class Collector
{
public:
    Collector(const Replacer &replacer, ReplacePlan &plan) : m_replacer(replacer), m_plan(plan) {}

    void add(ReplaceField field)
    {
        // Empty fields are skipped before the Replacer is called, and a field with no match never
        // enters the plan.
        if (field.text.isEmpty())
            return;
        const QList<Replacer::Match> found = m_replacer.matches(field.text);
        if (found.isEmpty())
            return;
        // The index is read before appending, so every match points at its own field; a field's
        // matches are appended together and so stay consecutive in plan.matches, which makeCommand
        // relies on.
        const int index = int(m_plan.fields.size());
        m_plan.fields.append(std::move(field));
        for (const Replacer::Match &m : found)
            m_plan.matches.append({index, m.start, m.length, m.replacement});
    }

private:
    const Replacer &m_replacer;
    ReplacePlan &m_plan;
};

QString cellText(const QStandardItem *cell)
{
    return cell ? cell->text() : QString();
}

// Keeps the caller's order but drops columns this model cannot replace and any repeats, so no
// column is searched twice for an item.
QList<int> wanted(const QList<int> &columns, M::Type model)
{
    const QList<int> replaceable = projectReplace::replaceableColumns(model);
    QList<int> result;
    for (int column : columns) {
        if (replaceable.contains(column) && !result.contains(column))
            result.append(column);
    }
    return result;
}

void findInOutline(const Project &project, const QList<int> &columns, Collector &collect)
{
    // The root itself is not searched, only its descendants; children are pushed in reverse so
    // they pop in row order, parents before children.
    std::vector<const outlineItem *> stack;
    const outlineItem *root = project.mdlOutline()->rootItem();
    for (int i = root->childCount() - 1; i >= 0; --i)
        stack.push_back(root->child(i));
    while (!stack.empty()) {
        const outlineItem *item = stack.back();
        stack.pop_back();
        for (int column : columns) {
            collect.add({M::Outline, item->ID(), column, -1, column, toString(item->data(column)),
                         item->title(), searchLabel(OutlineSearchLabels(), column)});
        }
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.push_back(item->child(i));
    }
}

void findInCharacters(const Project &project, const QList<int> &columns, Collector &collect)
{
    const characterModel *characters = project.mdlCharacter();
    for (int row = 0; row < characters->count(); ++row) {
        const Character *c = characters->character(row);
        for (int column : columns) {
            const QString label = searchLabel(CharacterSearchLabels(), column);
            if (column != Enums::Character::infos) {
                collect.add({M::Character, c->ID(), column, -1, column, toString(c->data(column)),
                             c->name(), label});
                continue;
            }
            // Each info's description before its value, as the search lists them.
            for (qsizetype info = 0; info < c->infos().size(); ++info) {
                const CharacterInfo &i = c->infos().at(info);
                // For an info, column 0 is the description and column 1 the value, with row
                // holding the info's position; the search column stays infos for both.
                collect.add({M::Character, c->ID(), 0, int(info), column, i.description, c->name(), label});
                collect.add({M::Character, c->ID(), 1, int(info), column, i.value, c->name(), label});
            }
        }
    }
}

void findInSummaries(const Project &project, const QList<int> &columns, Collector &collect)
{
    for (int column : columns) {
        const QString label = searchLabel(FlatDataSearchLabels(), column);
        // The summaries live in one row of the flat data, so there is no item ID and the column
        // label also serves as the title.
        collect.add({M::FlatData, QString(), column, -1, column,
                     flatData::value(project.mdlFlatData(), flatData::summaryRow, column), label, label});
    }
}

void findInWorld(const Project &project, const QList<int> &columns, Collector &collect)
{
    const worldModel *world = project.mdlWorld();
    std::vector<const QStandardItem *> stack;
    const QStandardItem *root = world->invisibleRootItem();
    for (int r = root->rowCount() - 1; r >= 0; --r)
        stack.push_back(root->child(r, 0));
    while (!stack.empty()) {
        const QStandardItem *item = stack.back();
        stack.pop_back();
        if (!item)
            continue;
        // Top-level items report no parent, so the invisible root stands in when their sibling
        // cells are read.
        const QStandardItem *parent = item->parent() ? item->parent() : root;
        const QString id = world->itemID(item);
        for (int column : columns) {
            // Only column 0 items are walked; another column's value is the sibling cell in the
            // same row, read through the parent, and a missing cell gives empty text that
            // Collector skips.
            collect.add({M::World, id, column, -1, column, cellText(parent->child(item->row(), column)),
                         item->text(), searchLabel(WorldSearchLabels(), column)});
        }
        for (int r = item->rowCount() - 1; r >= 0; --r)
            stack.push_back(item->child(r, 0));
    }
}

void findInPlots(const Project &project, const QList<int> &columns, Collector &collect)
{
    const plotModel *plots = project.mdlPlots();
    for (int row = 0; row < plots->rowCount(); ++row) {
        const QString id = cellText(plots->item(row, Enums::Plot::ID));
        const QString name = cellText(plots->item(row, Enums::Plot::name));
        const QStandardItem *steps = plots->item(row, Enums::Plot::steps);
        // Choosing both a plot column and its step column would list each step cell twice: with
        // name and StepOffset + step name both chosen, the steps' names are added once, right
        // after the plot's name.
        QSet<QPair<int, int>> stepFields; // (row, column) already listed
        const auto addSteps = [&](int stepColumn, int searchColumn) {
            for (int r = 0; steps && r < steps->rowCount(); ++r) {
                if (stepFields.contains({r, stepColumn}))
                    continue;
                stepFields.insert({r, stepColumn});
                const QString label = cellText(steps->child(r, Enums::PlotStep::name)) + QStringLiteral(" > ")
                                      + searchLabel(PlotSearchLabels(), searchColumn);
                collect.add({M::PlotStep, id, stepColumn, r, searchColumn, cellText(steps->child(r, stepColumn)),
                             name, label});
            }
        };
        for (int column : columns) {
            if (column >= StepOffset) {
                addSteps(column - StepOffset, column);
                continue;
            }
            collect.add({M::Plot, id, column, -1, column, cellText(plots->item(row, column)), name,
                         searchLabel(PlotSearchLabels(), column)});
            // A plot's own field before the same field of its steps.
            if (column == Enums::Plot::name)
                addSteps(Enums::PlotStep::name, column);
            else if (column == Enums::Plot::summary)
                addSteps(Enums::PlotStep::summary, column);
        }
    }
}

} // namespace

// Example: in the text "one two", a line break, "three four", a match of "three" at 8 with reach 3
// gives an empty before with cutBefore false, since the line starts at 8, and after " fo" with
// cutAfter true, since the line goes on.
ReplacePlan::Context ReplacePlan::context(qsizetype index, qsizetype reach) const
{
    Context c;
    if (index < 0 || index >= matches.size())
        return c;
    const Match &m = matches.at(index);
    const QString &text = fields.at(m.field).text;
    const QStringView view(text);
    const auto isBreak = [](QChar ch) { return ch == u'\n' || ch == u'\r' || ch == QChar(0x2029) || ch == QChar(0x2028); };
    qsizetype from = m.start;
    // Walks back until reach characters are taken or a line or paragraph separator is met; the
    // separator itself is never included.
    while (from > 0 && m.start - from < reach && !isBreak(view.at(from - 1)))
        --from;
    qsizetype to = m.start + m.length;
    while (to < view.size() && to - (m.start + m.length) < reach && !isBreak(view.at(to)))
        ++to;
    // A cut flag is set only when the window stopped because of reach, not at a line break or at
    // the end of the text.
    c.cutBefore = from > 0 && !isBreak(view.at(from - 1));
    c.cutAfter = to < view.size() && !isBreak(view.at(to));
    c.before = view.mid(from, m.start - from).toString();
    c.match = view.mid(m.start, m.length).toString();
    c.after = view.mid(m.start + m.length, to - m.start - m.length).toString();
    return c;
}

namespace projectReplace {

QList<int> replaceableColumns(Enums::Model::Type model)
{
    switch (model) {
    case M::Outline: {
        namespace O = Enums::Outline;
        return {O::title, O::text, O::summarySentence, O::summaryFull, O::notes};
    }
    case M::Character:
        return searchLabelColumns(CharacterSearchLabels());
    case M::FlatData:
        return searchLabelColumns(FlatDataSearchLabels());
    case M::World:
        return searchLabelColumns(WorldSearchLabels());
    case M::Plot:
    // A step's columns are offered under the plot, shifted by StepOffset, so both model types
    // share one list.
    case M::PlotStep: {
        namespace P = Enums::Plot;
        namespace S = Enums::PlotStep;
        return {P::name, P::description, P::result, P::summary, StepOffset + S::name, StepOffset + S::meta,
                StepOffset + S::summary};
    }
    }
    return {};
}

ReplacePlan find(const Project &project, const Replacer &replacer, const SearchOptions &columns)
{
    ReplacePlan plan;
    // An unusable pattern or replacement gives a plan with no fields and the error set, which ok()
    // reports.
    if (!replacer.isValid()) {
        plan.error = replacer.errorString();
        return plan;
    }
    Collector collect(replacer, plan);
    for (const M::Type type : SearchOptions::searchOrder()) {
        const QList<int> chosen = wanted(columns.columns(type), type);
        if (chosen.isEmpty())
            continue;
        switch (type) {
        case M::Outline: findInOutline(project, chosen, collect); break;
        case M::Character: findInCharacters(project, chosen, collect); break;
        case M::FlatData: findInSummaries(project, chosen, collect); break;
        case M::World: findInWorld(project, chosen, collect); break;
        case M::Plot: findInPlots(project, chosen, collect); break;
        // Step fields are collected while their plot is walked, so PlotStep needs no pass of its
        // own.
        case M::PlotStep: break;
        }
    }
    return plan;
}

QList<ReplaceItemCount> countByItem(const ReplacePlan &plan, const QBitArray &chosen)
{
    QList<ReplaceItemCount> counts;
    QHash<QPair<int, QString>, qsizetype> at;
    for (qsizetype i = 0; i < plan.matches.size(); ++i) {
        // A chosen array shorter than the matches leaves every match past its end unchosen; only
        // an empty array selects all.
        if (!chosen.isEmpty() && (i >= chosen.size() || !chosen.testBit(i)))
            continue;
        const ReplaceField &field = plan.fields.at(plan.matches.at(i).field);
        // Steps are keyed and counted as their plot, so a plot's own fields and its steps' fields
        // add up to one entry; entries come in order of their first chosen match.
        const M::Type model = field.model == M::PlotStep ? M::Plot : field.model;
        const QPair<int, QString> key{int(model), field.id};
        auto found = at.constFind(key);
        if (found == at.constEnd()) {
            found = at.insert(key, counts.size());
            // The book summaries get no title, as they belong to no named item.
            counts.append({model, field.id, field.model == M::FlatData ? QString() : field.title, 0});
        }
        ++counts[*found].count;
    }
    return counts;
}

std::unique_ptr<ProjectReplaceCommand> makeCommand(Project &project, const ReplacePlan &plan,
                                                   const QBitArray &chosen, const QString &description)
{
    QList<ProjectReplaceCommand::Change> changes;
    int replacements = 0;
    qsizetype i = 0;
    // Each pass of this loop takes one field's consecutive run of matches and leaves i just past
    // them.
    while (i < plan.matches.size()) {
        const int field = plan.matches.at(i).field;
        const QString &text = plan.fields.at(field).text;
        QString after;
        qsizetype at = 0;
        bool any = false;
        for (; i < plan.matches.size() && plan.matches.at(i).field == field; ++i) {
            if (!chosen.isEmpty() && (i >= chosen.size() || !chosen.testBit(i)))
                continue;
            const ReplacePlan::Match &m = plan.matches.at(i);
            if (!any)
                after.reserve(text.size() + 16);
            any = true;
            // Copies the text between the previous chosen match and this one, then the
            // replacement; unchosen matches stay inside the copied gaps. This needs a field's
            // matches in increasing start order. Example: in "a b a" with matches at 0 and 4, only
            // the second chosen, replacement "x": "a b " then "x" then the empty tail.
            after += QStringView(text).mid(at, m.start - at);
            after += m.replacement;
            at = m.start + m.length;
            ++replacements;
        }
        if (!any)
            continue;
        after += QStringView(text).mid(at);
        // A field whose new text equals the old adds no change, though its matches were still
        // counted in replacements.
        if (after != text)
            changes.append({plan.fields.at(field), text, after});
    }
    if (changes.isEmpty())
        return nullptr;
    return std::make_unique<ProjectReplaceCommand>(&project, std::move(changes), replacements, description);
}

QModelIndex fieldIndex(const Project &project, const ReplaceField &field)
{
    switch (field.model) {
    case M::Outline:
        return project.mdlOutline()->getIndexByID(field.id, field.column);
    case M::Character: {
        const characterModel *characters = project.mdlCharacter();
        const Character *c = characters->getCharacterByID(field.id);
        if (!c)
            return {};
        // Character infos are children of the character's column 0 index, at the info's row and in
        // column 0 or 1.
        if (field.row < 0)
            return characters->indexFromItem(c, field.column);
        return characters->index(field.row, field.column, characters->indexFromItem(c, 0));
    }
    case M::FlatData: {
        const QStandardItem *cell = project.mdlFlatData()->item(flatData::summaryRow, field.column);
        return cell ? cell->index() : QModelIndex();
    }
    case M::World: {
        const QModelIndex name = project.mdlWorld()->indexByID(field.id);
        // World and plot IDs resolve to one index in the item's row; the wanted column is taken as
        // its sibling.
        return name.isValid() ? name.siblingAtColumn(field.column) : QModelIndex();
    }
    case M::Plot: {
        const QModelIndex plot = project.mdlPlots()->getIndexFromID(field.id);
        return plot.isValid() ? plot.siblingAtColumn(field.column) : QModelIndex();
    }
    case M::PlotStep: {
        const plotModel *plots = project.mdlPlots();
        // When the plot has no steps item or the step row no longer holds that cell, the index
        // returned is invalid.
        const QStandardItem *steps = plots->stepsItem(plots->getIndexFromID(field.id));
        const QStandardItem *cell = steps ? steps->child(field.row, field.column) : nullptr;
        return cell ? cell->index() : QModelIndex();
    }
    }
    return {};
}

} // namespace projectReplace
