/*
 * Edits a labels or status model that the caller owns, in place through a list view. Row 0 of the
 * model is an empty entry meaning none, kept hidden and never removed. Adding and removing go
 * straight to the model and emit changed, and edits made in the view reach changed through the
 * model's dataChanged. For labels, each item's colour is its icon: clicking a row paints the
 * colour button with that colour, and choosing a colour writes a new icon.
 */
#include "ui/settings/listpage.h"

#include "core/app/functions.h"
#include "ui/settings/settingspage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

// The model is used without taking it over, since no parent is set on it, and it must outlive the
// page.
ListPage::ListPage(Kind kind, QStandardItemModel *model, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_model(model)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(settingsPage::titleLabel(kind == Kind::Labels ? tr("Labels") : tr("Status"), this));
    auto *row = new QHBoxLayout;
    list = new QListView(this);
    list->setModel(model);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::SelectedClicked);
    row->addWidget(list);
    auto *buttons = new QVBoxLayout;
    list->setAccessibleName(kind == Kind::Labels ? tr("Labels") : tr("Statuses"));
    // Words beside the icons: a theme without these icons would leave the buttons blank.
    btnAdd = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")), tr("&Add"), this);
    btnAdd->setToolTip(kind == Kind::Labels ? tr("New label") : tr("New status"));
    btnRemove = new QPushButton(QIcon::fromTheme(QStringLiteral("list-remove")), tr("&Remove"), this);
    btnRemove->setToolTip(kind == Kind::Labels ? tr("Remove the selected labels") : tr("Remove the selected statuses"));
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnRemove);
    if (kind == Kind::Labels) {
        btnColor = new QPushButton(this);
        btnColor->setFixedSize(64, 64);
        btnColor->setEnabled(false);
        // Ctrl+S opens the colour dialog for the current label, like a click on the button.
        btnColor->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        btnColor->setAccessibleName(tr("Colour of the label"));
        btnColor->setToolTip(tr("Choose the colour of the selected label (Ctrl+S)"));
        buttons->addWidget(btnColor);
        connect(btnColor, &QPushButton::clicked, this, &ListPage::chooseColor);
        connect(list, &QListView::clicked, this, &ListPage::itemClicked);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row);

    // Row 0 is hidden before the model's signals are connected, since the model may already hold
    // rows.
    hideEmptyRow();
    connect(btnAdd, &QPushButton::clicked, this, &ListPage::add);
    connect(btnRemove, &QPushButton::clicked, this, &ListPage::removeSelected);
    connect(model, &QAbstractItemModel::dataChanged, this, &ListPage::changed);
    // Rows added or removed elsewhere move the empty entry; keep it hidden.
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListPage::hideEmptyRow);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListPage::hideEmptyRow);
}

// Every row is set again, so a row that was hidden at index 0 and moved is shown once more.
void ListPage::hideEmptyRow()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        list->setRowHidden(row, row == 0);
}

void ListPage::add()
{
    auto *item = new QStandardItem(m_kind == Kind::Labels ? tr("New label") : tr("New status"));
    if (m_kind == Kind::Labels) {
        // A new label gets a blank, transparent 32 by 32 icon, which stays until a colour is
        // chosen.
        QPixmap transparent(32, 32);
        transparent.fill(Qt::transparent);
        item->setIcon(QIcon(transparent));
    }
    m_model->appendRow(item);
    Q_EMIT changed();
}

void ListPage::removeSelected()
{
    QList<int> rows;
    // Row 0 is skipped even when selected. Rows are removed from the highest down so earlier
    // removals do not shift the rows still to go: with rows 2 and 5, row 5 goes first, then 2,
    // whereas removing 2 first would make the old row 6 the new row 5.
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    for (const QModelIndex &index : selected) {
        // The empty entry stands for "none" and is never removed.
        if (index.row() > 0)
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows)
        m_model->removeRow(row);
    // When only row 0 was selected, nothing is removed and no signal is sent; otherwise the colour
    // button is disabled because its label may be gone.
    if (!rows.isEmpty()) {
        if (btnColor)
            btnColor->setEnabled(false);
        Q_EMIT changed();
    }
}

void ListPage::itemClicked()
{
    const QModelIndex index = list->currentIndex();
    if (!index.isValid() || !btnColor)
        return;
    btnColor->setEnabled(true);
    // A click on row 0 also enables the button, but chooseColor does nothing for that row.
    settingsPage::paintColorButton(btnColor, iconColor(m_model->itemFromIndex(index)->icon()));
}

void ListPage::chooseColor()
{
    const QModelIndex index = list->currentIndex();
    // Row 0 never gets a colour.
    if (!index.isValid() || index.row() == 0)
        return;
    QStandardItem *item = m_model->itemFromIndex(index);
    const QColor color = settingsPage::chooseColor(this, iconColor(item->icon()));
    // A cancelled dialog leaves the icon, the button and the signal untouched.
    if (!color.isValid())
        return;
    item->setIcon(iconFromColor(color));
    settingsPage::paintColorButton(btnColor, color);
    Q_EMIT changed();
}
