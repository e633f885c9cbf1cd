#pragma once

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class outlineModel;
struct _xmlNode;

// Result of reading an item's XML form.
struct XmlReadResult {
    bool ok = true;
    QString error;
};

// A generic tree node: values by column, ordered owned children, IDs and the XML form.
class abstractItem
{
public:
    explicit abstractItem(outlineModel *model = nullptr, const QString &title = QString(),
                          const QString &type = QStringLiteral("abstract"),
                          const QString &ID = QString());
    virtual ~abstractItem();
    abstractItem(const abstractItem &) = delete;
    abstractItem &operator=(const abstractItem &) = delete;

    // Per-class constants of the XML form.
    virtual int columnCount() const;
    virtual QString xmlElementName() const;
    virtual QString columnName(int column) const;
    virtual QList<int> xmlExcludedColumns() const;
    virtual QList<int> xmlForcedColumns() const;
    // A new, detached, empty item of the same class (used to read children).
    virtual std::unique_ptr<abstractItem> createEmpty() const;

    QString title() const;
    QString ID() const;
    QString type() const;

    abstractItem *child(int row) const;
    int childCount() const;
    int childCountRecursive() const;
    QList<abstractItem *> children() const;
    abstractItem *parent() const { return m_parent; }
    int row() const;                       // -1 for a parentless item
    QList<abstractItem *> siblings() const;
    int level() const;                     // -1 for the root, 0 for its children
    QString path() const;                  // titles from the top-level ancestor, " > "
    QList<QPair<QString, QString>> pathID() const; // (ID, title) of the same chain
    QModelIndex index(int column = 0) const;

    virtual void appendChild(std::unique_ptr<abstractItem> child);
    virtual void insertChild(int row, std::unique_ptr<abstractItem> child);
    virtual std::unique_ptr<abstractItem> removeChild(int row);
    // Bulk forms for the model: no recount (the model recounts once, after notifying views).
    void insertChildren(int row, std::vector<std::unique_ptr<abstractItem>> &children);
    std::unique_ptr<abstractItem> takeChild(int row);
    // Moves a child to another place among its siblings, without detaching it (no recount:
    // the counts of the parent do not change with the order).
    void moveChild(int from, int to);
    // Forgets the item's ID (and its descendants' when recursive); for detached items.
    void clearID(bool recursive = false);

    outlineModel *model() const { return m_model; }
    void setModel(outlineModel *model);
    void getUniqueID(bool recursive = false);
    void checkIDs();
    QStringList listAllIDs() const;
    QStringList cachedIDs() const { return m_IDs; }

    std::unique_ptr<abstractItem> copy() const;

    virtual QVariant data(int column, int role = Qt::DisplayRole) const;
    virtual void setData(int column, const QVariant &value, int role = Qt::DisplayRole);
    void emitDataChanged(const QList<int> &columns = QList<int>(), bool recursive = false);

    QString lastPath() const { return m_lastPath; }
    void setLastPath(const QString &path) { m_lastPath = path; }

    // The XML form: one element per item, children nested, no declaration, pure ASCII.
    QByteArray toXML() const;
    XmlReadResult setFromXML(const QByteArray &xml);
    // Reads one parsed element into this item (used by the model's whole-tree reader).
    virtual void readXmlNode(_xmlNode *node);

protected:
    // Appends children without any recount; the caller recounts once.
    void appendChildrenQuietly(std::vector<std::unique_ptr<abstractItem>> &children);
    virtual void writeXmlChildren(QByteArray &out) const;
    virtual void afterChildrenChanged() {}
    // Stores a value without signals or side effects.
    void storeValue(int column, const QVariant &value);
    QVariant storedValue(int column) const;
    void writeXml(QByteArray &out) const;

private:
    void attach(abstractItem *child, int row);
    void renumberFrom(int row);
    void setModelRecursive(outlineModel *model);

    std::vector<QVariant> m_data;
    std::vector<std::unique_ptr<abstractItem>> m_children;
    abstractItem *m_parent = nullptr;
    outlineModel *m_model = nullptr;
    int m_row = -1;
    QString m_lastPath;
    QStringList m_IDs;
};
