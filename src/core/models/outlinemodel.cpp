/*
 * Presents a tree of outlineItem objects, owned through one root, as a Qt item model whose indexes
 * carry the item pointer. The invalid index stands for the root, and the root never gets an index
 * of its own. A multi-hash from ID to item serves lookups; getItemByID narrows it to placed items
 * and settles duplicate IDs by tree order. Insertions, removals and moves wrap the item operations
 * in Qt's begin/end notifications and then refresh the parent's counts. Loading builds a whole new
 * root before a model reset, and saving reformats the root's XML through libxml.
 */
#include "core/models/outlinemodel.h"

#include "core/app/atomicfile.h"
#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "core/models/outlineitem.h"
#include "core/models/xmlform.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QSize>
#include <QStandardItemModel>

#include <libxml/tree.h>

#include <algorithm>

Q_LOGGING_CATEGORY(lcOutlineModel, "pellucidan.models.outlinemodel")

namespace Outline = Enums::Outline;

// The root has ID "0" and title "Root". It is only ever reached through the invalid index (see
// itemFromIndex and indexFromItem).
outlineModel::outlineModel(QObject *parent)
    : QAbstractItemModel(parent),
      m_rootItem(std::make_unique<outlineItem>(nullptr, QStringLiteral("Root"),
                                               QStringLiteral("folder"), QStringLiteral("0")))
{
    m_rootItem->setModel(this);
}

outlineModel::~outlineModel()
{
    // The items unregister themselves while the hash still exists.
    m_rootItem.reset();
}

void outlineModel::setLookupModels(characterModel *characters, QStandardItemModel *labels,
                                   QStandardItemModel *status)
{
    m_characters = characters;
    m_labels = labels;
    m_status = status;
}

characterModel *outlineModel::characterLookup() const
{
    return m_characters.data();
}

QStandardItemModel *outlineModel::labelLookup() const
{
    return m_labels.data();
}

QStandardItemModel *outlineModel::statusLookup() const
{
    return m_status.data();
}

QString outlineModel::requestNewID()
{
    // Each call hands out the counter's value and moves it on: with the counter at 7 this returns
    // "7", and the next call returns "8".
    return QString::number(m_nextAvailableID++);
}

// Only ever raises the counter. Seeing "12" while the counter is 5 sets it to 13, while "12" with
// the counter at 20 leaves it alone. The bound below int's maximum keeps int(n) + 1 from
// overflowing.
void outlineModel::updateAvailableIDs(const QString &id)
{
    bool ok = false;
    const qint64 n = id.trimmed().toLongLong(&ok);
    // IDs that are not decimal numbers (or absurdly large ones) do not move the counter.
    if (ok && n >= m_nextAvailableID && n < std::numeric_limits<int>::max())
        m_nextAvailableID = int(n) + 1;
}

QString outlineModel::ID(const QModelIndex &index) const
{
    // An invalid index gives an empty ID rather than the root's "0", which itemFromIndex() would
    // otherwise return.
    if (!index.isValid())
        return QString();
    return itemFromIndex(index)->ID();
}

void outlineModel::registerItem(abstractItem *item)
{
    // The hash can hold several items under one ID. Removal names the item as well as the ID, so
    // another item with the same ID stays registered.
    m_itemsByID.insert(item->ID(), item);
}

void outlineModel::unregisterItem(abstractItem *item)
{
    m_itemsByID.remove(item->ID(), item);
}

void outlineModel::itemIDChanged(abstractItem *item, const QString &oldID)
{
    // Items belonging to another model are not in this hash.
    if (item->model() != this)
        return;
    m_itemsByID.remove(oldID, item);
    m_itemsByID.insert(item->ID(), item);
}

// An item counts as inside itself, so ignoring a subtree also ignores its top.
static bool isInside(const abstractItem *item, const abstractItem *ancestor)
{
    for (const abstractItem *p = item; p; p = p->parent()) {
        if (p == ancestor)
            return true;
    }
    return false;
}

