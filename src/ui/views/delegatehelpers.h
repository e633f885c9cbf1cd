#pragma once

class QPainter;
class QRect;
class QStyleOptionViewItem;
class QComboBox;

// Small pieces the outline delegates share.
namespace delegateHelpers {

// A combo box's down arrow at the right end of the cell (18 pixels wide).
void drawDownArrow(QPainter *painter, const QStyleOptionViewItem &option);
// Opens the list of a freshly created combo editor as soon as it is shown.
void popUpWhenShown(QComboBox *combo);

} // namespace delegateHelpers
