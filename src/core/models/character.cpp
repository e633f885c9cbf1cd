/*
 * Implements a story character whose fields are kept as text in a fixed array indexed by column,
 * beside a colour, its icon and a list of free-form infos. Writes go through
 * characterModel::setData once the character is in the model's list, so views are notified, and
 * straight into the array otherwise; colour and pov changes are signalled through
 * emitCharacterChanged.
 */
#include "core/models/character.h"

#include "core/app/functions.h"
#include "core/models/charactermodel.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace CC = Enums::Character;

Character::Character(characterModel *model, const QString &name)
    : searchableItem(CharacterSearchLabels()), m_model(model)
{
    m_data[CC::name] =
        name.isEmpty() ? QCoreApplication::translate("characterModel", "Unknown") : name;
    // The ID is computed before the model lists this character, excluding the character itself;
    // without a model it is "0".
    assignUniqueID();
    // setColor's emitCharacterChanged finds no row for this character yet, so construction sends
    // no signal.
    assignRandomColor();
    m_data[CC::importance] = QStringLiteral("0");
    m_data[CC::pov] = QStringLiteral("True");
}

Character::~Character() = default;

QString Character::name() const
{
    return m_data[CC::name];
}

void Character::setName(const QString &name)
{
    setData(CC::name, name);
}

QString Character::importance() const
{
    return m_data[CC::importance];
}

QString Character::ID() const
{
    return m_data[CC::ID];
}

QModelIndex Character::index(int column) const
{
    return m_model ? m_model->indexFromItem(this, column) : QModelIndex();
}

QColor Character::color() const
{
    return m_color;
}

void Character::setColor(const QColor &color)
{
    m_color = color;
    // The icon is rebuilt from the colour on every change.
    m_icon = iconFromColor(color);
    if (m_model)
        m_model->emitCharacterChanged(this, 0);
}

bool Character::pov() const
{
    // Stored as text; anything other than exactly "True" reads as false.
    return m_data[CC::pov] == QLatin1String("True");
}

void Character::setPOVEnabled(bool enabled)
{
    if (enabled == pov())
        return;
    m_data[CC::pov] = enabled ? QStringLiteral("True") : QStringLiteral("False");
    if (m_model) {
        // Both column 0 and the pov column are signalled.
        m_model->emitCharacterChanged(this, 0);
        m_model->emitCharacterChanged(this, CC::pov);
    }
}

QList<QPair<QString, QString>> Character::listInfos() const
{
    QList<QPair<QString, QString>> list;
    for (const CharacterInfo &info : m_infos)
        list.append({info.description, info.value});
    return list;
}

QVariant Character::data(int column) const
{
    if (column == CC::infos) {
        QVariantList list;
        for (const CharacterInfo &info : m_infos)
            list.append(QVariant(QStringList{info.description, info.value}));
        return list;
    }
    // Out-of-range columns give an empty string rather than an invalid variant.
    if (column < 0 || column >= CC::count)
        return QString();
    return m_data[size_t(column)];
}

void Character::setData(int column, const QVariant &value)
{
    // Routed through the model only when this character is in its list; the model then skips
    // unchanged values and refuses the infos column.
    if (m_model && m_model->rowOf(this) >= 0)
        m_model->setData(index(column), value, Qt::EditRole);
    else
        storeValue(column, value.toString());
}

void Character::storeValue(int column, const QString &value)
{
    // The infos column has no slot in the text array; writes to it and to out-of-range columns are
    // dropped.
    if (column >= 0 && column < CC::count && column != CC::infos)
        m_data[size_t(column)] = value;
}

void Character::assignUniqueID()
{
    m_data[CC::ID] = m_model ? m_model->uniqueID(this) : QStringLiteral("0");
}

void Character::assignRandomColor()
{
    setColor(randomColor(QColor(Qt::white)));
}

QString Character::searchTitle(int) const
{
    return name();
}

QStringList Character::searchPath(int column) const
{
    return {translate(QStringLiteral("Characters")), name(), searchColumnLabel(column)};
}

QVariant Character::searchData(int column) const
{
    return data(column);
}

QList<searchResultModel> Character::searchOccurrences(const QRegularExpression &regex,
                                                      int column) const
{
    if (column != CC::infos)
        return searchableItem::searchOccurrences(regex, column);
    QList<searchResultModel> results;
    // Each hit names the info's row, so the panel can select it.
    for (qsizetype row = 0; row < m_infos.size(); ++row) {
        // Both the description and the value of each info are searched, and every hit carries that
        // info's row.
        for (const QString &text : {m_infos[row].description, m_infos[row].value}) {
            for (const SearchMatch &match : search(regex, text))
                results.append(wrapSearchOccurrence(column, row, 0, match));
        }
    }
    return results;
}
