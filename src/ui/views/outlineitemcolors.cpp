/*
 * Works out the colours that mark an outline item: its POV character's colour, its label's icon
 * colour, a colour for its goal progress, and a dimmed colour when it is left out of compilation.
 * value picks one of these by the name a view setting uses. The two helpers treat invalid and
 * fully transparent colours alike.
 */
#include "ui/views/outlineitemcolors.h"

#include "core/app/functions.h"
#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/outlinemodel.h"
#include "ui/style/style.h"

#include <QStandardItemModel>

QColor OutlineItemColors::value(const QString &setting) const
{
    if (setting == u"POV")
        return POV;
    if (setting == u"Label")
        return Label;
    if (setting == u"Progress")
        return Progress;
    if (setting == u"Compile")
        return Compile;
    return QColor(Qt::transparent);
}

OutlineItemColors outlineItemColors(const outlineItem *item)
{
    // Every colour starts transparent, and a null item returns them unchanged.
    OutlineItemColors colors{Qt::transparent, Qt::transparent, Qt::transparent, Qt::transparent};
    if (!item)
        return colors;
    const outlineModel *model = item->model();

    const QString pov = item->POV();
    if (!pov.isEmpty() && model && model->characterLookup()) {
        if (const Character *character = model->characterLookup()->getCharacterByID(pov))
            colors.POV = character->color().isValid() ? character->color() : QColor(Qt::transparent);
    }

    const int label = toInt(item->label());
    // Label 0 is skipped, and so is any number outside the label list.
    if (label > 0 && model && model->labelLookup() && label < model->labelLookup()->rowCount()) {
        const QStandardItem *row = model->labelLookup()->item(label);
        if (row)
            colors.Label = iconColor(row->icon());
    }

    colors.Progress = colorFromProgress(item->data(Enums::Outline::goalPercentage));

    // Excluded by its own flag or by an ancestor's: either way it stays out of the book.
    if (!item->compile())
        colors.Compile = mixColors(QColor(style::text()), QColor(style::window()));
    return colors;
}

bool isTransparent(const QColor &color)
{
    // An invalid colour counts as transparent as well as one with zero alpha.
    return !color.isValid() || color.alpha() == 0;
}

QColor opaqueOrWhite(const QColor &color)
{
    return isTransparent(color) ? QColor(Qt::white) : color;
}
