#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUndoCommand>

class outlineModel;

// Moving items up or down among their siblings: the order of each folder's children before
// and after. The items are moved, never copied, so views keep their selection and editors.
class outlineOrderCommand : public QUndoCommand
{
public:
    // Records the order of the children of the folders with these IDs before the edit.
    outlineOrderCommand(outlineModel *model, const QStringList &parentIDs, const QString &text);

    // After the edit; false when no order changed.
    bool finish();

    void redo() override; // the first one, from QUndoStack::push, does nothing
    void undo() override;

private:
    using Orders = QHash<QString, QStringList>; // folder ID -> children's IDs

    Orders read() const;
    void apply(const Orders &orders) const;

    QPointer<outlineModel> m_model;
    QStringList m_parentIDs;
    Orders m_before;
    Orders m_after;
    bool m_done = true;
};
