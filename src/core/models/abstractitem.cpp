/*
 * Implements a generic tree node that owns its children, caches its row and stores values by
 * column, and ties itself to an outlineModel for ID allocation and change signals. Attaching a
 * child through insertChild, insertChildren or appendChildrenQuietly sets its parent and row and
 * hands it the parent's model, which registers the whole subtree and gives an ID to any item
 * lacking one; takeChild reverses that. storeValue writes silently, while setData also tells the
 * model. The XML form is written attribute by attribute from the columns and read back element by
 * element, building children through createEmpty.
 */
#include "core/models/abstractitem.h"

#include "core/models/enums.h"
#include "core/models/outlinemodel.h"
#include "core/models/xmlform.h"

#include <QLoggingCategory>
#include <QSet>

#include <libxml/tree.h>

Q_LOGGING_CATEGORY(lcAbstractItem, "pellucidan.models.abstractitem")

abstractItem::abstractItem(outlineModel *model, const QString &title, const QString &type,
                           const QString &ID)
{
    storeValue(Enums::Abstract::title, title);
    storeValue(Enums::Abstract::type, type);
    // An empty ID is not stored, so setModel below finds none and asks the model for a new one.
    if (!ID.isEmpty())
        storeValue(Enums::Abstract::ID, ID);
    if (model)
        setModel(model);
}

abstractItem::~abstractItem()
{
    // The owned children are destroyed after this body, and each unregisters itself the same way.
    if (m_model)
        m_model->unregisterItem(this);
}

int abstractItem::columnCount() const
{
    return Enums::Abstract::count;
}

QString abstractItem::xmlElementName() const
{
    return QStringLiteral("abstractItem");
}

QString abstractItem::columnName(int column) const
{
    switch (column) {
    case Enums::Abstract::title: return QStringLiteral("title");
    case Enums::Abstract::ID: return QStringLiteral("ID");
    case Enums::Abstract::type: return QStringLiteral("type");
    default: return QString();
    }
}

QList<int> abstractItem::xmlExcludedColumns() const
{
    return {};
}

QList<int> abstractItem::xmlForcedColumns() const
{
    return {};
}

std::unique_ptr<abstractItem> abstractItem::createEmpty() const
{
    return std::make_unique<abstractItem>();
}

QString abstractItem::title() const
{
    return storedValue(Enums::Abstract::title).toString();
}

QString abstractItem::ID() const
{
    const QVariant id = storedValue(Enums::Abstract::ID);
    // A cleared ID is stored as a null variant and reads back as an empty string.
    return id.isNull() ? QString() : id.toString();
}

QString abstractItem::type() const
{
    return storedValue(Enums::Abstract::type).toString();
}

abstractItem *abstractItem::child(int row) const
{
    if (row < 0 || row >= int(m_children.size()))
        return nullptr;
    return m_children[size_t(row)].get();
}

int abstractItem::childCount() const
{
    return int(m_children.size());
}

int abstractItem::childCountRecursive() const
{
    // Counts every descendant but not the item itself: a root whose one child has two children
    // gives 1 + 2 = 3.
    int n = 0;
    for (const auto &c : m_children)
        n += 1 + c->childCountRecursive();
    return n;
}

QList<abstractItem *> abstractItem::children() const
{
    QList<abstractItem *> list;
    list.reserve(qsizetype(m_children.size()));
    for (const auto &c : m_children)
        list.append(c.get());
    return list;
}

int abstractItem::row() const
{
    // Rows are cached, not searched; renumberFrom keeps m_row in step with the vector after each
    // insert, move or removal.
    return m_parent ? m_row : -1;
}

QList<abstractItem *> abstractItem::siblings() const
{
    return m_parent ? m_parent->children() : QList<abstractItem *>();
}

int abstractItem::level() const
{
    // Starts at -1 so the parentless root is -1 and its direct children are 0.
    int l = -1;
    for (const abstractItem *p = m_parent; p; p = p->m_parent)
        ++l;
    return l;
}

QString abstractItem::path() const
{
    QStringList titles;
    for (const auto &pair : pathID())
        titles.append(pair.second);
    return titles.join(QStringLiteral(" > "));
}

QList<QPair<QString, QString>> abstractItem::pathID() const
{
    QList<QPair<QString, QString>> chain;
    // A parentless item yields just its own pair; otherwise the walk stops before the root, so for
    // root > A > B the chain is (A, B) and path() gives "A > B".
    if (!m_parent)
        return {{ID(), title()}};
    for (const abstractItem *item = this; item && item->m_parent; item = item->m_parent)
        chain.prepend({item->ID(), item->title()});
    return chain;
}

