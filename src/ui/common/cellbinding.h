#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemModel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Ties a one-line or plain text field to one model cell: the field shows the cell and
// writes user edits back; programmatic refreshes never write, and a refresh never replaces
// what the user is typing (the cursor stays where it was).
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
    QModelIndex index() const { return m_index; }
    bool isBound() const { return m_index.isValid(); }
    QWidget *widget() const;

Q_SIGNALS:
    // The user changed the field and the cell now holds the new text.
    void edited();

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
    QMetaObject::Connection m_removed;
    bool m_updating = false;
};
