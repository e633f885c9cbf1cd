/*
 * Collects every project element that a reference can point to, in four categories with a fixed
 * order: characters, texts, plots and world. Each candidate carries a display name, an ID and a
 * detail string. The detail is the importance word for characters and plots, and the element's
 * path for texts and world entries. candidateReference turns a chosen candidate into reference
 * text. A missing model leaves its category empty instead of failing.
 */
#include "core/references/referencecandidates.h"

#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/references/references.h"

#include <QCoreApplication>

namespace references {

namespace {

QString importanceWord(const QString &importance)
{
    // Importance is stored as text. "2" is Main and "1" is Secondary; anything else, including
    // empty or non-numeric text, which toInt turns into 0, is Minor.
    switch (importance.toInt()) {
    case 2: return QCoreApplication::translate("references", "Main");
    case 1: return QCoreApplication::translate("references", "Secondary");
    default: return QCoreApplication::translate("references", "Minor");
    }
}

void addTexts(const outlineItem *item, QList<Candidate> &into)
{
    // Depth first, each parent before its children. The item passed in is not added itself, so the
    // outline root never appears.
    for (const outlineItem *child : item->children()) {
        into.append({child->title(), child->ID(), child->path()});
        addTexts(child, into);
    }
}

} // namespace

QList<CandidateCategory> candidates(const Project &project)
{
    // The indexes 0 to 3 used below depend on this order.
    QList<CandidateCategory> categories{
        {QCoreApplication::translate("references", "Characters"), CharacterLetter, {}},
        {QCoreApplication::translate("references", "Texts"), TextLetter, {}},
        {QCoreApplication::translate("references", "Plots"), PlotLetter, {}},
        {QCoreApplication::translate("references", "World"), WorldLetter, {}},
    };
    const characterModel *characters = project.mdlCharacter();
    for (int row = 0; characters && row < characters->count(); ++row)
        categories[0].entries.append({characters->name(row), characters->ID(row),
                                      importanceWord(characters->importance(row))});
    if (const outlineModel *outline = project.mdlOutline(); outline && outline->rootItem())
        addTexts(outline->rootItem(), categories[1].entries);
    if (const plotModel *plots = project.mdlPlots()) {
        for (int row = 0; row < plots->rowCount(); ++row) {
            // Reads one column of the current plot row as text; the column numbers come from
            // Enums::Plot.
            const auto cell = [&](int column) {
                return plots->data(plots->index(row, column)).toString();
            };
            categories[2].entries.append(
                {cell(Enums::Plot::name), cell(Enums::Plot::ID), importanceWord(cell(Enums::Plot::importance))});
        }
    }
    if (const worldModel *world = project.mdlWorld()) {
        for (const worldModel::Entry &entry : world->listAll())
            categories[3].entries.append({entry.name, entry.id, entry.path});
    }
    return categories;
}

QString candidateReference(QChar letter, const Candidate &candidate)
{
    // For example, the letter X with ID 12 and name Hero gives {X:12:Hero}.
    return QStringLiteral("{%1:%2:%3}").arg(letter).arg(candidate.id, candidate.name);
}

} // namespace references
