#pragma once

#include "ui/views/importancetree.h"
#include "core/models/charactermodel.h"

#include <QPointer>

class Character;


// The list of the Characters tab: characters grouped by importance, with their colour.
class characterTreeView : public importanceTree
{
    Q_OBJECT
public:
    explicit characterTreeView(QWidget *parent = nullptr);

    void setCharactersModel(characterModel *model);
    characterModel *charactersModel() const { return m_model; }

    // Adds a character with the importance of the current row (a header's, the current
    // character's, or minor with nothing current).
    Character *addCharacter();
    // Removes the selected characters (the caller has asked); their IDs, none when nothing
    // was selected.
    QStringList removeSelectedCharacters();

    QString currentCharacterID() const;
    Character *currentCharacter() const;
    QStringList currentCharacterIDs() const { return selectedIDs(); }
    QList<Character *> currentCharacters() const;

protected:
    void addEntries(QTreeWidgetItem *header, int importance) override;

private:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void updateNames();

    QPointer<characterModel> m_model;
    QList<QMetaObject::Connection> m_connections;
};
