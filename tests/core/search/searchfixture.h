/*
 * Builds a small project in which most models hold some text to find, and returns the IDs of the
 * planted items so tests can look them up again. addItem creates an outline item under a parent in
 * that parent's model, and build uses it to lay out the outline before it fills the characters,
 * world and plots in turn. The planted fields mostly contain "rain" in some spelling, while the
 * notes and the plot's description hold none. A project built with fresh set to false keeps its
 * existing summaries, labels and statuses.
 */
#pragma once

#include "core/models/charactermodel.h"
#include "core/models/character.h"
#include "core/models/enums.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"

#include <QStandardItemModel>

#include <memory>

// A small project with something to find in every model (the search and panel tests share it).
namespace searchfixture {

inline outlineItem *addItem(outlineItem *parent, const QString &title, const QString &type)
{
    // The item belongs to the parent's model, and the unique_ptr owns it until appendChild takes
    // it; the raw pointer is read first because owned is empty after the move.
    auto owned = std::make_unique<outlineItem>(parent->model(), title, type);
    outlineItem *item = owned.get();
    parent->appendChild(std::move(owned));
    // The return value is dropped; build reads the item's ID() right after adding it.
    item->getUniqueID();
    return item;
}

// IDs of the planted items, which the tests pass back to each model's lookup by ID.
struct Ids
{
    QString folder, scene, second, ann, storm, harbour;
};

// A new project gets its summaries, labels and statuses first; one the window made has them.
inline Ids build(Project &project, bool fresh = true)
{
    Ids ids;
    // The settings reset and the default fills run only for a fresh project; with false, whatever
    // the project already holds is kept.
    if (fresh) {
        settings().reset();
        flatData::initFlatData(project.mdlFlatData());
        flatData::fillDefaultLabels(project.mdlLabels());
        flatData::fillDefaultStatus(project.mdlStatus());
    }
    // Row and column pick the field: the title in infoRow, column 0, and a summary in summaryRow,
    // column 1. The replace tests expect the summary to change and "Rain Title" to stay as it is.
    flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("Rain Title"));
    flatData::setValue(project.mdlFlatData(), flatData::summaryRow, 1, QStringLiteral("A rainy story."));

    outlineItem *root = project.mdlOutline()->rootItem();
    outlineItem *folder = addItem(root, QStringLiteral("Part One"), QStringLiteral("folder"));
    outlineItem *scene = addItem(folder, QStringLiteral("Harbour"), QStringLiteral("md"));
    // Two lowercase "rain" and one "Rain", with the last match on a second line, so case options
    // and line-bound previews give different results.
    scene->setData(Enums::Outline::text,
                   QStringLiteral("The rain fell (slowly). Rain again.\nhotdogs and rain."));
    outlineItem *second = addItem(root, QStringLiteral("Second"), QStringLiteral("md"));
    second->setData(Enums::Outline::notes, QStringLiteral("no weather here"));
    ids.folder = folder->ID();
    ids.scene = scene->ID();
    ids.second = second->ID();

    Character *ann = project.mdlCharacter()->addCharacter(2, QStringLiteral("Ann"));
    ann->setData(Enums::Character::motivation, QStringLiteral("To keep the rain out"));
    project.mdlCharacter()->addCharacterInfo(ann->ID(), QStringLiteral("Hair"), QStringLiteral("red"));
    project.mdlCharacter()->addCharacterInfo(ann->ID(), QStringLiteral("Likes"), QStringLiteral("rain"));
    ids.ann = ann->ID();
    // The scene's POV holds Ann's ID, which links the outline to the character model.
    scene->setData(Enums::Outline::POV, ann->ID());

    QStandardItem *places = project.mdlWorld()->addItem(QStringLiteral("Places"));
    QStandardItem *harbour = project.mdlWorld()->addItem(QStringLiteral("Quay"), places);
    const QModelIndex harbourIndex = project.mdlWorld()->indexFromItem(harbour);
    project.mdlWorld()->setData(harbourIndex.siblingAtColumn(Enums::World::description),
                                QStringLiteral("rain everywhere"));
    // The world ID is read back from its column instead of being set here, so it is whatever the
    // model assigned.
    ids.harbour = harbourIndex.siblingAtColumn(Enums::World::ID).data().toString();

    const QList<QStandardItem *> storm = project.mdlPlots()->addPlot(QStringLiteral("Storm"));
    const QModelIndex plot = project.mdlPlots()->indexFromItem(storm.first());
    project.mdlPlots()->setData(plot.siblingAtColumn(Enums::Plot::description), QStringLiteral("dark skies"));
    // Two steps are added and only the second gets a summary, so tests find the text at child row
    // 1.
    project.mdlPlots()->addSubPlot(plot);
    const QModelIndex step = project.mdlPlots()->addSubPlot(plot);
    project.mdlPlots()->setData(step.siblingAtColumn(Enums::PlotStep::summary),
                                QStringLiteral("then the rain stops"));
    ids.storm = plot.siblingAtColumn(Enums::Plot::ID).data().toString();
    return ids;
}

} // namespace searchfixture
