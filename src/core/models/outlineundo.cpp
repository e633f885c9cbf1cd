/*
 * Wrappers that run an outline edit and, when the model belongs to a Project with an undo stack,
 * record it as a snapshot, values or order command; calls made during an edit only run it, so one
 * action yields one command.
 */
#include "core/models/outlineundo.h"

#include "core/models/outlineordercommand.h"
#include "core/models/outlinesnapshotcommand.h"
#include "core/models/outlinevaluescommand.h"
#include "core/models/outlinemodel.h"
#include "core/models/project.h"

#include <QUndoStack>

#include <memory>

namespace outlineUndo {

namespace {

int depth = 0;

template <class Command>
void record(QUndoStack *stack, std::unique_ptr<Command> command, const std::function<void()> &edit)
{
    // depth is raised around edit so wrappers called inside it skip recording; a command whose
    // finish reports no change is dropped with its unique_ptr, and push calls its redo, which
    // skips that first call.
    ++depth;
    edit();
    --depth;
    if (command->finish())
        stack->push(command.release());
}

} // namespace

QUndoStack *stackOf(const outlineModel *model)
{
    // QObject::parent is named because outlineModel::parent takes an index and hides it.
    const auto *project = model ? qobject_cast<const Project *>(model->QObject::parent()) : nullptr;
    return project ? project->undoStack() : nullptr;
}

bool recording()
{
    return depth > 0;
}

void shape(outlineModel *model, const QString &text, const QStringList &ids,
           const std::function<void()> &edit)
{
    QUndoStack *stack = stackOf(model);
    if (!stack || recording()) {
        edit();
        return;
    }
    record(stack, std::make_unique<outlineSnapshotCommand>(model, ids, text), edit);
}

void values(outlineModel *model, const QString &text, const QStringList &ids,
            const QList<int> &columns, const std::function<void()> &edit)
{
    QUndoStack *stack = stackOf(model);
    if (!stack || recording()) {
        edit();
        return;
    }
    record(stack, std::make_unique<outlineValuesCommand>(model, ids, columns, text), edit);
}

void order(outlineModel *model, const QString &text, const QStringList &parentIDs,
           const std::function<void()> &edit)
{
    QUndoStack *stack = stackOf(model);
    if (!stack || recording()) {
        edit();
        return;
    }
    record(stack, std::make_unique<outlineOrderCommand>(model, parentIDs, text), edit);
}

} // namespace outlineUndo
