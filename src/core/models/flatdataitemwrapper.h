/*
 * Declares the search view of the summaries. searchID is empty because the whole row is one item
 * with no identity of its own.
 */
#pragma once

#include "core/models/searchableitem.h"

class QStandardItemModel;

// The book summaries (row 1 of mdlFlatData) seen by the search.
class flatDataItemWrapper : public searchableItem
{
public:
    explicit flatDataItemWrapper(const QStandardItemModel *model);

    Enums::Model::Type searchModel() const override { return Enums::Model::FlatData; }
    QString searchID() const override { return QString(); }
    QString searchTitle(int column) const override;
    QStringList searchPath(int column) const override;
    QVariant searchData(int column) const override;

private:
    const QStandardItemModel *m_model = nullptr;
};
