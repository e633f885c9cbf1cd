/*
 * Builds a non-modal dialog with a word-wrapped label above a list and an OK button, and fills and
 * reads back the list's rows. showList does every step in one call. It creates the dialog, marks
 * it to delete itself when closed, and sets the title, label and entries. It then shows the dialog
 * without waiting and returns the live pointer.
 */
#include "ui/mainwindow/listdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ListDialog::ListDialog(QWidget *parent) : QDialog(parent)
{
    resize(451, 340);
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_list = new QListWidget(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(m_label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

void ListDialog::setLabelText(const QString &text)
{
    m_label->setText(text);
}

void ListDialog::setEntries(const QStringList &entries)
{
    // Clearing first makes a second call replace the rows rather than append to them.
    m_list->clear();
    m_list->addItems(entries);
}

QStringList ListDialog::entries() const
{
    QStringList result;
    for (int row = 0; row < m_list->count(); ++row)
        result.append(m_list->item(row)->text());
    return result;
}

ListDialog *ListDialog::showList(QWidget *parent, const QString &title, const QString &label,
                                 const QStringList &entries)
{
    auto *dialog = new ListDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(label);
    dialog->setEntries(entries);
    dialog->show();
    return dialog;
}
