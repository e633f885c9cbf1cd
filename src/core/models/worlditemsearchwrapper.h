/*
 * Adapts one world element to searchableItem. It keeps raw pointers to the model and to the row's
 * name cell, so it works only while both of them exist.
 */
#pragma once

#include "core/models/searchableitem.h"

class QStandardItem;
class worldModel;

// One world element seen by the search.
class WorldItemSearchWrapper : public searchableItem
{
public:
    WorldItemSearchWrapper(const worldModel *model, QStandardItem *item);

    Enums::Model::Type searchModel() const override { return Enums::Model::World; }
    QString searchID() const override;
    QString searchTitle(int column) const override;
    QStringList searchPath(int column) const override;
    QVariant searchData(int column) const override;

private:
    const worldModel *m_model = nullptr;
    QStandardItem *m_item = nullptr; // the name cell
};
