#pragma once

#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QSlider;

// The importance of a character or a plot: a slider from 0 (minor) to 2 (main) with its
// name beside it, bindable to one model cell like the other bound editors.
class sldImportance : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString importance READ importance WRITE setValue NOTIFY importanceChanged USER true)
public:
    explicit sldImportance(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    void setColumn(int column);
    // Binds to the cell of the configured column in the index's row; invalid unbinds.
    void setCurrentModelIndex(const QModelIndex &index);

    QString importance() const;
    // Empty counts as 0; announces the change.
    void setValue(const QString &value);
    QSlider *slider() const { return m_slider; }
    QString labelText() const;

Q_SIGNALS:
    void importanceChanged(const QString &importance);

private:
    void sliderMoved(int value);
    void refreshFromModel();
    QModelIndex boundCell() const;

    QSlider *m_slider = nullptr;
    QLabel *m_label = nullptr;
    QPointer<QAbstractItemModel> m_model;
    QPersistentModelIndex m_index;
    QMetaObject::Connection m_dataChanged;
    int m_column = 0;
    bool m_updating = false;
};
