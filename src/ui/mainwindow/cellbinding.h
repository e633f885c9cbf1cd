#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QLineEdit;
class QPlainTextEdit;

// Ties a one-line or plain text field to one model cell: the field shows the cell and
// writes user edits back; programmatic refreshes never write.
class CellBinding : public QObject
{
    Q_OBJECT
public:
    CellBinding(QLineEdit *edit, QObject *parent);
    CellBinding(QPlainTextEdit *edit, QObject *parent);

    void bind(QAbstractItemModel *model, int row, int column);
    void bind(const QModelIndex &index);
    void unbind();
    QAbstractItemModel *model() const { return m_model; }

private:
    void refresh();
    void write(const QString &text);
    QString fieldText() const;
    void setFieldText(const QString &text);

    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_plain;
    QPointer<QAbstractItemModel> m_model;
    QPersistentModelIndex m_index;
    QMetaObject::Connection m_dataChanged;
    QMetaObject::Connection m_reset;
    bool m_updating = false;
};
