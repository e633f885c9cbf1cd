/*
 * A slider from 0 to 2 with a label naming the level, bound to one model cell. setModel and
 * setColumn choose where to read from, and setCurrentModelIndex picks the row and loads the cell
 * into the slider. Moving the slider writes back to the cell, except when the move came from
 * refreshFromModel, which m_updating marks. The model's dataChanged triggers a refresh only when
 * the change reaches the bound cell.
 */
#include "ui/views/sldimportance.h"
#include "ui/common/changedcells.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace {
QString importanceName(int value)
{
    // Any value other than 1 or 2 is named Minor.
    switch (value) {
    case 2:
        return sldImportance::tr("Main");
    case 1:
        return sldImportance::tr("Secondary");
    default:
        return sldImportance::tr("Minor");
    }
}
} // namespace

sldImportance::sldImportance(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setAccessibleName(tr("Importance"));
    m_slider->setRange(0, 2);
    m_slider->setPageStep(1);
    m_slider->setSingleStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_label = new QLabel(importanceName(0), this);
    // The label is sized at least to the Secondary name plus 4 pixels, so the layout shifts less
    // as the text changes.
    m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance(importanceName(1)) + 4);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_label);
    // valueChanged fires for keyboard, mouse and programmatic changes alike, so the label always
    // follows.
    connect(m_slider, &QSlider::valueChanged, this, &sldImportance::sliderMoved);
}

void sldImportance::setModel(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    disconnect(m_dataChanged);
    m_model = model;
    // The old row belonged to the previous model, so the binding is cleared. The slider keeps its
    // value until the next setCurrentModelIndex.
    m_index = QPersistentModelIndex();
    if (model)
        m_dataChanged = connect(model, &QAbstractItemModel::dataChanged, this,
                                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                    const QModelIndex cell = boundCell();
                                    if (changeReachesRow(topLeft, bottomRight, cell))
                                        refreshFromModel();
                                });
}

void sldImportance::setColumn(int column)
{
    // The new column doesn't refresh the slider by itself; it applies from the next refresh.
    m_column = column;
}

void sldImportance::setCurrentModelIndex(const QModelIndex &index)
{
    m_index = index;
    refreshFromModel();
}

QModelIndex sldImportance::boundCell() const
{
    if (!m_index.isValid())
        return {};
    // The persistent index turns invalid if its row is removed, which unbinds the slider.
    return QModelIndex(m_index).siblingAtColumn(m_column);
}

QString sldImportance::importance() const
{
    return QString::number(m_slider->value());
}

QString sldImportance::labelText() const
{
    return m_label->text();
}

void sldImportance::setValue(const QString &value)
{
    // Non-numeric or empty text converts to 0, then the value is clamped: "7" gives 2 and "-1"
    // gives 0.
    const int v = qBound(0, value.toInt(), 2);
    // QSlider emits nothing when the value is unchanged, so the signal is emitted here by hand and
    // every call announces its value.
    if (m_slider->value() != v)
        m_slider->setValue(v); // sliderMoved announces it
    else
        Q_EMIT importanceChanged(QString::number(v));
}

void sldImportance::refreshFromModel()
{
    const QModelIndex cell = boundCell();
    // Stops sliderMoved from writing the value just read back into the model.
    m_updating = true;
    setValue(cell.isValid() ? cell.data().toString() : QString());
    m_updating = false;
}

void sldImportance::sliderMoved(int value)
{
    m_label->setText(importanceName(value));
    Q_EMIT importanceChanged(QString::number(value));
    if (m_updating)
        return;
    const QModelIndex cell = boundCell();
    // Writes only when the cell holds a different text, so an unchanged value never triggers the
    // model's dataChanged.
    if (m_model && cell.isValid() && cell.data().toString() != QString::number(value))
        m_model->setData(cell, QString::number(value));
}
