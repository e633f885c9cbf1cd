#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QUndoStack;
class outlineModel;

// Runs an edit of the outline and keeps it as one step of the project's undo history. Without
// a project (a model on its own) the edit simply runs. An edit made while another is being
// recorded belongs to that one (a drag is recorded whole, its drop included).
namespace outlineUndo {

QUndoStack *stackOf(const outlineModel *model);
bool recording();

// An edit of the outline's shape; ids names the items it may take away or change (the items
// it adds are found afterwards).
void shape(outlineModel *model, const QString &text, const QStringList &ids,
           const std::function<void()> &edit);
// An edit of some columns of some items.
void values(outlineModel *model, const QString &text, const QStringList &ids,
            const QList<int> &columns, const std::function<void()> &edit);
// A reordering of the children of some folders.
void order(outlineModel *model, const QString &text, const QStringList &parentIDs,
           const std::function<void()> &edit);

} // namespace outlineUndo
