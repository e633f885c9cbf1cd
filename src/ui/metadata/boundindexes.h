#pragma once

#include <functional>

#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariant>

class QAbstractItemModel;
class QObject;

// What a bound editor is tied to: a model, a column and one item (single mode) or a list of
// items (multiple mode), each moved to the editor's column. Shared by the metadata editors so
// "Various", partial states and writing into several items work the same way everywhere.
class BoundIndexes
{
public:
    // Listens to the model's dataChanged and calls changed for a change of a bound row (row
    // numbers only, whatever the parent) unless the editor is writing itself.
    void setModel(QAbstractItemModel *model, QObject *context, std::function<void()> changed);
    QAbstractItemModel *model() const { return m_model; }
    void setColumn(int column) { m_column = column; }
    int column() const { return m_column; }

    void setSingle(const QModelIndex &index);
    void setMultiple(const QList<QModelIndex> &indexes);
    void clear();
    bool isMultiple() const { return m_multiple; }
    // The bound cells that still exist.
    QList<QModelIndex> indexes() const;
    bool isEmpty() const { return indexes().isEmpty(); }

    // Each cell's value under role; allSame tells whether they agree (true for one or none).
    QList<QVariant> values(int role = Qt::DisplayRole) const;
    bool allSame(int role = Qt::DisplayRole) const;

    // Writes value into every bound cell whose value (under compareRole) differs.
    void write(const QVariant &value, int role = Qt::EditRole, int compareRole = Qt::EditRole);
    bool isWriting() const { return m_writing; }

private:
    QPointer<QAbstractItemModel> m_model;
    QMetaObject::Connection m_connection;
    QList<QPersistentModelIndex> m_items;
    int m_column = 0;
    bool m_multiple = false;
    bool m_writing = false;
};
