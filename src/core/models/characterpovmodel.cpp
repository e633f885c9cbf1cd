/*
 * Narrows the character model to the characters whose pov flag is set, and offers the same per-row
 * accessors as the source in proxy row numbers. Each accessor maps the proxy row to a source row
 * first, then asks characterModel. The constructor refilters on every dataChanged of the source,
 * so toggling a pov cell adds or removes a row at once. Without a source, the accessors return
 * empty values and false.
 */
#include "core/models/characterpovmodel.h"

#include "core/models/character.h"
#include "core/models/charactermodel.h"

characterPOVModel::characterPOVModel(characterModel *source, QObject *parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    setSourceModel(source);
    // The pov flag is an ordinary cell: any change may move a character in or out.
    connect(source, &QAbstractItemModel::dataChanged, this, [this] { invalidateFilter(); });
}

bool characterPOVModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Child rows (a character's infos) are always accepted, so only top-level rows are filtered by
    // pov.
    if (sourceParent.isValid())
        return true;
    return m_source && m_source->pov(sourceRow);
}

int characterPOVModel::sourceRow(int row) const
{
    // A row outside the proxy maps to an invalid index whose row is -1, and that -1 is what the
    // source accessors receive.
    return mapToSource(index(row, 0)).row();
}

Character *characterPOVModel::character(int row) const
{
    return m_source ? m_source->character(sourceRow(row)) : nullptr;
}

QString characterPOVModel::name(int row) const
{
    return m_source ? m_source->name(sourceRow(row)) : QString();
}

QIcon characterPOVModel::icon(int row) const
{
    return m_source ? m_source->icon(sourceRow(row)) : QIcon();
}

QString characterPOVModel::ID(int row) const
{
    return m_source ? m_source->ID(sourceRow(row)) : QString();
}

QString characterPOVModel::importance(int row) const
{
    return m_source ? m_source->importance(sourceRow(row)) : QString();
}

bool characterPOVModel::pov(int row) const
{
    return m_source && m_source->pov(sourceRow(row));
}
