#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QWidget>

class MDEditCompleter;
class QAbstractItemModel;
class QItemSelectionModel;
class QStandardItemModel;
class characterModel;
class collapsibleGroupBox2;
class lineEditView;
class propertiesView;
class revisions;

// The Editor tab's side panel: properties, summaries, notes and revisions of the items
// selected in the project tree.
class metadataView : public QWidget
{
    Q_OBJECT
public:
    explicit metadataView(QWidget *parent = nullptr);

    void setModels(QAbstractItemModel *outline, characterModel *characters, QStandardItemModel *labels,
                   QStandardItemModel *status);
    void selectionChanged(QItemSelectionModel *selection);
    // The items (column 0, each once) to show; the same items again change nothing.
    void setItems(const QList<QModelIndex> &items);
    void setDict(const QString &dictionary);
    void toggleSpellcheck(bool on);
    void setPOVVisible(bool visible);

    // The four groups' expanded flags, then the revisions panel's state.
    QList<bool> saveState() const;
    void restoreState(const QList<bool> &state);

    collapsibleGroupBox2 *grpProperties = nullptr;
    collapsibleGroupBox2 *grpSummary = nullptr;
    collapsibleGroupBox2 *grpNotes = nullptr;
    collapsibleGroupBox2 *grpRevisions = nullptr;
    propertiesView *properties = nullptr;
    lineEditView *txtSummarySentence = nullptr;
    MDEditCompleter *txtSummaryFull = nullptr;
    MDEditCompleter *txtNotes = nullptr;
    revisions *revisionsView = nullptr;

private:
    QList<QPersistentModelIndex> m_lastItems;
    bool m_handledOnce = false;
};
