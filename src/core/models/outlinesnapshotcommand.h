#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUndoCommand>

class outlineModel;

// One edit of the outline's shape (merge, split, delete, paste, duplicate, drag and drop…),
// kept as the items it took away and the items it left: each with its place and its whole
// subtree in the item XML form, so undoing gives back texts, metadata, revisions and IDs
// exactly. Items outside those two sets are never touched.
class outlineSnapshotCommand : public QUndoCommand
{
public:
    // Records the items with these IDs (each with its subtree) as they stand before the edit.
    outlineSnapshotCommand(outlineModel *model, const QStringList &ids, const QString &text);

    // Called after the edit: works out which items it changed or added. False when the edit
    // changed nothing, so the command is not worth keeping.
    bool finish();

    // The first redo comes from QUndoStack::push after the edit was made: it does nothing.
    void redo() override;
    void undo() override;

    // Where an item stood and what it held.
    struct Place {
        QString id;
        QString parentID;
        int row = 0;
        QByteArray xml;
        bool operator==(const Place &other) const = default;
    };

private:
    using Structure = QHash<QString, QStringList>; // folder ID -> its children's IDs

    Structure structure() const;
    QList<Place> capture(const QStringList &ids) const;
    // Takes the items with currentIDs away and puts the recorded ones in their places.
    void restore(const QStringList &currentIDs, const QList<Place> &places);
    static QStringList idsOf(const QList<Place> &places);

    QPointer<outlineModel> m_model;
    Structure m_structureBefore;
    QList<Place> m_before;
    QList<Place> m_after;
    bool m_done = true;
};
