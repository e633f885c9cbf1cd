/*
 * Builds a tree of entries under three bold headers, rebuilt as a whole by updateItems: the
 * subclass's addEntries fills each header, importance 2 first. Entries and headers are told apart
 * only by column 0's IdRole, which headers lack. The current entry and the selection are saved as
 * IDs before the rebuild and looked up again after it. setFilter stores the text and rebuilds;
 * passesFilter is the test for addEntries.
 */
#include "ui/views/importancetree.h"

#include "ui/style/style.h"

#include <QMouseEvent>

importanceTree::importanceTree(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setIndentation(10);
    setHeaderHidden(true);
    setColumnCount(1);
}

void importanceTree::setFilter(const QString &text)
{
    m_filter = text;
    updateItems();
}

bool importanceTree::passesFilter(const QString &name) const
{
    // An empty filter passes every name; otherwise a case-insensitive substring test, so "ann"
    // matches "Joanna".
    return m_filter.isEmpty() || name.contains(m_filter, Qt::CaseInsensitive);
}

bool importanceTree::isHeader(const QTreeWidgetItem *item)
{
    return item && !item->data(0, IdRole).isValid();
}

QTreeWidgetItem *importanceTree::getItemByID(const QString &id) const
{
    // The iterator needs a non-const tree; each call walks every item, headers included, until the
    // first match.
    QTreeWidgetItemIterator it(const_cast<importanceTree *>(this));
    for (; *it; ++it)
        if (!isHeader(*it) && (*it)->data(0, IdRole).toString() == id)
            return *it;
    return nullptr;
}

QStringList importanceTree::selectedIDs() const
{
    QStringList ids;
    for (const QTreeWidgetItem *item : selectedItems())
        if (!isHeader(item))
            ids.append(item->data(0, IdRole).toString());
    return ids;
}

void importanceTree::updateItems()
{
    QTreeWidgetItem *current = currentItem();
    const QString currentID = current && !isHeader(current) ? current->data(0, IdRole).toString()
                                                            : QString();
    const QStringList before = selectedIDs();
    // A rebuild is not a choice of the user: the selection is put back and announced only
    // when it really changed.
    const bool blocked = blockSignals(true);
    clear();
    const QColor background(style::highlightLight());
    const QColor foreground(style::highlightedTextDark());
    const QStringList titles{tr("Main"), tr("Secondary"), tr("Minor")};
    for (int i = 0; i < 3; ++i) {
        auto *header = new QTreeWidgetItem(this, {titles[i]});
        QFont font = header->font(0);
        font.setBold(true);
        header->setFont(0, font);
        header->setTextAlignment(0, Qt::AlignCenter);
        header->setBackground(0, background);
        header->setForeground(0, foreground);
        // Header i carries importance 2 - i: Main 2, Secondary 1, Minor 0.
        header->setData(0, ImportanceRole, 2 - i);
        addEntries(header, 2 - i);
        header->setHidden(header->childCount() == 0); // no pile of empty headers
    }
    expandAll();
    // clear() dropped the selection; it is restored only when the old current entry still exists,
    // otherwise it stays empty.
    if (QTreeWidgetItem *item = currentID.isEmpty() ? nullptr : getItemByID(currentID)) {
        setCurrentItem(item);
        for (const QString &id : before)
            if (QTreeWidgetItem *other = getItemByID(id))
                other->setSelected(true);
    }
    // Signals come back before the comparisons, so a real change is announced once;
    // currentItemChanged gets no previous item.
    blockSignals(blocked);
    QTreeWidgetItem *now = currentItem();
    const QString nowID = now && !isHeader(now) ? now->data(0, IdRole).toString() : QString();
    if (nowID != currentID)
        Q_EMIT currentItemChanged(now, nullptr);
    if (selectedIDs() != before)
        Q_EMIT itemSelectionChanged();
}

void importanceTree::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A header is not folded by a double click.
    if (isHeader(itemAt(event->position().toPoint())))
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
}
