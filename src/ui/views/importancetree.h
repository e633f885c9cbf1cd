#pragma once

#include <QTreeWidget>

// The common ground of the character and plot lists: entries grouped under the headers
// "Main", "Secondary" and "Minor", a filter on names, and the current entry kept across
// rebuilds. Entries carry their ID in column 0's user role; headers carry none.
class importanceTree : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int ImportanceRole = Qt::UserRole + 1;

    explicit importanceTree(QWidget *parent = nullptr);

    void setFilter(const QString &text);
    QString filter() const { return m_filter; }
    // The first entry, depth first from the top, carrying that ID.
    QTreeWidgetItem *getItemByID(const QString &id) const;
    static bool isHeader(const QTreeWidgetItem *item);
    // The IDs of the selected entries, headers skipped, in selection order.
    QStringList selectedIDs() const;

    void updateItems();

protected:
    // Adds the entries of one importance ("2", "1" or "0") under its header.
    virtual void addEntries(QTreeWidgetItem *header, int importance) = 0;
    bool passesFilter(const QString &name) const;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_filter;
};
