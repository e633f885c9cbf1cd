/*
 * Declares the list-backed choser and its status and label variants, which differ only in their
 * outline column and in whether rows show icons.
 */
#pragma once

#include "ui/metadata/cmboutlinechoser.h"

#include <QMetaObject>
#include <QPointer>

class QStandardItemModel;

// The status or the label of one item or several: a row number in a list model.
class cmbOutlineListChoser : public cmbOutlineChoser
{
    Q_OBJECT
public:
    cmbOutlineListChoser(int column, bool icons, QWidget *parent = nullptr);

    void setModels(QStandardItemModel *list, QAbstractItemModel *outline);

protected:
    void fillEntries() override;
    int entryFor(const QString &value) const override;
    QString valueFor(int entry) const override;

private:
    // A QPointer, so a list deleted elsewhere reads as null and fillEntries adds nothing.
    QPointer<QStandardItemModel> m_list;
    // Kept so that setModels can disconnect it before binding another list.
    QMetaObject::Connection m_listChanged;
    // Fixed at construction: true for the label choser, false for the status choser.
    bool m_icons = false;
};

class cmbOutlineStatusChoser : public cmbOutlineListChoser
{
    Q_OBJECT
public:
    explicit cmbOutlineStatusChoser(QWidget *parent = nullptr);
};

class cmbOutlineLabelChoser : public cmbOutlineListChoser
{
    Q_OBJECT
public:
    explicit cmbOutlineLabelChoser(QWidget *parent = nullptr);
};
