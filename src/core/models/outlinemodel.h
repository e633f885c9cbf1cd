#pragma once

#include "core/models/searchablemodel.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class abstractItem;
class outlineItem;
class characterModel;
class QStandardItemModel;

// Result of reading or writing the whole outline as one XML document.
struct OutlineXmlResult {
    bool ok = false;
    QString error;
    QByteArray data; // saveToXML without a file name: the document
};

// The outline tree served to Qt's views: one row per item, one column per Outline column.
class outlineModel : public QAbstractItemModel, public searchableModel
{
    Q_OBJECT

public:
    explicit outlineModel(QObject *parent = nullptr);
    ~outlineModel() override;

    outlineItem *rootItem() const { return m_rootItem.get(); }
    // The models used to show the POV character, the label and the status as text.
    void setLookupModels(characterModel *characters, QStandardItemModel *labels,
                         QStandardItemModel *status);
    characterModel *characterLookup() const;
    QStandardItemModel *labelLookup() const;
    QStandardItemModel *statusLookup() const;

    // IDs
    QString requestNewID();
    void updateAvailableIDs(const QString &id);
    int nextAvailableID() const { return m_nextAvailableID; }
    QString ID(const QModelIndex &index) const;
    outlineItem *getItemByID(const QString &id, const abstractItem *ignore = nullptr) const;
    QModelIndex getIndexByID(const QString &id, int column = 0,
                             const abstractItem *ignore = nullptr) const;
    QModelIndex indexFromItem(const abstractItem *item, int column = 0) const;
    // The item of an index; the root for the invalid index.
    outlineItem *itemFromIndex(const QModelIndex &index) const;

    // Qt model interface
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Reorders children of one parent (moves to another parent go through drag and drop);
    // persistent indexes follow the moved items.
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
                  const QModelIndex &destinationParent, int destinationChild) override;

    // Detached items read from drag-and-drop or clipboard data, without the ones that travel
    // inside another; nullopt when the data is not ours.
    std::optional<std::vector<std::unique_ptr<outlineItem>>> decodeMimeData(const QMimeData *data) const;

    // Changing the tree. On success the items belong to the model (the vector is emptied);
    // on failure they stay with the caller.
    bool insertItems(std::vector<std::unique_ptr<outlineItem>> &items, int row,
                     const QModelIndex &parent = QModelIndex());
    // Returns the inserted item, or null (the item is then discarded).
    outlineItem *insertItem(std::unique_ptr<outlineItem> item, int row,
                            const QModelIndex &parent = QModelIndex());
    outlineItem *appendItem(std::unique_ptr<outlineItem> item,
                            const QModelIndex &parent = QModelIndex());
    bool removeIndex(const QModelIndex &index);
    void removeIndexes(const QModelIndexList &indexes);
    bool removingRows() const { return m_removingRows; }

    // Queries
    QStringList findItemsContaining(const QString &text, const QList<int> &columns,
                                    bool caseSensitive = false) const;
    QStringList findItemsByPOV(const QString &id) const;
    int maxLevel() const;
    QList<std::shared_ptr<const searchableItem>> searchableItems() const override;

    // Whole-tree XML
    OutlineXmlResult saveToXML(const QString &fileName = QString()) const;
    OutlineXmlResult loadFromXML(const QByteArray &xml, bool fromString = true);

    // Bookkeeping of the items' IDs (called by the items).
    void registerItem(abstractItem *item);
    void unregisterItem(abstractItem *item);
    void itemIDChanged(abstractItem *item, const QString &oldID);

private:
    std::unique_ptr<outlineItem> m_rootItem;
    int m_nextAvailableID = 1;
    bool m_removingRows = false;
    QMultiHash<QString, abstractItem *> m_itemsByID;
    QPointer<characterModel> m_characters;
    QPointer<QStandardItemModel> m_labels;
    QPointer<QStandardItemModel> m_status;
};
