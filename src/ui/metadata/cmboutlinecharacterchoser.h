#pragma once

#include "ui/metadata/cmboutlinechoser.h"

#include <QMetaObject>
#include <QPointer>

// The point of view of one item or several: "None", then the characters grouped by importance.
class cmbOutlineCharacterChoser : public cmbOutlineChoser
{
    Q_OBJECT
public:
    explicit cmbOutlineCharacterChoser(QWidget *parent = nullptr);

    // characters: the character model, or a view of it (those allowed as point of view).
    void setModels(QAbstractItemModel *characters, QAbstractItemModel *outline);

protected:
    void fillEntries() override;
    int entryFor(const QString &value) const override;
    QString valueFor(int entry) const override;

private:
    QPointer<QAbstractItemModel> m_characters;
    QList<QMetaObject::Connection> m_connections;
};