outlineItem *outlineModel::getItemByID(const QString &id, const abstractItem *ignore) const
{
    QList<abstractItem *> candidates = m_itemsByID.values(id);
    // An item made for this model but not (yet) placed in its tree is not found.
    candidates.removeIf([this](const abstractItem *c) {
        // The root has no parent but still counts; any other item without a parent is not in the
        // tree.
        return c != m_rootItem.get() && !c->parent();
    });
    if (ignore) {
        candidates.removeIf([ignore](const abstractItem *c) { return isInside(c, ignore); });
    }
    if (candidates.isEmpty())
        return nullptr;
    // A single candidate needs no walk.
    if (candidates.size() == 1)
        return static_cast<outlineItem *>(candidates.first());
    // Several items share the ID: the first in a depth-first walk wins.
    std::vector<abstractItem *> stack{m_rootItem.get()};
    while (!stack.empty()) {
        abstractItem *item = stack.back();
        stack.pop_back();
        // The ignored item is skipped along with its whole subtree, because its children are never
        // pushed. Rows are walked in order, so an earlier row wins: with ID "5" held at rows 1 and
        // 3 of the root, row 1's item is returned.
        if (item == ignore)
            continue;
        if (candidates.contains(item))
            return static_cast<outlineItem *>(item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.push_back(item->child(i));
    }
    return nullptr;
}

QModelIndex outlineModel::getIndexByID(const QString &id, int column,
                                       const abstractItem *ignore) const
{
    return indexFromItem(getItemByID(id, ignore), column);
}

QModelIndex outlineModel::indexFromItem(const abstractItem *item, int column) const
{
    // A null item, the root, an item of another model or an unplaced item all map to the invalid
    // index.
    if (!item || item == m_rootItem.get() || item->model() != this || !item->parent())
        return QModelIndex();
    return createIndex(item->row(), column, const_cast<abstractItem *>(item));
}

outlineItem *outlineModel::itemFromIndex(const QModelIndex &index) const
{
    // An invalid or foreign index maps to the root, so the top level reads the root's children.
    if (!index.isValid() || index.model() != this)
        return m_rootItem.get();
    return static_cast<outlineItem *>(static_cast<abstractItem *>(index.internalPointer()));
}

QModelIndex outlineModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks the row and column against rowCount() and columnCount(), so the child
    // lookup below stays in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const outlineItem *parentItem = itemFromIndex(parent);
    abstractItem *child = parentItem->abstractItem::child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex outlineModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    const abstractItem *item = itemFromIndex(index);
    const abstractItem *p = item->parent();
    // A top-level item's parent is the root, which is shown as the invalid index. Parents are
    // always indexed in column 0.
    if (!p || p == m_rootItem.get())
        return QModelIndex();
    return createIndex(p->row(), 0, const_cast<abstractItem *>(p));
}

int outlineModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, as Qt's tree views expect.
    if (parent.column() > 0)
        return 0;
    return itemFromIndex(parent)->childCount();
}

int outlineModel::columnCount(const QModelIndex &) const
{
    return Outline::count;
}

QVariant outlineModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return itemFromIndex(index)->data(index.column(), role);
}

bool outlineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid index is accepted, and nothing changes.
    if (!index.isValid())
        return true;
    outlineItem *item = itemFromIndex(index);
    const int column = index.column();
    QVariant stored = value;
    bool differs;
    // A check state is stored as a plain int. It differs if either the check role or the edit role
    // disagrees, so a value held in another form gets rewritten.
    if (role == Qt::CheckStateRole) {
        // The check box arrives as Qt's checked (2) or unchecked (0) and is stored as that number.
        stored = value.toInt();
        differs = item->data(column, role).toInt() != stored.toInt()
                  || item->data(column, Qt::EditRole) != stored;
    } else {
        differs = item->data(column, role) != value;
    }
    if (differs) {
        item->setData(column, stored, role);
        Q_EMIT dataChanged(index, index);
        // A type change also announces the title cell, so views ask for it again.
        if (column == Outline::type) {
            const QModelIndex title = index.siblingAtColumn(Outline::title);
            Q_EMIT dataChanged(title, title);
        }
    }
    // Returns true even when the value was already equal and nothing was emitted.
    return true;
}

