// Drag and drop and the clipboard of the outline: "application/xml" holding an "outlineItems"
// element with the items' XML forms.
#include "core/models/outlinemodel.h"

#include "core/models/outlineitem.h"
#include "core/models/xmlform.h"

#include <QMimeData>
#include <QSet>

#include <libxml/tree.h>

namespace {
const QString xmlFormat = QStringLiteral("application/xml");

void collectDescendantIDs(const abstractItem *item, QSet<QString> &ids)
{
    for (int i = 0; i < item->childCount(); ++i) {
        const abstractItem *c = item->child(i);
        if (!c->ID().isEmpty())
            ids.insert(c->ID());
        collectDescendantIDs(c, ids);
    }
}

// Where an item was last stored is the storage's own knowledge: a drop or a paste (which may
// come from another program or project) never brings any.
void forgetStoragePaths(abstractItem *item)
{
    std::vector<abstractItem *> stack{item};
    while (!stack.empty()) {
        abstractItem *current = stack.back();
        stack.pop_back();
        current->setLastPath(QString());
        for (int i = 0; i < current->childCount(); ++i)
            stack.push_back(current->child(i));
    }
}

// True when the target lies in one of the items (compared by ID along its chain).
bool targetInsideItems(const abstractItem *target,
                       const std::vector<std::unique_ptr<outlineItem>> &items)
{
    QSet<QString> chain;
    for (const auto &pair : target->pathID())
        chain.insert(pair.first);
    for (const auto &item : items) {
        if (!item->ID().isEmpty() && chain.contains(item->ID()))
            return true;
    }
    return false;
}
}

QStringList outlineModel::mimeTypes() const
{
    return {xmlFormat};
}

QMimeData *outlineModel::mimeData(const QModelIndexList &indexes) const
{
    QByteArray xml("<outlineItems>");
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || index.column() != 0 || index.model() != this)
            continue;
        xml.append(itemFromIndex(index)->toXML());
    }
    xml.append("</outlineItems>");
    auto *data = new QMimeData;
    data->setData(xmlFormat, xml);
    return data;
}

std::optional<std::vector<std::unique_ptr<outlineItem>>>
outlineModel::decodeMimeData(const QMimeData *data) const
{
    if (!data || !data->hasFormat(xmlFormat))
        return std::nullopt;
    xmlform::DocPtr doc = xmlform::parse(data->data(xmlFormat), true, nullptr);
    if (!doc)
        return std::nullopt;
    _xmlNode *top = xmlform::rootElement(doc.get());
    if (xmlform::nodeName(top) != QLatin1String("outlineItems"))
        return std::nullopt;
    std::vector<std::unique_ptr<outlineItem>> items;
    for (_xmlNode *n = xmlform::firstElement(top); n; n = xmlform::nextElement(n)) {
        if (xmlform::nodeName(n) != QLatin1String("outlineItem"))
            continue;
        auto item = std::make_unique<outlineItem>();
        item->readXmlNode(n);
        forgetStoragePaths(item.get());
        items.push_back(std::move(item));
    }
    // An item that travels inside another decoded item is not carried a second time.
    QSet<QString> inside;
    for (const auto &item : items)
        collectDescendantIDs(item.get(), inside);
    std::erase_if(items, [&inside](const std::unique_ptr<outlineItem> &item) {
        return !item->ID().isEmpty() && inside.contains(item->ID());
    });
    return items;
}

bool outlineModel::canDropMimeData(const QMimeData *data, Qt::DropAction, int, int column,
                                   const QModelIndex &parent) const
{
    if (!data || !data->hasFormat(xmlFormat) || column > 0)
        return false;
    const auto items = decodeMimeData(data);
    if (!items || items->empty())
        return false;
    const QModelIndex parentIndex = parent.isValid() ? parent.siblingAtColumn(0) : parent;
    return !targetInsideItems(itemFromIndex(parentIndex), *items);
}

bool outlineModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                int column, const QModelIndex &parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (action == Qt::MoveAction && !canDropMimeData(data, action, row, column, parent))
        return false;
    auto items = decodeMimeData(data);
    if (!items)
        return false;
    const QModelIndex parentIndex = parent.isValid() ? parent.siblingAtColumn(0) : parent;
    outlineItem *target = itemFromIndex(parentIndex);
    if (row == -1)
        row = target->childCount();
    if (action == Qt::CopyAction) {
        if (!target->isFolder() && target->parent()) {
            row = target->row() + 1;
            target = target->parent();
        }
        // A copy dropped into itself lands right after the copied folder.
        while (target->parent() && targetInsideItems(target, *items)) {
            row = target->row() + 1;
            target = target->parent();
        }
    }
    if (items->empty())
        return false;
    if (action == Qt::CopyAction) {
        // Renumber every subtree whose top ID is taken, in the model or earlier in the paste;
        // the rest keeps its IDs.
        QSet<QString> seen;
        std::vector<abstractItem *> stack;
        for (auto it = items->rbegin(); it != items->rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            abstractItem *item = stack.back();
            stack.pop_back();
            const QString id = item->ID();
            if (id.isEmpty() || getItemByID(id) || seen.contains(id)) {
                item->clearID(true);
                continue;
            }
            seen.insert(id);
            for (int i = item->childCount() - 1; i >= 0; --i)
                stack.push_back(item->child(i));
        }
    }
    return insertItems(*items, row, indexFromItem(target));
}
