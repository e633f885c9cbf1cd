/*
 * Collects name and value pairs in a two-column table. On Apply, each pair is added to every
 * character whose ID was last given to setCharacters, through the model set with setModel. The
 * table is emptied after a successful apply, so entryCount tells whether anything is still
 * pending.
 */
#include "ui/mainwindow/tabs/bulkinfopanel.h"

#include "core/models/charactermodel.h"
#include "ui/mainwindow/tabs/tabwidgets.h"
#include "ui/common/dialogprovider.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

BulkInfoPanel::BulkInfoPanel(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *affected = new QHBoxLayout;
    affected->addWidget(new QLabel(tr("Affected Characters:"), this));
    lblAffected = new QLabel(this);
    lblAffected->setObjectName(u"lblAffected"_qs);
    lblAffected->setWordWrap(true);
    affected->addWidget(lblAffected, 1);
    layout->addLayout(affected);

    tblBulkInfo = new QTableWidget(0, 2, this);
    tblBulkInfo->setObjectName(u"tblBulkInfo"_qs);
    tblBulkInfo->setHorizontalHeaderLabels({tr("Name"), tr("Value")});
    tblBulkInfo->setAlternatingRowColors(true);
    tblBulkInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblBulkInfo->verticalHeader()->hide();
    tblBulkInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblBulkInfo->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tblBulkInfo, 1);

    auto *buttons = new QHBoxLayout;
    btnBulkAdd = tabwidgets::flatButton(u"list-add"_qs, tr("Add entry to the list."), this);
    btnBulkRemove = tabwidgets::flatButton(u"list-remove"_qs, tr("Remove entry from the list."), this);
    btnBulkApply = new QPushButton(tr("Apply Changes"), this);
    btnBulkApply->setToolTip(tr("Adds all items to the selected characters."));
    buttons->addWidget(btnBulkAdd);
    buttons->addWidget(btnBulkRemove);
    buttons->addStretch();
    buttons->addWidget(btnBulkApply);
    layout->addLayout(buttons);

    connect(btnBulkAdd, &QToolButton::clicked, this, &BulkInfoPanel::askEntry);
    connect(btnBulkRemove, &QToolButton::clicked, this, &BulkInfoPanel::removeSelected);
    connect(btnBulkApply, &QPushButton::clicked, this, &BulkInfoPanel::apply);
}

void BulkInfoPanel::setCharacters(const QStringList &ids, const QStringList &names)
{
    // IDs and names are kept apart. The IDs decide what Apply reaches, and the names only fill the
    // label, so the two lists need not match in length.
    m_ids = ids;
    QStringList quoted;
    for (const QString &name : names)
        quoted.append(u'"' + name + u'"');
    lblAffected->setText(quoted.join(u", "_qs));
}

int BulkInfoPanel::entryCount() const
{
    return tblBulkInfo->rowCount();
}

void BulkInfoPanel::addEntry(const QString &name, const QString &value)
{
    // New entries always go after the last row.
    const int row = tblBulkInfo->rowCount();
    tblBulkInfo->insertRow(row);
    tblBulkInfo->setItem(row, 0, new QTableWidgetItem(name));
    tblBulkInfo->setItem(row, 1, new QTableWidgetItem(value));
}

void BulkInfoPanel::askEntry()
{
    const auto entry = dialogProvider().getNameValue(this, tr("Add Character Info"), tr("Name:"),
                                                     tr("Value:"));
    // When getNameValue gives no entry, nothing is added.
    if (entry)
        addEntry(entry->first, entry->second);
}

void BulkInfoPanel::removeSelected()
{
    QList<int> rows;
    for (const QModelIndex &index : tblBulkInfo->selectionModel()->selectedRows())
        rows.append(index.row());
    // Rows are removed from the bottom up so that earlier removals don't shift rows still to go.
    // With rows 1 and 3 selected, removing 1 first would move the old row 3 to 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        tblBulkInfo->removeRow(row);
}

void BulkInfoPanel::apply()
{
    if (tblBulkInfo->rowCount() == 0) {
        dialogProvider().warning(this, tr("No Entries!"),
                                 tr("Please add entries to apply to the selected characters."),
                                 QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // Without a model, the entries stay in the table and no message is shown.
    if (!m_model)
        return;
    // Every character gets every row, in table order: two characters and three rows make six
    // addCharacterInfo calls.
    for (const QString &id : std::as_const(m_ids))
        for (int row = 0; row < tblBulkInfo->rowCount(); ++row)
            m_model->addCharacterInfo(id, tblBulkInfo->item(row, 0)->text(),
                                      tblBulkInfo->item(row, 1)->text());
    dialogProvider().information(this, tr("Bulk Info Applied"),
                                 tr("The bulk info has been applied to the selected characters."));
    // With the rows cleared, leaving bulk mode afterwards asks no question about unapplied
    // entries.
    tblBulkInfo->setRowCount(0);
}
