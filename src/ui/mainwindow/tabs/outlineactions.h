#pragma once

class QAbstractItemView;
class QString;
class outlineModel;

// The add and remove buttons under the outline stand-in views.
namespace outlineactions {

// Appends an item titled "New" (a folder, or a text of the project's default type) under the
// view's current item, or at the top without one.
void addItem(QAbstractItemView *view, outlineModel *model, bool folder);
// Removes the selected items after asking, unless the project says not to ask.
void removeSelected(QAbstractItemView *view, outlineModel *model);
// The ID of the view's current item when it is selected, empty otherwise.
QString currentID(const QAbstractItemView *view);
// Makes the item of that ID current (empty clears the selection); false when it is gone.
bool selectID(QAbstractItemView *view, outlineModel *model, const QString &id);

} // namespace outlineactions
