#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollArea>

class MDEditView;
class QTimer;
class QVBoxLayout;

// All texts of a folder in one scrolling column: the folder's title, then each child in outline
// order (a sub-folder's title and its own children, a text's editor and a line). Editors are
// built only for what is on screen and near it; the rest stand as empty slots of an estimated
// height until the writer scrolls to them, so a whole book opens at once.
class folderTextView : public QScrollArea
{
    Q_OBJECT
public:
    explicit folderTextView(QWidget *parent = nullptr);
    ~folderTextView() override;

    // Lays out the slots for the folder (the root when invalid) of the model.
    void setRoot(const QModelIndex &folder, QAbstractItemModel *model, bool spellcheck,
                 const QString &dict);
    void clear();
    // The colour behind the texts of the column.
    void setPageBackground(const QString &color);

    // The editors built so far, in no particular order.
    QList<MDEditView *> editors() const;
    // How many entries (titles and texts) the column holds.
    int entryCount() const { return int(m_entries.size()); }
    // The editor of that text when it is built.
    MDEditView *editorFor(const QModelIndex &index) const;
    // Builds what the viewport shows now (normally done on the next pass of the event loop).
    void buildVisible();

Q_SIGNALS:
    void editorCreated(MDEditView *editor);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Entry
    {
        QPersistentModelIndex index; // invalid for the root's own title (never shown)
        bool title = false;
        int level = 0;
        QWidget *slot = nullptr;
        MDEditView *editor = nullptr;
    };
    void addEntries(const QModelIndex &parent);
    void addSlot(Entry entry, int estimate);
    void build(Entry &entry);
    void scheduleBuild();
    int estimateHeight(const QString &text) const;

    QWidget *m_container = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QPointer<QAbstractItemModel> m_model;
    QList<Entry> m_entries;
    QTimer *m_buildTimer = nullptr;
    bool m_spellcheck = false;
    QString m_dict;
};