QVariant outlineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // Only the compile and goal-percentage columns get a fixed size hint.
    if (role == Qt::SizeHintRole) {
        if (section == Outline::compile)
            return QSize(40, 30);
        if (section == Outline::goalPercentage)
            return QSize(100, 30);
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (section) {
    case Outline::title: return QCoreApplication::translate("outlineModel", "Title");
    case Outline::POV: return QCoreApplication::translate("outlineModel", "POV");
    case Outline::label: return QCoreApplication::translate("outlineModel", "Label");
    case Outline::status: return QCoreApplication::translate("outlineModel", "Status");
    case Outline::compile: return QCoreApplication::translate("outlineModel", "Compile");
    case Outline::wordCount: return QCoreApplication::translate("outlineModel", "Word count");
    case Outline::goal: return QCoreApplication::translate("outlineModel", "Goal");
    case Outline::goalPercentage: return QStringLiteral("%");
    // Any other column in range takes its name from the item class.
    default:
        if (section >= 0 && section < Outline::count)
            return m_rootItem->columnName(section);
        return {};
    }
}

Qt::ItemFlags outlineModel::flags(const QModelIndex &index) const
{
    // The empty area below the items accepts drops, so items can be dropped at the top level.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = QAbstractItemModel::flags(index) | Qt::ItemIsEditable;
    const outlineItem *item = itemFromIndex(index);
    const int column = index.column();
    if (column == 0) {
        // Only column 0 drags. Folders also take drops, while texts only drag.
        if (item->isFolder())
            f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        else
            f |= Qt::ItemIsDragEnabled;
    }
    if (column == Outline::compile)
        f |= Qt::ItemIsUserCheckable;
    // Word count and goal percentage are derived, so they are read-only.
    if (column == Outline::wordCount || column == Outline::goalPercentage)
        f &= ~Qt::ItemIsEditable;
    return f;
}

Qt::DropActions outlineModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool outlineModel::insertItems(std::vector<std::unique_ptr<outlineItem>> &items, int row,
                               const QModelIndex &parent)
{
    // Children hang off column 0, so a parent given at another column is moved there.
    const QModelIndex parentIndex = parent.isValid() ? parent.siblingAtColumn(0) : parent;
    outlineItem *parentItem = itemFromIndex(parentIndex);
    // A text cannot hold children. On this failure the vector is left untouched.
    if (!parentItem->isFolder())
        return false;
    if (items.empty())
        return true;
    // The row is clamped: -1 becomes 0, and a row past the end appends.
    row = qBound(0, row, parentItem->childCount());
    std::vector<std::unique_ptr<abstractItem>> children;
    children.reserve(items.size());
    for (auto &item : items)
        children.push_back(std::move(item));
    // The vector is emptied, because ownership has passed to the parent.
    items.clear();
    beginInsertRows(parentIndex, row, row + int(children.size()) - 1);
    parentItem->insertChildren(row, children);
    endInsertRows();
    // Counts are refreshed only after endInsertRows(), once the new rows are in place.
    parentItem->updateWordCount();
    return true;
}

outlineItem *outlineModel::insertItem(std::unique_ptr<outlineItem> item, int row,
                                      const QModelIndex &parent)
{
    outlineItem *raw = item.get();
    std::vector<std::unique_ptr<outlineItem>> items;
    items.push_back(std::move(item));
    // On failure the item dies with the local vector, and null is returned.
    return insertItems(items, row, parent) ? raw : nullptr;
}

outlineItem *outlineModel::appendItem(std::unique_ptr<outlineItem> item, const QModelIndex &parent)
{
    const outlineItem *parentItem = itemFromIndex(parent);
    // A folder gets the item as its last child. A text gets it as its next sibling, so a text at
    // row 2 puts the new item at row 3.
    if (parentItem->isFolder())
        return insertItem(std::move(item), parentItem->childCount(), parent);
    return insertItem(std::move(item), parentItem->row() + 1,
                      indexFromItem(parentItem->parent()));
}

