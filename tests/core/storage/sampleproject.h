/*
 * Builds a small project through the models' own calls: a title, an author and a summary; default
 * labels and statuses; two characters, two plots, a world tree; and an outline of two folders and
 * four texts with the fixed IDs 1, 2, 3, 4, 9 and 10. addItem is how the tests here add outline
 * items and their own, while buildSampleProject resets the settings before it fills the models, so
 * it brings its own starting state into each test that calls it.
 */
#pragma once

#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/flatdata.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "core/models/plotmodel.h"
#include "core/models/project.h"
#include "core/models/worldmodel.h"
#include "core/settings/settings.h"

#include <QStandardItemModel>

// A small project that uses every member of the format, built through the models' own API.
namespace storagetest {

// Keeps a raw pointer before ownership moves into parent, so the returned item stays usable for as
// long as the parent holds it; an empty id asks getUniqueID for one, and a given id is kept as it
// is.
inline outlineItem *addItem(outlineItem *parent, const QString &title, const QString &type, const QString &id = QString())
{
    auto owned = std::make_unique<outlineItem>(parent->model(), title, type, id);
    outlineItem *item = owned.get();
    parent->appendChild(std::move(owned));
    if (item->ID().isEmpty())
        item->getUniqueID();
    return item;
}

inline void buildSampleProject(Project &project)
{
    namespace O = Enums::Outline;
    // Settings are reset first so whatever an earlier project left in them does not leak into this
    // one.
    settings().reset();
    // initFlatData comes before the setValue calls that fill its rows; the second summary value
    // holds a line break, so a stored value with two lines is exercised.
    flatData::initFlatData(project.mdlFlatData());
    flatData::setValue(project.mdlFlatData(), flatData::infoRow, 0, QStringLiteral("The Lighthouse"));
    flatData::setValue(project.mdlFlatData(), flatData::infoRow, 6, QStringLiteral("Ann Writer"));
    flatData::setValue(project.mdlFlatData(), flatData::summaryRow, 1, QStringLiteral("A keeper waits."));
    flatData::setValue(project.mdlFlatData(), flatData::summaryRow, 4, QStringLiteral("First line.\nSecond line."));
    flatData::fillDefaultLabels(project.mdlLabels());
    flatData::fillDefaultStatus(project.mdlStatus());

    // Ann gets a colour, a motivation and two info rows, one of them with an empty value, so the
    // empty case is saved too; Bob has a name with a space and a colour only.
    Character *ann = project.mdlCharacter()->addCharacter(2, QStringLiteral("Ann"));
    ann->setColor(QColor(QStringLiteral("#a0b0c0")));
    ann->setData(Enums::Character::motivation, QStringLiteral("To keep the light"));
    project.mdlCharacter()->addCharacterInfo(ann->ID(), QStringLiteral("Place: birth"), QStringLiteral("Harbour"));
    project.mdlCharacter()->addCharacterInfo(ann->ID(), QStringLiteral("Age"), QString());
    Character *bob = project.mdlCharacter()->addCharacter(0, QStringLiteral("Bob Stone"));
    bob->setColor(QColor(QStringLiteral("#102030")));

    project.mdlPlots()->addPlot(QStringLiteral("Storm"));
    // addPlot returns the row's items; the first one becomes the index under which Ann and a
    // subplot are added, while Storm stays bare.
    const QList<QStandardItem *> second = project.mdlPlots()->addPlot(QStringLiteral("Rescue"));
    const QModelIndex rescue = project.mdlPlots()->indexFromItem(second.first());
    project.mdlPlots()->addPlotPerso(rescue, ann->ID());
    project.mdlPlots()->addSubPlot(rescue);

    QStandardItem *places = project.mdlWorld()->addItem(QStringLiteral("Places"));
    project.mdlWorld()->addItem(QStringLiteral("Lighthouse"), places);
    // The item is created as "x" and then its text is cleared, so the world tree holds a nameless
    // item that still has two children.
    QStandardItem *nameless = project.mdlWorld()->addItem(QStringLiteral("x"));
    nameless->setText(QString());
    project.mdlWorld()->addItem(QStringLiteral("Child one"), nameless);
    project.mdlWorld()->addItem(QStringLiteral("Child two"), nameless);

    outlineItem *root = project.mdlOutline()->rootItem();
    // Fixed IDs let the tests look items up directly: item 3 is Part Two, item 4 its first scene,
    // and item 10 the top-level epilogue.
    outlineItem *partOne = addItem(root, QStringLiteral("Part One"), QStringLiteral("folder"), QStringLiteral("1"));
    outlineItem *opening = addItem(partOne, QStringLiteral("Opening"), QStringLiteral("md"), QStringLiteral("2"));
    opening->setData(O::setGoal, 500);
    opening->setData(O::label, 2);
    opening->setData(O::text, QStringLiteral("Hello world"));
    outlineItem *partTwo = addItem(root, QStringLiteral("Part Two"), QStringLiteral("folder"), QStringLiteral("3"));
    outlineItem *scene4 = addItem(partTwo, QStringLiteral("Scene"), QStringLiteral("md"), QStringLiteral("4"));
    scene4->setData(O::text, QStringLiteral("Fourth."));
    // The POV holds Ann's ID, linking an outline item to the character model.
    scene4->setData(O::POV, ann->ID());
    outlineItem *scene9 = addItem(partTwo, QStringLiteral("Scene"), QStringLiteral("md"), QStringLiteral("9"));
    // A blank line between paragraphs and a trailing newline test that text survives a round trip
    // unchanged.
    scene9->setData(O::text, QStringLiteral("Ninth.\n\nWith a second paragraph.\n"));
    scene9->setData(O::status, 1);
    // The accented letter and the colon test how a title becomes a file name; the conflict tests
    // expect this item's file at "outline/2--pilogue-_after.md".
    outlineItem *epilogue = addItem(root, QStringLiteral("Épilogue: after"), QStringLiteral("md"), QStringLiteral("10"));
    epilogue->setData(O::notes, QStringLiteral("a\n  b\nc"));
    epilogue->setData(O::summarySentence, QStringLiteral("It ends."));
    // Only this item sets compile, and it sets it to 0; the others keep whatever addItem gave
    // them.
    epilogue->setData(O::compile, 0);
    epilogue->setData(O::text, QStringLiteral("The end."));
}

} // namespace storagetest
