/*
 * Offers the rows of a QStandardItemModel as choices and stores the chosen row number, as text, in
 * the bound outline column. The status choser and the label choser are this class with a fixed
 * column; only the label choser shows each row's icon.
 */
#include "ui/metadata/cmboutlinelistchoser.h"

#include "core/models/enums.h"

#include <QStandardItemModel>

cmbOutlineListChoser::cmbOutlineListChoser(int column, bool icons, QWidget *parent)
    : cmbOutlineChoser(column, parent), m_icons(icons)
{
}

void cmbOutlineListChoser::setModels(QStandardItemModel *list, QAbstractItemModel *outline)
{
    // The old list's connection is dropped first, so edits to a list no longer in use do not
    // rebuild.
    disconnect(m_listChanged);
    m_list = list;
    if (list)
        m_listChanged = connect(list, &QAbstractItemModel::dataChanged, this, &cmbOutlineListChoser::rebuild);
    setOutlineModel(outline);
    rebuild();
}

void cmbOutlineListChoser::fillEntries()
{
    // m_list is checked on every pass, so a deleted or null list gives no entries.
    for (int row = 0; m_list && row < m_list->rowCount(); ++row) {
        const QStandardItem *item = m_list->item(row);
        addItem(m_icons ? item->icon() : QIcon(), item->text());
    }
}

int cmbOutlineListChoser::entryFor(const QString &value) const
{
    // Empty (and anything unreadable) counts as the first row.
    const int row = value.toInt();
    return row >= 0 && row < count() ? row : 0;
}

QString cmbOutlineListChoser::valueFor(int entry) const
{
    // The entry is the row number itself.
    return QString::number(entry);
}

cmbOutlineStatusChoser::cmbOutlineStatusChoser(QWidget *parent)
    : cmbOutlineListChoser(Enums::Outline::status, false, parent)
{
}

cmbOutlineLabelChoser::cmbOutlineLabelChoser(QWidget *parent)
    : cmbOutlineListChoser(Enums::Outline::label, true, parent)
{
}
