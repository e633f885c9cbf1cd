/*
 * Declares a proxy over characterModel that keeps only point-of-view characters and exposes typed
 * accessors addressed by proxy row.
 */
#pragma once

#include <QIcon>
#include <QSortFilterProxyModel>

class Character;
class characterModel;

// The characters that may be a point of view.
class characterPOVModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit characterPOVModel(characterModel *source, QObject *parent = nullptr);

    Character *character(int row) const;
    QString name(int row) const;
    QIcon icon(int row) const;
    QString ID(int row) const;
    QString importance(int row) const;
    bool pov(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int sourceRow(int row) const;
    // Held alongside sourceModel() so the typed characterModel accessors can be reached directly.
    characterModel *m_source = nullptr;
};
