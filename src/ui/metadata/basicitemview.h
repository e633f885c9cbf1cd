/*
 * Declares basicItemView, the outline item editor with its public child widgets and the calls that
 * bind them to models and selections.
 */
#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

class MDEditCompleter;
class QAbstractItemModel;
class QItemSelectionModel;
class QLabel;
class QStandardItemModel;
class characterModel;
class cmbOutlineCharacterChoser;
class lineEditView;

// The item editor under the Outline tab's table: point of view, goal and the two summaries.
class basicItemView : public QWidget
{
    Q_OBJECT
public:
    explicit basicItemView(QWidget *parent = nullptr);

    // Only the outline and character models are used; labels and status are accepted alongside
    // them.
    void setModels(QAbstractItemModel *outline, characterModel *characters, QStandardItemModel *labels,
                   QStandardItemModel *status);
    // Binds the editors to the selected items.
    void selectionChanged(QItemSelectionModel *selection);
    void setItems(const QList<QModelIndex> &items);
    void setDict(const QString &dictionary);
    void toggleSpellcheck(bool on);
    // Hides or shows the label and the chooser together.
    void setPOVVisible(bool visible);

    QLabel *lblPOV = nullptr;
    cmbOutlineCharacterChoser *cmbPOV = nullptr;
    lineEditView *txtGoal = nullptr;
    lineEditView *txtSummarySentence = nullptr;
    MDEditCompleter *txtSummaryFull = nullptr;
};
