#pragma once

#include <QList>
#include <QModelIndex>
#include <QWidget>

class QItemSelectionModel;
class QLabel;
class QStandardItemModel;
class characterModel;
class characterPOVModel;
class chkOutlineCompile;
class cmbOutlineCharacterChoser;
class cmbOutlineLabelChoser;
class cmbOutlineStatusChoser;
class lineEditView;

// Title, point of view, status, label, compile flag and word goal of the selected items.
class propertiesView : public QWidget
{
    Q_OBJECT
public:
    explicit propertiesView(QWidget *parent = nullptr);

    void setModels(QAbstractItemModel *outline, characterModel *characters, QStandardItemModel *labels,
                   QStandardItemModel *status);
    void selectionChanged(QItemSelectionModel *selection);
    // The items (column 0, each once) to edit.
    void setItems(const QList<QModelIndex> &items);
    void setPOVVisible(bool visible);

    lineEditView *txtTitle = nullptr;
    cmbOutlineCharacterChoser *cmbPOV = nullptr;
    cmbOutlineStatusChoser *cmbStatus = nullptr;
    cmbOutlineLabelChoser *cmbLabel = nullptr;
    chkOutlineCompile *chkCompile = nullptr;
    lineEditView *txtGoal = nullptr;
    QLabel *lblPOV = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblLabel = nullptr;
    QLabel *lblCompile = nullptr;
    QLabel *lblGoal = nullptr;

private:
    characterPOVModel *m_povModel = nullptr;
};

// The items of a selection: its indexes of column 0, each once, in selection order.
QList<QModelIndex> selectedItems(QItemSelectionModel *selection);
