#pragma once

#include "core/models/searchablemodel.h"

#include <QColor>
#include <QStandardItemModel>

// The world: a tree of elements, children hanging below the name cell.
class worldModel : public QStandardItemModel, public searchableModel
{
    Q_OBJECT

public:
    static inline const QString mimeFormat = QStringLiteral("application/x.pellucidan.worldmodel");

    explicit worldModel(QObject *parent = nullptr);

    // The style colours of the top-level rows; the ui sets them from its style (until then the
    // rows keep the view's own colours).
    void setHeadingColors(const QColor &background, const QColor &foreground);

    QVariant data(const QModelIndex &index, int role = Qt::EditRole) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    Qt::DropActions supportedDropActions() const override;

    // Element access
    QString ID(const QModelIndex &index) const;
    QString name(const QModelIndex &index) const;
    QString description(const QModelIndex &index) const;
    QString conflict(const QModelIndex &index) const;
    QString passion(const QModelIndex &index) const;
    QString itemID(const QStandardItem *item) const;
    QList<QStandardItem *> children(const QStandardItem *item) const;
    QStandardItem *itemByID(const QString &id) const;
    QModelIndex indexByID(const QString &id) const;
    QString path(const QStandardItem *item) const;
    struct Entry {
        QString name;
        QString id;
        QString path;
    };
    QList<Entry> listAll() const;

    // Appends an element under parent (the top level when null); returns its name cell.
    // The ui expands the parent and makes the new element current.
    QStandardItem *addItem(const QString &title = QString(), QStandardItem *parent = nullptr);
    QString getUniqueID() const;
    // Removes the given elements (the world tree's selection) with their children.
    void removeItem(const QModelIndexList &selected);

    // Ready-made sets of empty elements.
    struct DataSetEntry {
        const char *name;
        QList<const char *> children;
    };
    static QStringList dataSets();                    // translated names
    static QList<DataSetEntry> dataSet(const QString &name); // untranslated members
    // Adds the members of a set at the top level; false for an unknown set.
    bool setEmptyData(const QString &name);

    QList<std::shared_ptr<const searchableItem>> searchableItems() const override;

private:
    int depth(const QModelIndex &index) const;
    QColor m_headingBackground;
    QColor m_headingForeground;
};
