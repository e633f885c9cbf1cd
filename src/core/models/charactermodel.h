#pragma once

#include "core/models/searchablemodel.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <memory>
#include <vector>

class Character;

// The characters (top level) and, under each, its infos (description, value).
class characterModel : public QAbstractItemModel, public searchableModel
{
    Q_OBJECT

public:
    explicit characterModel(QObject *parent = nullptr);
    ~characterModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QModelIndex indexFromItem(const Character *character, int column = 0) const;
    int rowOf(const Character *character) const;

    Character *character(int row) const;
    QString name(int row) const;
    QIcon icon(int row) const;
    QString ID(int row) const;
    QString importance(int row) const;
    bool pov(int row) const;
    int count() const { return int(m_characters.size()); }

    Character *getCharacterByID(const QString &id) const;
    // Main (2), secondary (1), minor (0), each in model order.
    QList<QList<Character *>> getCharactersByImportance() const;

    Character *addCharacter(int importance = 0, const QString &name = QString());
    void removeCharacter(const QString &id);
    void addCharacterInfo(const QString &id, const QString &description = QString(),
                          const QString &value = QString());
    // Removes the given info rows (the rows selected in the info table), each once.
    void removeCharacterInfo(const QString &id, const QList<int> &rows);

    // One more than the highest ID the project ever gave a character (0 for the first), as
    // text: an ID is never given twice, also across saves.
    QString uniqueID(const Character *except = nullptr) const;
    static QString highestIDKey() { return QStringLiteral("highestCharacterID"); }

    QList<std::shared_ptr<const searchableItem>> searchableItems() const override;

    // Internal: a character's cell changed.
    void emitCharacterChanged(const Character *character, int column);

Q_SIGNALS:
    // The infos of a character changed; the info table refreshes.
    void characterInfosChanged(const QString &id);

private:
    std::vector<std::unique_ptr<Character>> m_characters;
};
