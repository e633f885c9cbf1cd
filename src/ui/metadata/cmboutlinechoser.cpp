/*
 * Binds a combo box to one outline column of one item or several, held in m_bound. Every change of
 * model, items or choice ends in rebuild, which refills the entries through the subclass's
 * fillEntries and selects the entry that entryFor gives for the bound values. When those values
 * map to different entries, rebuild inserts "Various" at row 0 instead. A user's choice writes
 * valueFor of that entry, with the row shifted back by one when "Various" is first, and then
 * rebuilds.
 */
#include "ui/metadata/cmboutlinechoser.h"

#include "ui/style/style.h"

#include <QSignalBlocker>
#include <QStandardItemModel>

cmbOutlineChoser::cmbOutlineChoser(int column, QWidget *parent) : QComboBox(parent)
{
    m_bound.setColumn(column);
    // Only activated is connected, which fires on user choices, so the setCurrentIndex calls
    // inside rebuild never write to the model.
    connect(this, &QComboBox::activated, this, &cmbOutlineChoser::chosen);
}

void cmbOutlineChoser::setOutlineModel(QAbstractItemModel *outline)
{
    // rebuild is the callback handed to m_bound along with the model.
    m_bound.setModel(outline, this, [this] { rebuild(); });
}

void cmbOutlineChoser::setCurrentModelIndex(const QModelIndex &index)
{
    m_bound.setSingle(index);
    rebuild();
}

void cmbOutlineChoser::setCurrentModelIndexes(const QList<QModelIndex> &indexes)
{
    m_bound.setMultiple(indexes);
    rebuild();
}

void cmbOutlineChoser::makeHeader(int entry)
{
    // This only works while the combo keeps its default QStandardItemModel; any other model, or a
    // row past the end, leaves the entry unchanged.
    auto *items = qobject_cast<QStandardItemModel *>(model());
    if (!items || !items->item(entry))
        return;
    QStandardItem *item = items->item(entry);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    item->setForeground(QColor(style::highlightedTextDark()));
    item->setBackground(QColor(style::highlightLight()));
}

void cmbOutlineChoser::rebuild()
{
    // Signals stay blocked while the entries are cleared and refilled, so listeners see no passing
    // index changes.
    const QSignalBlocker blocker(this);
    clear();
    m_various = false;
    fillEntries();
    const QList<QVariant> values = m_bound.values();
    // With no bound items nothing is selected.
    if (values.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    const int first = entryFor(values.first().toString());
    bool same = true;
    for (const QVariant &value : values)
        same = same && entryFor(value.toString()) == first;
    if (!same) {
        // "Various" is inserted after filling, so every subclass entry moves down one row; chosen
        // undoes that shift.
        insertItem(0, tr("Various"));
        QFont italic = font();
        italic.setItalic(true);
        setItemData(0, italic, Qt::FontRole);
        setItemData(0, QColor(Qt::darkGray), Qt::ForegroundRole);
        m_various = true;
        setCurrentIndex(0);
        return;
    }
    setCurrentIndex(first);
}

void cmbOutlineChoser::chosen(int index)
{
    // A negative index means no entry, and "Various" writes nothing.
    if (index < 0 || (m_various && index == 0))
        return;
    // For example, with "Various" shown, row 3 is subclass entry 2.
    m_bound.write(valueFor(m_various ? index - 1 : index));
    // Rebuilding after the write drops "Various" once every bound item holds the chosen value.
    rebuild();
}
