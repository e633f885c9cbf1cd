#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <QVariant>

class outlineModel;

// A change of some values of some items (rename, POV, status, label, custom icon…): the
// items keep their place and identity, only the cells are written back.
class outlineValuesCommand : public QUndoCommand
{
public:
    // Records the given columns of the items with these IDs before the edit.
    outlineValuesCommand(outlineModel *model, const QStringList &ids, const QList<int> &columns,
                         const QString &text);

    // After the edit; false when no value changed.
    bool finish();

    void redo() override; // the first one, from QUndoStack::push, does nothing
    void undo() override;

private:
    using Values = QHash<QString, QHash<int, QVariant>>; // ID -> column -> value

    Values read() const;
    void write(const Values &values) const;

    QPointer<outlineModel> m_model;
    QStringList m_ids;
    QList<int> m_columns;
    Values m_before;
    Values m_after;
    bool m_done = true;
};
