/*
 * Keeps a QLineEdit in step with one column of the items in m_bound. refresh shows the common
 * value, or an empty field with a "Various" placeholder when several items differ. Each user edit
 * is written at once to every bound item. The owner's placeholder is saved when "Various" first
 * replaces it and is put back by restorePlaceholder.
 */
#include "ui/metadata/lineeditview.h"

#include "core/models/enums.h"

lineEditView::lineEditView(QWidget *parent) : QLineEdit(parent)
{
    // The title column is the default; owners change it with setColumn.
    m_bound.setColumn(Enums::Outline::title);
    // textEdited fires only on user input, so the setText in refresh never writes back to the
    // model.
    connect(this, &QLineEdit::textEdited, this, &lineEditView::edited);
}

void lineEditView::setModel(QAbstractItemModel *model)
{
    m_bound.setModel(model, this, [this] { refresh(); });
}

void lineEditView::setCurrentModelIndex(const QModelIndex &index)
{
    // The binding is dropped, but the text and any "Various" placeholder stay as they were.
    if (!index.isValid()) {
        m_bound.clear();
        return;
    }
    m_bound.setSingle(index);
    restorePlaceholder();
    refresh();
}

void lineEditView::setCurrentModelIndexes(const QList<QModelIndex> &indexes)
{
    m_bound.setMultiple(indexes);
    refresh();
}

void lineEditView::unbind()
{
    m_bound.clear();
    restorePlaceholder();
    clear();
}

void lineEditView::restorePlaceholder()
{
    if (m_showsVarious) {
        m_showsVarious = false;
        setPlaceholderText(m_placeholder);
    }
}

void lineEditView::refresh()
{
    const QList<QVariant> values = m_bound.values();
    // With nothing bound the field keeps its text; only unbind empties it.
    if (values.isEmpty())
        return;
    if (m_bound.isMultiple() && !m_bound.allSame()) {
        clear();
        if (!m_showsVarious) {
            // The placeholder is saved only on the first switch, so later refreshes do not save
            // "Various" itself as the placeholder to restore.
            m_placeholder = placeholderText();
            m_showsVarious = true;
        }
        setPlaceholderText(tr("Various"));
        return;
    }
    restorePlaceholder();
    const QString value = values.first().toString();
    // Text is set only when it differs. After the user's own edit the text is equal, so the cursor
    // does not jump while typing.
    if (value != text()) {
        const int cursor = cursorPosition();
        setText(value);
        if (hasFocus())
            setCursorPosition(qMin(cursor, int(value.size())));
    }
}

void lineEditView::edited(const QString &text)
{
    m_bound.write(text);
    // Several items that differed now agree on the typed text.
    refresh();
}