bool outlineModel::removeRows(int row, int count, const QModelIndex &parent)
{
    const QModelIndex parentIndex = parent.isValid() ? parent.siblingAtColumn(0) : parent;
    outlineItem *parentItem = itemFromIndex(parentIndex);
    // The whole range must lie within the parent's children. An empty or negative count is
    // refused.
    if (!parentItem || row < 0 || count <= 0 || row + count > parentItem->childCount())
        return false;
    // Set before the announcement: views reacting to it (a selection that loses its rows)
    // must already see that rows are going.
    m_removingRows = true;
    beginRemoveRows(parentIndex, row, row + count - 1);
    // The same row is taken each time because each removal shifts the rest up: row 2 with count 3
    // takes the items at rows 2, 3 and 4.
    for (int i = 0; i < count; ++i)
        parentItem->takeChild(row);
    m_removingRows = false;
    endRemoveRows();
    // Counts are refreshed only after endRemoveRows(), once the rows are gone.
    parentItem->updateWordCount();
    return true;
}

bool outlineModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                            const QModelIndex &destinationParent, int destinationChild)
{
    const QModelIndex parentIndex = sourceParent.isValid() ? sourceParent.siblingAtColumn(0) : sourceParent;
    const QModelIndex destinationIndex =
        destinationParent.isValid() ? destinationParent.siblingAtColumn(0) : destinationParent;
    // Moves stay within one parent. destinationChild is the row to insert before, counted before
    // the move.
    if (parentIndex != destinationIndex || count <= 0)
        return false;
    outlineItem *parentItem = itemFromIndex(parentIndex);
    const int children = parentItem->childCount();
    if (sourceRow < 0 || sourceRow + count > children || destinationChild < 0 || destinationChild > children)
        return false;
    // A destination from sourceRow to sourceRow + count inclusive leaves the order unchanged, so
    // nothing is announced.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return true; // already there
    // beginMoveRows() refuses moves Qt considers invalid, and then nothing is changed.
    if (!beginMoveRows(parentIndex, sourceRow, sourceRow + count - 1, parentIndex, destinationChild))
        return false;
    // Moving up, the block's rows are placed one after another from destinationChild. Moving down,
    // the next row of the block is back at sourceRow after each move, so that row is moved each
    // time.
    for (int i = 0; i < count; ++i) {
        if (destinationChild < sourceRow)
            parentItem->moveChild(sourceRow + i, destinationChild + i);
        else
            parentItem->moveChild(sourceRow, destinationChild - 1);
    }
    endMoveRows();
    return true;
}

bool outlineModel::removeIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    // Removes a single row of the index's parent.
    return removeRows(index.row(), 1, index.parent());
}

void outlineModel::removeIndexes(const QModelIndexList &indexes)
{
    std::vector<abstractItem *> items;
    for (const QModelIndex &index : indexes) {
        // Invalid indexes, indexes of another model and duplicates are dropped before sorting.
        if (!index.isValid() || index.model() != this)
            continue;
        abstractItem *item = itemFromIndex(index);
        if (std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(item);
    }
    // Deepest first, and from the highest row down, so no removal shifts a pending one.
    std::vector<std::pair<abstractItem *, int>> withLevel;
    for (abstractItem *item : items)
        withLevel.emplace_back(item, item->level());
    std::stable_sort(withLevel.begin(), withLevel.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return a.first->row() > b.first->row();
    });
    for (const auto &[item, level] : withLevel) {
        Q_UNUSED(level)
        if (item->model() != this || !item->parent())
            continue;
        removeRows(item->row(), 1, indexFromItem(item->parent()));
    }
}

QStringList outlineModel::findItemsContaining(const QString &text, const QList<int> &columns,
                                              bool caseSensitive) const
{
    // With no root there is nothing to search.
    if (!m_rootItem)
        return {};
    // The walk starts at the root, so the root itself is examined as well.
    return m_rootItem->findItemsContaining(text, columns, caseSensitive, true);
}

