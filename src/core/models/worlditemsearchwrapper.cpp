/*
 * Answers the search panel's questions about one world element by reading the element's row in
 * worldModel through the stored name-cell item.
 */
#include "core/models/worlditemsearchwrapper.h"

#include "core/models/worldmodel.h"

WorldItemSearchWrapper::WorldItemSearchWrapper(const worldModel *model, QStandardItem *item)
    : searchableItem(WorldSearchLabels()), m_model(model), m_item(item)
{
}

QString WorldItemSearchWrapper::searchID() const
{
    return m_model->itemID(m_item);
}

QString WorldItemSearchWrapper::searchTitle(int) const
{
    return m_item->text();
}

QStringList WorldItemSearchWrapper::searchPath(int column) const
{
    // Walks up from the item and prepends each name, so the top-level ancestor comes first.
    // Example: "Food" under "Cultural", in the description column, gives World, Cultural, Food,
    // Description.
    QStringList names;
    for (const QStandardItem *p = m_item; p; p = p->parent())
        names.prepend(p->text());
    names.prepend(translate(QStringLiteral("World")));
    names.append(searchColumnLabel(column));
    return names;
}

QVariant WorldItemSearchWrapper::searchData(int column) const
{
    const QStandardItem *parent = m_item->parent() ? m_item->parent()
                                                   : m_model->invisibleRootItem();
    // A row that has no cell in that column is searched as empty text.
    const QStandardItem *cell = parent->child(m_item->row(), column);
    return cell ? QVariant(cell->text()) : QVariant(QString());
}