QModelIndex abstractItem::index(int column) const
{
    return m_model ? m_model->indexFromItem(this, column) : QModelIndex();
}

void abstractItem::attach(abstractItem *child, int row)
{
    child->m_parent = this;
    child->m_row = row;
    // The model is only changed when it differs, so a subtree already in this model is not
    // re-registered.
    if (child->m_model != m_model)
        child->setModel(m_model);
}

void abstractItem::renumberFrom(int row)
{
    // qMax guards a negative start; every later row is rewritten, since one insertion or removal
    // shifts them all.
    for (size_t i = size_t(qMax(0, row)); i < m_children.size(); ++i)
        m_children[i]->m_row = int(i);
}

void abstractItem::appendChild(std::unique_ptr<abstractItem> child)
{
    insertChild(childCount(), std::move(child));
}

void abstractItem::insertChild(int row, std::unique_ptr<abstractItem> child)
{
    if (!child)
        return;
    // Out-of-range rows are clamped, not refused: with three children, row -5 inserts first and
    // row 99 appends.
    row = qBound(0, row, childCount());
    abstractItem *raw = child.get();
    m_children.insert(m_children.begin() + row, std::move(child));
    // Renumbering first fixes the siblings shifted right; attach then sets the new child's parent,
    // row and model.
    renumberFrom(row);
    attach(raw, row);
    afterChildrenChanged();
}

void abstractItem::appendChildrenQuietly(std::vector<std::unique_ptr<abstractItem>> &children)
{
    for (auto &child : children) {
        abstractItem *raw = child.get();
        m_children.push_back(std::move(child));
        // No afterChildrenChanged here; the caller runs it once for the whole batch. The
        // moved-from vector is cleared so the caller is left holding nothing.
        attach(raw, int(m_children.size()) - 1);
    }
    children.clear();
}

void abstractItem::insertChildren(int row, std::vector<std::unique_ptr<abstractItem>> &children)
{
    row = qBound(0, row, childCount());
    std::vector<abstractItem *> raws;
    for (auto &c : children) {
        raws.push_back(c.get());
        // Each child goes right after the previous one, keeping the batch's order: row 1 with [X,
        // Y] into [A, B] gives [A, X, Y, B].
        m_children.insert(m_children.begin() + row + int(raws.size()) - 1, std::move(c));
    }
    children.clear();
    renumberFrom(row);
    // attach reuses the rows renumberFrom just wrote; afterChildrenChanged is not called.
    for (abstractItem *raw : raws)
        attach(raw, raw->m_row);
}