QStringList outlineModel::findItemsByPOV(const QString &id) const
{
    return m_rootItem->findItemsByPOV(id);
}

int outlineModel::maxLevel() const
{
    int deepest = 0;
    // The root is depth 0 and top-level items are depth 1. A tree with no items gives 0.
    std::vector<std::pair<const abstractItem *, int>> stack{{m_rootItem.get(), 0}};
    while (!stack.empty()) {
        const auto [item, depth] = stack.back();
        stack.pop_back();
        deepest = std::max(deepest, depth);
        for (int i = 0; i < item->childCount(); ++i)
            stack.emplace_back(item->child(i), depth + 1);
    }
    return deepest;
}

QList<std::shared_ptr<const searchableItem>> outlineModel::searchableItems() const
{
    QList<std::shared_ptr<const searchableItem>> list;
    std::vector<const outlineItem *> stack;
    // The root is left out. Items are listed depth-first in row order.
    for (int i = m_rootItem->childCount() - 1; i >= 0; --i)
        stack.push_back(m_rootItem->child(i));
    while (!stack.empty()) {
        const outlineItem *item = stack.back();
        stack.pop_back();
        // Owned by the model: the shared pointer does not own it.
        list.append(std::shared_ptr<const searchableItem>(std::shared_ptr<void>(),
                                                          static_cast<const searchableItem *>(item)));
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.push_back(item->child(i));
    }
    return list;
}

OutlineXmlResult outlineModel::saveToXML(const QString &fileName) const
{
    OutlineXmlResult result;
    QString error;
    // The root's own XML is parsed again, so it can be dumped indented and encoded as UTF-8.
    xmlform::DocPtr doc = xmlform::parse(m_rootItem->toXML(), true, &error);
    if (!doc) {
        result.error = error;
        return result;
    }
    xmlChar *buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc.get(), &buffer, &size, "UTF-8", 1);
    // result.data holds the bytes even when a file is written, or when writing fails. An empty
    // file name only fills data.
    result.data = QByteArray(reinterpret_cast<const char *>(buffer), size);
    xmlFree(buffer);
    if (!fileName.isEmpty()) {
        // On a failed write, ok stays false and the error is passed on.
        const WriteResult written = writeFileAtomically(fileName, result.data);
        if (!written.ok) {
            result.error = written.error;
            return result;
        }
    }
    result.ok = true;
    return result;
}

OutlineXmlResult outlineModel::loadFromXML(const QByteArray &xml, bool fromString)
{
    OutlineXmlResult result;
    QByteArray content = xml;
    // When fromString is false, xml holds a file name in UTF-8 rather than the document.
    if (!fromString) {
        QFile file(QString::fromUtf8(xml));
        if (!file.open(QIODevice::ReadOnly)) {
            result.error = file.errorString();
            return result;
        }
        content = file.readAll();
    }
    QString error;
    xmlform::DocPtr doc = xmlform::parse(content, true, &error);
    if (!doc) {
        result.error = error;
        return result;
    }
    _xmlNode *top = xmlform::rootElement(doc.get());
    // The document's top element must be an outlineItem.
    if (xmlform::nodeName(top) != QLatin1String("outlineItem")) {
        result.error = QStringLiteral("the document is not an outline (its top element is '%1')")
                           .arg(xmlform::nodeName(top));
        return result;
    }
    // The new tree is read in full before the reset, so on any failure above the current tree
    // stays in place.
    auto root = std::make_unique<outlineItem>();
    root->readXmlNode(top);
    // The root's ID is forced to "0" whatever the file says.
    root->setData(Outline::ID, QStringLiteral("0"));
    beginResetModel();
    m_rootItem = std::move(root);
    // The model is attached only after the new root replaces the old one inside the reset.
    m_rootItem->setModel(this);
    m_rootItem->checkIDs();
    endResetModel();
    result.ok = true;
    return result;
}
