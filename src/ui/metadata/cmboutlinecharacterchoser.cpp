/*
 * Fills the point of view combo box from the character model, grouped by importance, and maps
 * outline values (character IDs) to entries and back. setModels reconnects to the character model
 * so any insert, removal, data change or reset rebuilds the entries; the base class is given the
 * POV column. Entry 0 is always "None", which also stands for an empty or unknown ID.
 */
#include "ui/metadata/cmboutlinecharacterchoser.h"

#include "core/models/enums.h"

#include <QAbstractItemModel>
#include <QIcon>

namespace Outline = Enums::Outline;

cmbOutlineCharacterChoser::cmbOutlineCharacterChoser(QWidget *parent)
    : cmbOutlineChoser(Outline::POV, parent)
{
}

void cmbOutlineCharacterChoser::setModels(QAbstractItemModel *characters, QAbstractItemModel *outline)
{
    // Connections to the previous character model are dropped so it no longer triggers rebuilds.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_characters = characters;
    if (characters) {
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            m_connections << connect(characters, signal, this, &cmbOutlineCharacterChoser::rebuild);
        m_connections << connect(characters, &QAbstractItemModel::dataChanged, this,
                                 &cmbOutlineCharacterChoser::rebuild);
        m_connections << connect(characters, &QAbstractItemModel::modelReset, this,
                                 &cmbOutlineCharacterChoser::rebuild);
    }
    setOutlineModel(outline);
    rebuild();
}

void cmbOutlineCharacterChoser::fillEntries()
{
    addItem(QIcon::fromTheme(u"dialog-no"_qs), tr("None"));
    if (!m_characters)
        return;
    const QStringList headers = {tr("Main"), tr("Secondary"), tr("Minor")};
    // Importance 2, 1 and 0 give the "Main", "Secondary" and "Minor" headings in that order;
    // characters with any other importance are not listed.
    for (int importance = 2; importance >= 0; --importance) {
        addItem(headers.at(2 - importance));
        makeHeader(count() - 1);
        for (int row = 0; row < m_characters->rowCount(); ++row) {
            // The importance is read as text and converted, so a value that is not a number counts
            // as 0, Minor.
            if (m_characters->index(row, Enums::Character::importance).data().toString().toInt() != importance)
                continue;
            const QModelIndex name = m_characters->index(row, Enums::Character::name);
            const QString text = name.data().toString();
            // The ID is stored as item data, which entryFor searches and valueFor returns.
            addItem(name.data(Qt::DecorationRole).value<QIcon>(), text,
                    m_characters->index(row, Enums::Character::ID).data().toString());
            setItemData(count() - 1, text, Qt::ToolTipRole);
        }
    }
}

// An empty or unknown ID maps to entry 0, "None".
int cmbOutlineCharacterChoser::entryFor(const QString &value) const
{
    if (value.isEmpty())
        return 0;
    const int entry = findData(value);
    return entry < 0 ? 0 : entry;
}

// Example: with "Various" shown, entry 0 reads the item at position 1.
QString cmbOutlineCharacterChoser::valueFor(int entry) const
{
    // Entries are counted without "Various", so item data is read at the shown position.
    return itemData(showsVarious() ? entry + 1 : entry).toString();
}
