/*
 * Applies a list of field changes as one undoable step. Redo writes each field's after text and
 * undo writes its before text, both through write, which looks each field up again by its id and
 * column. A field that no longer holds the text expected there is counted in m_skipped and logged
 * rather than overwritten. The project is held by a guarded pointer, so once it is gone write
 * returns without touching anything.
 */
#include "core/search/replacecommand.h"

#include "core/app/functions.h"
#include "core/models/project.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcReplaceCommand, "pellucidan.search.replacecommand")

ProjectReplaceCommand::ProjectReplaceCommand(Project *project, QList<Change> changes, int replacements,
                                             const QString &description)
    : m_project(project), m_changes(std::move(changes)), m_replacements(replacements)
{
    // The field texts found are not needed any more; before and after carry the values.
    for (Change &change : m_changes)
        change.field.text = QString();
    setText(description.isEmpty() ? QCoreApplication::translate("ProjectReplaceCommand", "Replace")
                                  : description);
}

void ProjectReplaceCommand::redo()
{
    write(true);
}

void ProjectReplaceCommand::undo()
{
    // Backwards, so that two changes of one field (never made today) would still unwind.
    write(false);
}

void ProjectReplaceCommand::write(bool forward)
{
    // Reset first so that skipped() reports only the latest redo or undo.
    m_skipped = 0;
    if (!m_project)
        return;
    const qsizetype count = m_changes.size();
    for (qsizetype n = 0; n < count; ++n) {
        const Change &change = m_changes.at(forward ? n : count - 1 - n);
        const QString &from = forward ? change.before : change.after;
        const QString &to = forward ? change.after : change.before;
        const QModelIndex index = projectReplace::fieldIndex(*m_project, change.field);
        // QModelIndex only hands out a const model, so the cast is needed to call setData on it.
        QAbstractItemModel *model = const_cast<QAbstractItemModel *>(index.model());
        // An invalid index has no model, so a field that can no longer be found counts as skipped
        // as well.
        if (!model || toString(index.data(Qt::EditRole)) != from) {
            ++m_skipped;
            qCWarning(lcReplaceCommand).noquote()
                << QStringLiteral("Left a field of item %1 (column %2) alone: it changed since the replacement")
                       .arg(change.field.id)
                       .arg(change.field.column);
            continue;
        }
        model->setData(index, to, Qt::EditRole);
    }
}
