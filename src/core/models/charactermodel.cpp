/*
 * Exposes the characters as a two-level Qt item model: top-level rows are characters with one
 * column per field, and a character's column-0 index has child rows for its infos, with two
 * columns for description and value. An index's internal pointer is null for a character row and
 * points to the owning Character for an info row, which is how parent, data and setData tell the
 * two apart. The model owns the characters and hands out numeric IDs, keeping the highest ID ever
 * removed in the settings so it is not handed out again.
 */
#include "core/models/charactermodel.h"

#include "core/models/character.h"
#include "core/models/enums.h"
#include "core/settings/settings.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace CC = Enums::Character;

namespace {
// Indexed by column, so its order must follow Enums::Character; headerData reads it for sections 2
// and above.
const char *const characterColumnNames[CC::count] = {
    "name", "ID", "importance", "motivation", "goal", "conflict", "epiphany",
    "summarySentence", "summaryPara", "summaryFull", "notes", "pov", "infos"};
}

characterModel::characterModel(QObject *parent) : QAbstractItemModel(parent) {}

characterModel::~characterModel() = default;

// Character rows carry a null pointer; info rows carry their character.
int characterModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return count();
    // Info rows have no children, and only column 0 of a character row has info children.
    if (parent.internalPointer() || parent.column() != 0)
        return 0;
    const Character *c = character(parent.row());
    return c ? int(c->infos().size()) : 0;
}

int characterModel::columnCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return CC::count;
    // Two columns under a character (description, value), none under an info.
    return parent.internalPointer() ? 0 : 2;
}

QModelIndex characterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid())
        return createIndex(row, column, nullptr);
    // Child indexes carry their character, looked up by the parent's row.
    return createIndex(row, column, character(parent.row()));
}

QModelIndex characterModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        return QModelIndex();
    const auto *c = static_cast<const Character *>(index.internalPointer());
    // Found by a linear scan, so a character no longer in the list gives an invalid parent.
    const int row = rowOf(c);
    return row < 0 ? QModelIndex() : createIndex(row, 0, nullptr);
}

QVariant characterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalPointer()) {
        const auto *c = static_cast<const Character *>(index.internalPointer());
        // A row past the end of the infos yields nothing rather than reading out of range.
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= c->infos().size())
            return {};
        const CharacterInfo &info = c->infos().at(index.row());
        return index.column() == 0 ? info.description : info.value;
    }
    const Character *c = character(index.row());
    if (!c)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        // The infos column shows empty text at the character level; the infos themselves are the
        // child rows.
        if (index.column() == CC::infos)
            return QString();
        return c->data(index.column());
    }
    if (role == Qt::DecorationRole && index.column() == CC::name)
        return c->icon();
    return {};
}

bool characterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.internalPointer()) {
        auto *c = static_cast<Character *>(index.internalPointer());
        if (index.row() >= c->infos().size())
            return false;
        CharacterInfo &info = c->infos()[index.row()];
        if (index.column() == 0)
            info.description = value.toString();
        else
            info.value = value.toString();
        Q_EMIT dataChanged(index, index);
        return true;
    }
    Character *c = character(index.row());
    if (!c || index.column() == CC::infos)
        return false;
    // An unchanged value returns false and sends no dataChanged signal.
    if (c->data(index.column()).toString() == value.toString())
        return false;
    c->storeValue(index.column(), value.toString());
    Q_EMIT dataChanged(index, index);
    return true;
}

Qt::ItemFlags characterModel::flags(const QModelIndex &index) const
{
    // Only info cells are editable in views.
    if (index.isValid() && index.internalPointer())
        return QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
    return QAbstractItemModel::flags(index);
}

QVariant characterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Sections 0 and 1 carry the info table's labels (Name, Value), overriding the names of the
    // first two character columns.
    if (section == 0)
        return QCoreApplication::translate("characterModel", "Name");
    if (section == 1)
        return QCoreApplication::translate("characterModel", "Value");
    if (section >= 0 && section < CC::count)
        return QString::fromLatin1(characterColumnNames[section]);
    return {};
}

int characterModel::rowOf(const Character *character) const
{
    for (size_t i = 0; i < m_characters.size(); ++i) {
        if (m_characters[i].get() == character)
            return int(i);
    }
    return -1;
}

QModelIndex characterModel::indexFromItem(const Character *character, int column) const
{
    const int row = character ? rowOf(character) : -1;
    return row < 0 ? QModelIndex() : index(row, column);
}

Character *characterModel::character(int row) const
{
    if (row < 0 || row >= count())
        return nullptr;
    return m_characters[size_t(row)].get();
}

QString characterModel::name(int row) const
{
    const Character *c = character(row);
    return c ? c->name() : QString();
}

QIcon characterModel::icon(int row) const
{
    const Character *c = character(row);
    return c ? c->icon() : QIcon();
}

