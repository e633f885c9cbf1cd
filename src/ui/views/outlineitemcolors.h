#pragma once

#include <QColor>
#include <QString>

class outlineItem;

// The colours that mark an outline item in the views, by the view setting naming them
// ("POV", "Label", "Progress", "Compile"); transparent where the item has none.
struct OutlineItemColors
{
    QColor POV;
    QColor Label;
    QColor Progress;
    QColor Compile;

    // The colour for a view setting value; transparent for "Nothing" and unknown values.
    QColor value(const QString &setting) const;
};

OutlineItemColors outlineItemColors(const outlineItem *item);

// Colour helpers of the card and title painting.
bool isTransparent(const QColor &color);
// A transparent colour counts as white.
QColor opaqueOrWhite(const QColor &color);
