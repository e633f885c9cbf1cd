#pragma once

#include "core/models/enums.h"
#include "core/models/searchableitem.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QVariant>
#include <array>

class Character;
class characterModel;

// A free-form detail of a character (a description and its value).
class CharacterInfo
{
public:
    CharacterInfo(Character *character, const QString &infoDescription = QString(),
                  const QString &infoValue = QString())
        : m_character(character), description(infoDescription), value(infoValue) {}

    Character *character() const { return m_character; }

private:
    Character *m_character = nullptr;

public:
    QString description;
    QString value;
};

// One character of the story.
class Character : public searchableItem
{
public:
    // Name (default the translated "Unknown"), a unique ID, a random pastel colour,
    // importance "0" and pov "True". The model is not told; characterModel::addCharacter does.
    explicit Character(characterModel *model, const QString &name = QString());
    ~Character() override;

    QString name() const;
    void setName(const QString &name);
    QString importance() const;
    QString ID() const;
    QModelIndex index(int column = 0) const;
    QColor color() const;
    QIcon icon() const { return m_icon; }
    void setColor(const QColor &color);
    bool pov() const;
    void setPOVEnabled(bool enabled);
    QList<QPair<QString, QString>> listInfos() const;
    QList<CharacterInfo> &infos() { return m_infos; }
    const QList<CharacterInfo> &infos() const { return m_infos; }

    // The stored value, the empty text for a field never set; the infos column gives the list
    // of (description, value) pairs.
    QVariant data(int column) const;
    // Stores a value (through the model when attached, so views hear of it).
    void setData(int column, const QVariant &value);
    void storeValue(int column, const QString &value);

    void assignUniqueID();
    void assignRandomColor();

    QString lastPath() const { return m_lastPath; }
    void setLastPath(const QString &path) { m_lastPath = path; }
    characterModel *model() const { return m_model; }

    // searchableItem
    Enums::Model::Type searchModel() const override { return Enums::Model::Character; }
    QString searchID() const override { return ID(); }
    QString searchTitle(int column) const override;
    QStringList searchPath(int column) const override;
    QVariant searchData(int column) const override;
    QList<searchResultModel> searchOccurrences(const QRegularExpression &regex,
                                               int column) const override;

private:
    characterModel *m_model = nullptr;
    std::array<QString, Enums::Character::count> m_data;
    QIcon m_icon;
    QColor m_color;
    QList<CharacterInfo> m_infos;
    QString m_lastPath;
};
