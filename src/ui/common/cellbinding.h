#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class BoundTextField;
class QAbstractItemModel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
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
    // The field keeps its own binding and write-back; this binding only points it at cells.
    CellBinding(BoundTextField *field, QObject *parent);

    void bind(QAbstractItemModel *model, int row, int column);
    void bind(const QModelIndex &index);
    void unbind();
    QAbstractItemModel *model() const { return m_model; }
    QModelIndex index() const { return m_index; }
    bool isBound() const { return m_index.isValid(); }
    QWidget *widget() const;
    // Writes typed text after this many milliseconds without typing (0: at every change), and
    // at once when the field loses the focus or is bound elsewhere.
    void setWriteDelay(int msecs);
    // Writes pending typing now.
    void flush();
    bool hasPendingEdit() const { return m_pending; }

Q_SIGNALS:
    // The user changed the field and the cell now holds the new text.
    void edited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void textChanged();
    void write(const QString &text);
    QString fieldText() const;
    void setFieldText(const QString &text);

    QPointer<QLineEdit> m_line;
    QPointer<QPlainTextEdit> m_plain;
    BoundTextField *m_field = nullptr;
    QPointer<QWidget> m_fieldWidget; // the field's widget, to know when the field is gone
    QPointer<QAbstractItemModel> m_model;
    QPersistentModelIndex m_index;
    QMetaObject::Connection m_dataChanged;
    QMetaObject::Connection m_reset;
    QMetaObject::Connection m_removed;
    QTimer *m_timer = nullptr;
    bool m_updating = false;
    bool m_pending = false;
};