void abstractItem::moveChild(int from, int to)
{
    const int count = int(m_children.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // The target index applies after the erase, so it is the final position: moving 0 to 2 in [A,
    // B, C] gives [B, C, A].
    auto moved = std::move(m_children[size_t(from)]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + to, std::move(moved));
    // Only rows between the two positions change; renumbering from the lower one covers them.
    renumberFrom(std::min(from, to));
}

std::unique_ptr<abstractItem> abstractItem::takeChild(int row)
{
    if (row < 0 || row >= childCount())
        return nullptr;
    std::unique_ptr<abstractItem> child = std::move(m_children[size_t(row)]);
    m_children.erase(m_children.begin() + row);
    renumberFrom(row);
    child->m_parent = nullptr;
    child->m_row = -1;
    // Dropping the model unregisters the whole subtree; unlike removeChild, no
    // afterChildrenChanged is called.
    child->setModel(nullptr);
    return child;
}

void abstractItem::clearID(bool recursive)
{
    if (m_model) {
        // The old ID is read before it is cleared, because the model is passed the ID being
        // replaced.
        const QString old = ID();
        storeValue(Enums::Abstract::ID, QVariant());
        m_model->itemIDChanged(this, old);
    } else {
        storeValue(Enums::Abstract::ID, QVariant());
    }
    if (recursive) {
        for (const auto &c : m_children)
            c->clearID(true);
    }
}

std::unique_ptr<abstractItem> abstractItem::removeChild(int row)
{
    std::unique_ptr<abstractItem> child = takeChild(row);
    if (child)
        afterChildrenChanged();
    return child;
}

void abstractItem::setModelRecursive(outlineModel *model)
{
    // Returns before visiting the children when the model is unchanged.
    if (m_model == model)
        return;
    if (m_model)
        m_model->unregisterItem(this);
    m_model = model;
    if (m_model) {
        // An item without an ID gets one from the model; one that has an ID reports it through
        // updateAvailableIDs before registering.
        if (ID().isEmpty())
            storeValue(Enums::Abstract::ID, m_model->requestNewID());
        else
            m_model->updateAvailableIDs(ID());
        m_model->registerItem(this);
    }
    for (const auto &c : m_children)
        c->setModelRecursive(model);
}

void abstractItem::setModel(outlineModel *model)
{
    setModelRecursive(model);
}

void abstractItem::getUniqueID(bool recursive)
{
    // Without a model no ID can be allocated, so a detached item keeps its ID.
    if (!m_model)
        return;
    const QString old = ID();
    storeValue(Enums::Abstract::ID, m_model->requestNewID());
    m_model->itemIDChanged(this, old);
    if (recursive) {
        for (const auto &c : m_children)
            c->getUniqueID(true);
    }
}

QStringList abstractItem::listAllIDs() const
{
    // Pre-order, own ID first; duplicates and empty IDs are kept.
    QStringList ids{ID()};
    for (const auto &c : m_children)
        ids.append(c->listAllIDs());
    return ids;
}

void abstractItem::checkIDs()
{
    m_IDs = listAllIDs();
    {
        QHash<QString, int> counts;
        for (const QString &id : std::as_const(m_IDs)) {
            // Empty IDs are not counted, so any number of items without an ID raises no warning.
            if (!id.isEmpty())
                ++counts[id];
        }
        QStringList repeated;
        for (const QString &id : std::as_const(m_IDs)) {
            // Every occurrence of a repeated ID is listed, so an ID used twice appears twice in
            // the warning.
            if (counts.value(id) > 1)
                repeated.append(id);
        }
        if (!repeated.isEmpty())
            qCWarning(lcAbstractItem).noquote()
                << QStringLiteral("There are some items with overlapping IDs: %1")
                       .arg(repeated.join(QStringLiteral(", ")));
    }

    // The item's own ID is seeded as seen and never reassigned; only descendants are checked.
    QSet<QString> seen{ID()};
    // Iterative walk: very deep or wide trees must not exhaust the stack.
    std::vector<abstractItem *> stack;
    // Children are pushed in reverse so they pop in row order, giving the same pre-order as
    // listAllIDs; the first holder of an ID keeps it and later holders are renumbered.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        abstractItem *item = stack.back();
        stack.pop_back();
        const QString old = item->ID();
        // An empty ID, the text "0" or one already met gets a new ID only when this item has a
        // model; otherwise it is left as it is and merely recorded.
        if (old.isEmpty() || old == QLatin1String("0") || seen.contains(old)) {
            if (m_model) {
                item->getUniqueID(false);
                qCWarning(lcAbstractItem).noquote()
                    << QStringLiteral("* Item %1 '%2' is given new unique ID: '%3'")
                           .arg(old, item->title(), item->ID());
            }
        }
        // Both the old and the new ID are marked seen, so a later item carrying either one is
        // renumbered.
        seen.insert(old);
        seen.insert(item->ID());
        for (auto it = item->m_children.rbegin(); it != item->m_children.rend(); ++it)
            stack.push_back(it->get());
    }
    // Re-cached after renumbering, so cachedIDs holds the new IDs.
    m_IDs = listAllIDs();
}

std::unique_ptr<abstractItem> abstractItem::copy() const
{
    QByteArray xml;
    // The copy round-trips the XML form, so only what writeXml emits (columns, lastPath, children)
    // is carried over.
    writeXml(xml);
    std::unique_ptr<abstractItem> item = createEmpty();
    item->setFromXML(xml);
    // Only the top item's ID is cleared; its descendants keep the IDs read from the XML.
    item->storeValue(Enums::Abstract::ID, QVariant());
    return item;
}

QVariant abstractItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QVariant v = storedValue(column);
        // A missing value reads as an empty string, not an invalid variant, for both the display
        // and edit roles; other roles get nothing.
        return v.isNull() ? QVariant(QString()) : v;
    }
    return {};
}

void abstractItem::setData(int column, const QVariant &value, int)
{
    // The role argument is ignored; the old ID must be read before storeValue overwrites it, to
    // pass it to itemIDChanged.
    const QString oldID = column == Enums::Abstract::ID ? ID() : QString();
    storeValue(column, value);
    if (column == Enums::Abstract::ID && m_model) {
        m_model->updateAvailableIDs(ID());
        m_model->itemIDChanged(this, oldID);
    }
    if (m_model) {
        const QModelIndex idx = m_model->indexFromItem(this, column);
        // No signal is sent while the item has no valid index in the model.
        if (idx.isValid())
            Q_EMIT m_model->dataChanged(idx, idx);
    }
}