QString characterModel::ID(int row) const
{
    const Character *c = character(row);
    return c ? c->ID() : QString();
}

QString characterModel::importance(int row) const
{
    const Character *c = character(row);
    return c ? c->importance() : QString();
}

bool characterModel::pov(int row) const
{
    const Character *c = character(row);
    return c && c->pov();
}

Character *characterModel::getCharacterByID(const QString &id) const
{
    // A null ID finds nothing; an empty but non-null one can still match.
    if (id.isNull())
        return nullptr;
    for (const auto &c : m_characters) {
        if (c->ID() == id)
            return c.get();
    }
    return nullptr;
}

QList<QList<Character *>> characterModel::getCharactersByImportance() const
{
    // Three groups: importance "2", then "1", then everything else, including "0" and any other
    // text.
    QList<QList<Character *>> groups(3);
    for (const auto &c : m_characters) {
        const QString imp = c->importance();
        if (imp == QLatin1String("2"))
            groups[0].append(c.get());
        else if (imp == QLatin1String("1"))
            groups[1].append(c.get());
        else
            groups[2].append(c.get());
    }
    return groups;
}

Character *characterModel::addCharacter(int importance, const QString &name)
{
    auto c = std::make_unique<Character>(
        this, name.isEmpty() ? QCoreApplication::translate("characterModel", "New character") : name);
    // Importance is stored silently before the row is inserted, so views see the complete
    // character when the insertion is announced.
    c->storeValue(CC::importance, QString::number(importance));
    Character *raw = c.get();
    const int row = count();
    beginInsertRows(QModelIndex(), row, row);
    m_characters.push_back(std::move(c));
    endInsertRows();
    return raw;
}

void characterModel::removeCharacter(const QString &id)
{
    const int row = rowOf(getCharacterByID(id));
    if (row < 0)
        return;
    // The project remembers the ID, so that no later character takes it: references and plots
    // that named this one stay broken instead of pointing at a newcomer.
    bool ok = false;
    const int number = id.toInt(&ok);
    // Non-numeric IDs leave the mark alone; removing "7" while the stored value is 5 raises it to
    // 7, so uniqueID then gives at least "8".
    if (ok && number > settings().value(highestIDKey()).toInt(-1))
        settings().setValue(highestIDKey(), number);
    beginRemoveRows(QModelIndex(), row, row);
    // Erasing destroys the character, so its pointers and its searchableItems entry must not be
    // used afterwards.
    m_characters.erase(m_characters.begin() + row);
    endRemoveRows();
}

void characterModel::addCharacterInfo(const QString &id, const QString &description,
                                      const QString &value)
{
    Character *c = getCharacterByID(id);
    if (!c)
        return;
    const int row = int(c->infos().size());
    beginInsertRows(indexFromItem(c), row, row);
    c->infos().append(CharacterInfo(c, description, value));
    endInsertRows();
    Q_EMIT characterInfosChanged(id);
}

void characterModel::removeCharacterInfo(const QString &id, const QList<int> &rows)
{
    Character *c = getCharacterByID(id);
    if (!c)
        return;
    // Duplicates are dropped and rows removed from highest to lowest, so each removal leaves the
    // remaining rows valid: {1, 3, 1} removes 3, then 1.
    QList<int> sorted = QSet<int>(rows.begin(), rows.end()).values();
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    const QModelIndex parent = indexFromItem(c);
    for (int row : sorted) {
        if (row < 0 || row >= c->infos().size())
            continue;
        beginRemoveRows(parent, row, row);
        c->infos().removeAt(row);
        endRemoveRows();
    }
    // Emitted even when no row was in range.
    Q_EMIT characterInfosChanged(id);
}

QString characterModel::uniqueID(const Character *except) const
{
    // Starts from the remembered highest ID (-1 when none is set) and takes the largest numeric ID
    // of the other characters: an empty model with no setting gives "0", and IDs 0 and 2 give "3".
    int highest = settings().value(highestIDKey()).toInt(-1);
    for (const auto &c : m_characters) {
        bool ok = false;
        const int id = c->ID().toInt(&ok);
        // except lets a character compute its own ID without counting itself.
        if (c.get() != except && ok)
            highest = std::max(highest, id);
    }
    return QString::number(highest + 1);
}

QList<std::shared_ptr<const searchableItem>> characterModel::searchableItems() const
{
    QList<std::shared_ptr<const searchableItem>> list;
    for (const auto &c : m_characters)
        list.append(std::shared_ptr<const searchableItem>(std::shared_ptr<void>(), c.get()));
    return list;
}

void characterModel::emitCharacterChanged(const Character *character, int column)
{
    const QModelIndex idx = indexFromItem(character, column);
    // A character not in the list produces no signal.
    if (idx.isValid())
        Q_EMIT dataChanged(idx, idx);
}
