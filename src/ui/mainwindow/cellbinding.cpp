/*
 * Binds one text field to one model cell in both directions. bind connects the model's dataChanged
 * and modelReset signals to refresh, enables the field and shows the cell's text; unbind undoes
 * all three and clears the field. A line edit writes back only on textEdited, which user typing
 * emits. A plain text edit writes on every textChanged, so m_updating, raised while the binding
 * sets the text itself, keeps those programmatic changes from being written back.
 */
#include "ui/mainwindow/cellbinding.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPlainTextEdit>

CellBinding::CellBinding(QLineEdit *edit, QObject *parent) : QObject(parent), m_line(edit)
{
    connect(edit, &QLineEdit::textEdited, this, &CellBinding::write);
    edit->setEnabled(false);
}

CellBinding::CellBinding(QPlainTextEdit *edit, QObject *parent) : QObject(parent), m_plain(edit)
{
    connect(edit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_updating)
            write(m_plain->toPlainText());
    });
    edit->setEnabled(false);
}

void CellBinding::bind(QAbstractItemModel *model, int row, int column)
{
    bind(model->index(row, column));
}

// Any previous binding is dropped first. An invalid index leaves the field cleared and disabled.
void CellBinding::bind(const QModelIndex &index)
{
    unbind();
    if (!index.isValid())
        return;
    // The model is needed non-const both to connect to it and for setData in write.
    auto *model = const_cast<QAbstractItemModel *>(index.model());
    m_model = model;
    m_index = index;
    m_dataChanged = connect(model, &QAbstractItemModel::dataChanged, this,
                            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                // Refreshes only when the bound cell is inside the changed
                                // rectangle under the same parent. For example, rows 2 to 5 and
                                // columns 0 to 1 changing refreshes a binding to row 3, column 1.
                                if (m_index.isValid() && topLeft.row() <= m_index.row()
                                    && m_index.row() <= bottomRight.row()
                                    && topLeft.column() <= m_index.column()
                                    && m_index.column() <= bottomRight.column()
                                    && topLeft.parent() == m_index.parent())
                                    refresh();
                            });
    m_reset = connect(model, &QAbstractItemModel::modelReset, this, &CellBinding::refresh);
    if (m_line)
        m_line->setEnabled(true);
    if (m_plain)
        m_plain->setEnabled(true);
    refresh();
}

void CellBinding::unbind()
{
    disconnect(m_dataChanged);
    disconnect(m_reset);
    m_model = nullptr;
    m_index = QPersistentModelIndex();
    setFieldText(QString());
    if (m_line)
        m_line->setEnabled(false);
    if (m_plain)
        m_plain->setEnabled(false);
}

// An index whose row was removed turns invalid, so the field shows empty text. The field is set
// only when its text differs, so the model echoing the user's own edit leaves the field and its
// cursor untouched.
void CellBinding::refresh()
{
    const QString text = m_index.isValid() ? m_index.data().toString() : QString();
    if (text != fieldText())
        setFieldText(text);
}

void CellBinding::write(const QString &text)
{
    // Skips writing when unbound or when the cell already holds the text, avoiding a setData for
    // no change.
    if (!m_model || !m_index.isValid() || m_index.data().toString() == text)
        return;
    m_updating = true;
    m_model->setData(m_index, text);
    m_updating = false;
}

QString CellBinding::fieldText() const
{
    if (m_line)
        return m_line->text();
    return m_plain ? m_plain->toPlainText() : QString();
}

void CellBinding::setFieldText(const QString &text)
{
    m_updating = true;
    if (m_line)
        m_line->setText(text);
    else if (m_plain)
        m_plain->setPlainText(text);
    m_updating = false;
}
