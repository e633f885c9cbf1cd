#pragma once

class QAbstractItemView;
class QDropEvent;

// Drag and drop of the outline views: both ways, moving by default, copying while Control is
// held. What a drop does is the model's business.
namespace dndView {

void setup(QAbstractItemView *view);
// Sets the event's drop action from the keyboard; call before the view's own handling.
void chooseDropAction(QDropEvent *event);

} // namespace dndView
