/*
 * Shows the characters of a characterModel in an importanceTree, one item per character, each
 * holding its character ID under IdRole, and keeps the items in step with the model through the
 * signals wired in setCharactersModel. Name edits refresh texts and icons in place, while
 * importance edits and top-level row changes call updateItems. currentCharacter and
 * currentCharacters look each ID up in the model again and return nothing without a model.
 */
#include "ui/views/charactertreeview.h"

#include "core/models/character.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "ui/common/changedcells.h"

characterTreeView::characterTreeView(QWidget *parent) : importanceTree(parent)
{
    setIconSize(QSize(24, 24));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
}

void characterTreeView::setCharactersModel(characterModel *model)
{
    // Connections to an earlier model are dropped first, so its signals stop reaching this view
    // once another model, or none, is set.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        m_connections << connect(model, &QAbstractItemModel::dataChanged, this,
                                 &characterTreeView::dataChanged);
        // Rows inserted or removed under a character (a valid parent) leave the top-level list as
        // it is, so only top-level changes call updateItems.
        const auto rebuildOnTopLevel = [this](const QModelIndex &parent) {
            if (!parent.isValid())
                updateItems();
        };
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, rebuildOnTopLevel);
        m_connections << connect(model, &QAbstractItemModel::rowsRemoved, this, rebuildOnTopLevel);
        m_connections << connect(model, &QAbstractItemModel::modelReset, this,
                                 &characterTreeView::updateItems);
    }
    updateItems();
}

void characterTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (topLeft.parent().isValid())
        return; // an info row
    // A range reaching the name column only refreshes names and icons, even if it also reaches
    // importance; a range reaching importance alone calls updateItems.
    const auto covers = [&](int column) { return changeReachesColumn(topLeft, bottomRight, column); };
    if (covers(Enums::Character::name))
        updateNames();
    else if (covers(Enums::Character::importance))
        updateItems();
}

void characterTreeView::updateNames()
{
    QTreeWidgetItemIterator it(this);
    for (; *it; ++it) {
        if (isHeader(*it))
            continue;
        // Items whose ID the model no longer resolves keep their old text and icon.
        if (const Character *c = m_model->getCharacterByID((*it)->data(0, IdRole).toString())) {
            (*it)->setText(0, c->name());
            (*it)->setIcon(0, c->icon());
        }
    }
}

void characterTreeView::addEntries(QTreeWidgetItem *header, int importance)
{
    if (!m_model)
        return;
    const QList<QList<Character *>> groups = m_model->getCharactersByImportance();
    // Importance 2 reads group 0 and importance 0 reads group 2; an importance outside 0..2 finds
    // no group, so value() gives an empty list and the header stays empty.
    for (const Character *c : groups.value(2 - importance)) {
        if (!passesFilter(c->name()))
            continue;
        auto *item = new QTreeWidgetItem(header, {c->name()});
        item->setData(0, IdRole, c->ID());
        item->setIcon(0, c->icon());
    }
}

Character *characterTreeView::addCharacter()
{
    if (!m_model)
        return nullptr;
    // Nothing current gives importance 0; a header gives the importance it stores, a character row
    // its character's.
    int importance = 0;
    if (const QTreeWidgetItem *item = currentItem()) {
        if (isHeader(item))
            importance = item->data(0, ImportanceRole).toInt();
        else if (const Character *c = currentCharacter())
            importance = c->importance().toInt();
    }
    return m_model->addCharacter(importance);
}

QStringList characterTreeView::removeSelectedCharacters()
{
    // The IDs are read before the model check, but without a model the result is empty rather than
    // the selection.
    const QStringList ids = currentCharacterIDs();
    if (!m_model)
        return {};
    for (const QString &id : ids)
        m_model->removeCharacter(id);
    return ids;
}

QString characterTreeView::currentCharacterID() const
{
    const QTreeWidgetItem *item = currentItem();
    return item && !isHeader(item) ? item->data(0, IdRole).toString() : QString();
}

Character *characterTreeView::currentCharacter() const
{
    const QString id = currentCharacterID();
    return m_model && !id.isEmpty() ? m_model->getCharacterByID(id) : nullptr;
}

QList<Character *> characterTreeView::currentCharacters() const
{
    QList<Character *> list;
    if (!m_model)
        return list;
    // IDs the model no longer resolves are skipped, so the list can be shorter than the selection.
    for (const QString &id : currentCharacterIDs())
        if (Character *c = m_model->getCharacterByID(id))
            list.append(c);
    return list;
}
