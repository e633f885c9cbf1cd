/*
 * Keeps a text field and one model cell in step. bind listens to the model's change, reset and
 * row-removal signals, and refresh copies the cell into the field. User edits reach write either
 * at once or, with setWriteDelay, after the timer runs out. m_updating marks the binding's own
 * writes to the field and to the model, so neither echoes back into the other. m_pending holds
 * typing the timer has not written yet. With a BoundTextField the binding only forwards cells and
 * flushes, since that field writes for itself.
 */
#include "ui/common/cellbinding.h"

#include "ui/common/boundtextfield.h"
#include "ui/common/changedcells.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

CellBinding::CellBinding(QLineEdit *edit, QObject *parent) : QObject(parent), m_line(edit)
{
    // textEdited fires only for user edits, so setText inside setFieldText never reaches write.
    connect(edit, &QLineEdit::textEdited, this, &CellBinding::write);
    edit->setEnabled(false);
}

CellBinding::CellBinding(QPlainTextEdit *edit, QObject *parent) : QObject(parent), m_plain(edit)
{
    connect(edit, &QPlainTextEdit::textChanged, this, &CellBinding::textChanged);
    edit->setEnabled(false);
}

CellBinding::CellBinding(BoundTextField *field, QObject *parent)
    : QObject(parent), m_field(field), m_fieldWidget(field->fieldWidget())
{
    // Starts the field on no cell, so it is empty and disabled like the other kinds of field.
    field->bindToCell(QModelIndex());
}

void CellBinding::setWriteDelay(int msecs)
{
    if (m_field)
        return; // the field keeps its own pace
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, &CellBinding::flush);
        // The filter is installed once, together with the timer, so losing the focus writes
        // pending typing at once.
        if (QWidget *field = widget())
            field->installEventFilter(this);
    }
    m_timer->setInterval(msecs);
}

void CellBinding::textChanged()
{
    if (m_updating)
        return;
    // A delay of 0 falls through to an immediate write, as if there were no timer.
    if (m_timer && m_timer->interval() > 0) {
        m_pending = true;
        m_timer->start();
        return;
    }
    write(fieldText());
}

void CellBinding::flush()
{
    if (m_field) {
        // The field's widget may be deleted before this binding; the QPointer is null then and the
        // call is skipped.
        if (m_fieldWidget)
            m_field->flushCell();
        return;
    }
    if (m_timer)
        m_timer->stop();
    if (!m_pending)
        return;
    m_pending = false;
    write(fieldText());
}

bool CellBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        flush();
    return QObject::eventFilter(watched, event);
}

QWidget *CellBinding::widget() const
{
    if (m_field)
        return m_fieldWidget;
    if (m_line)
        return m_line;
    return m_plain;
}

void CellBinding::bind(QAbstractItemModel *model, int row, int column)
{
    bind(model->index(row, column));
}

void CellBinding::bind(const QModelIndex &index)
{
    if (m_field) {
        m_index = index;
        m_model = const_cast<QAbstractItemModel *>(index.model());
        if (m_fieldWidget)
            m_field->bindToCell(index);
        return;
    }
    unbind(); // writes pending typing to the cell it belongs to first
    if (!index.isValid())
        return;
    auto *model = const_cast<QAbstractItemModel *>(index.model());
    m_model = model;
    m_index = index;
    // Every change in the model arrives here; only a change whose range covers this cell's row and
    // column refreshes the field.
    m_dataChanged = connect(model, &QAbstractItemModel::dataChanged, this,
                            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                                if (changeReachesCell(topLeft, bottomRight, m_index))
                                    refresh();
                            });
    m_reset = connect(model, &QAbstractItemModel::modelReset, this, &CellBinding::unbind);
    // A removed row takes its cell with it: the field must not keep writing anywhere.
    m_removed = connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
        // A persistent index turns invalid only when its own row goes, so rows removed elsewhere
        // leave the binding as it is.
        if (!m_index.isValid())
            unbind();
    });
    if (QWidget *field = widget())
        field->setEnabled(true);
    refresh();
}

void CellBinding::unbind()
{
    if (m_field) {
        m_index = QPersistentModelIndex();
        m_model = nullptr;
        if (m_fieldWidget)
            m_field->bindToCell(QModelIndex());
        return;
    }
    // Flushing has to come before the index is cleared, because write needs m_model and a valid
    // index.
    flush();
    disconnect(m_dataChanged);
    disconnect(m_reset);
    disconnect(m_removed);
    m_model = nullptr;
    m_index = QPersistentModelIndex();
    // m_updating is false here, so the field is emptied; the textChanged this raises is ignored
    // inside setFieldText.
    setFieldText(QString());
    if (QWidget *field = widget())
        field->setEnabled(false);
}

void CellBinding::refresh()
{
    if (m_pending)
        return; // the user's typing wins; it is written when the pause ends
    const QString text = m_index.isValid() ? m_index.data().toString() : QString();
    if (text != fieldText())
        setFieldText(text);
}

void CellBinding::write(const QString &text)
{
    // Writing the text the cell already holds is skipped, so no setData call and no edited()
    // follow.
    if (!m_model || !m_index.isValid() || m_index.data().toString() == text)
        return;
    // While this is set, the model's dataChanged echo reaches refresh, but setFieldText returns
    // early and textChanged ignores it.
    m_updating = true;
    m_model->setData(m_index, text);
    m_updating = false;
    Q_EMIT edited();
}

QString CellBinding::fieldText() const
{
    if (m_line)
        return m_line->text();
    return m_plain ? m_plain->toPlainText() : QString();
}

void CellBinding::setFieldText(const QString &text)
{
    if (m_updating)
        return; // our own write echoing back: the field already holds it
    m_updating = true;
    if (m_line) {
        const int cursor = m_line->cursorPosition();
        m_line->setText(text);
        if (m_line->hasFocus())
            m_line->setCursorPosition(qMin(cursor, int(text.size())));
    } else if (m_plain) {
        const int cursor = m_plain->textCursor().position();
        const bool focused = m_plain->hasFocus();
        m_plain->setPlainText(text);
        if (focused) {
            QTextCursor restored = m_plain->textCursor();
            restored.setPosition(qMin(cursor, int(text.size())));
            m_plain->setTextCursor(restored);
        }
    }
    m_updating = false;
}
