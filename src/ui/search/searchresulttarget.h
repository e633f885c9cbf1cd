#pragma once

#include "core/models/enums.h"

class QString;
class QWidget;

// What the search panel needs from the window to show a result: the item opened in its view,
// the page holding the field brought forward, and the widget that shows the field. The
// highlighter then selects the match in that widget. Field names are the widgets' names
// ("txtPersoGoal", "lstSubPlots", "txtRedacText"...).
class SearchResultTarget
{
public:
    virtual ~SearchResultTarget() = default;
    // Null when the item is gone or no widget shows that field.
    virtual QWidget *searchResultField(Enums::Model::Type type, const QString &id, const QString &field) = 0;
};