void abstractItem::emitDataChanged(const QList<int> &columns, bool recursive)
{
    if (!m_model)
        return;
    const QModelIndex first = m_model->indexFromItem(this, 0);
    // Without a valid index the item's own signals are skipped, but the recursion below still
    // runs.
    if (first.isValid()) {
        QList<int> cols = columns;
        // An empty list means every column.
        if (cols.isEmpty()) {
            for (int c = 0; c < columnCount(); ++c)
                cols.append(c);
        }
        for (int c : std::as_const(cols)) {
            const QModelIndex idx = first.siblingAtColumn(c);
            Q_EMIT m_model->dataChanged(idx, idx);
        }
    }
    if (recursive) {
        for (const auto &c : m_children)
            c->emitDataChanged(columns, true);
    }
}

void abstractItem::storeValue(int column, const QVariant &value)
{
    if (column < 0)
        return;
    // The vector grows on demand, so writing column 5 into an empty item leaves columns 0 to 4
    // null.
    if (size_t(column) >= m_data.size())
        m_data.resize(size_t(column) + 1);
    m_data[size_t(column)] = value;
}

QVariant abstractItem::storedValue(int column) const
{
    if (column < 0 || size_t(column) >= m_data.size())
        return {};
    return m_data[size_t(column)];
}

static bool isEmptyForXml(const QVariant &v)
{
    // Null or invalid values, numeric zero, false and empty text count as empty; the string "0" is
    // not empty, while the int 0 is.
    if (v.isNull() || !v.isValid())
        return true;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double:
        return v.toDouble() == 0;
    case QMetaType::Bool:
        return !v.toBool();
    default:
        return v.toString().isEmpty();
    }
}

void abstractItem::writeXml(QByteArray &out) const
{
    const QByteArray name = xmlElementName().toUtf8();
    out.append('<');
    out.append(name);
    const QList<int> excluded = xmlExcludedColumns();
    const QList<int> forced = xmlForcedColumns();
    for (int c = 0; c < columnCount(); ++c) {
        if (excluded.contains(c))
            continue;
        const QVariant v = storedValue(c);
        // Excluded columns are never written; empty values are left out unless the column is
        // forced.
        if (!forced.contains(c) && isEmptyForXml(v))
            continue;
        QString text = v.toString();
        // Whole doubles are written as integers: 3.0 becomes "3", while 2.5 keeps its usual text.
        if (v.typeId() == QMetaType::Double && v.toDouble() == qint64(v.toDouble()))
            text = QString::number(qint64(v.toDouble()));
        xmlform::appendAttribute(out, columnName(c), text);
    }
    // lastPath is written on every element, outside the column loop.
    xmlform::appendAttribute(out, "lastPath", m_lastPath);
    QByteArray inner;
    writeXmlChildren(inner);
    // The element closes itself when no child produced any output.
    if (inner.isEmpty()) {
        out.append("/>");
    } else {
        out.append('>');
        out.append(inner);
        out.append("</");
        out.append(name);
        out.append('>');
    }
}

void abstractItem::writeXmlChildren(QByteArray &out) const
{
    for (const auto &c : m_children)
        c->writeXml(out);
}

QByteArray abstractItem::toXML() const
{
    QByteArray out;
    writeXml(out);
    return out;
}

XmlReadResult abstractItem::setFromXML(const QByteArray &xml)
{
    QString error;
    xmlform::DocPtr doc = xmlform::parse(xml, true, &error);
    // On a parse failure nothing is read and the error text is returned; success returns the
    // default ok result.
    if (!doc)
        return {false, error};
    readXmlNode(xmlform::rootElement(doc.get()));
    return {};
}

void abstractItem::readXmlNode(_xmlNode *node)
{
    for (int c = 0; c < columnCount(); ++c) {
        const QByteArray name = columnName(c).toUtf8();
        if (xmlform::hasAttribute(node, name.constData()))
            setData(c, xmlform::attribute(node, name.constData()));
    }
    if (xmlform::hasAttribute(node, "lastPath"))
        m_lastPath = xmlform::attribute(node, "lastPath");
    std::vector<std::unique_ptr<abstractItem>> children;
    const QString own = xmlElementName();
    for (xmlNodePtr n = xmlform::firstElement(node); n; n = xmlform::nextElement(n)) {
        // Only child elements named like this class's own element become children; any other
        // element is skipped.
        if (xmlform::nodeName(n) != own)
            continue;
        std::unique_ptr<abstractItem> child = createEmpty();
        child->readXmlNode(n);
        children.push_back(std::move(child));
    }
    // Children are added in one batch and afterChildrenChanged runs once, not once per child.
    if (!children.empty()) {
        appendChildrenQuietly(children);
        afterChildrenChanged();
    }
}
