/*
 * Edits one outline item's title and summary sentence through two cell bindings, and shows its POV
 * column as label text. The POV label is refreshed by a dataChanged connection on the item's
 * model, which setCurrentIndex replaces on each call, so only the latest item is watched.
 */
#include "ui/mainwindow/tabs/itemstandin.h"

#include "core/models/enums.h"
#include "ui/common/cellbinding.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/mainwindow/tabs/tabwidgets.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPersistentModelIndex>

ItemStandIn::ItemStandIn(const QString &namePrefix, QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    txtTitle = tabwidgets::lineEdit(namePrefix + u"Title"_qs, this);
    form->addRow(tr("Title"), txtTitle);
    lblPOV = new QLabel(tr("POV"), this);
    lblPOVValue = new QLabel(this);
    lblPOVValue->setObjectName(namePrefix + u"POV"_qs);
    form->addRow(lblPOV, lblPOVValue);
    txtSummary = tabwidgets::textEdit(namePrefix + u"Summary"_qs, this);
    form->addRow(tr("Summary"), txtSummary);
    m_title = new CellBinding(txtTitle, this);
    m_summary = new CellBinding(txtSummary, this);
}

void ItemStandIn::setCurrentIndex(const QModelIndex &index)
{
    // The previous item's watcher goes first, so changes to a formerly shown item can't overwrite
    // the label.
    disconnect(m_povChanged);
    if (!index.isValid()) {
        m_title->unbind();
        m_summary->unbind();
        lblPOVValue->clear();
        return;
    }
    // siblingAtColumn lets the index come from any column of the item's row.
    m_title->bind(index.siblingAtColumn(Enums::Outline::title));
    m_summary->bind(index.siblingAtColumn(Enums::Outline::summarySentence));
    // A persistent index follows the item when rows move and turns invalid once it is removed.
    const QPersistentModelIndex pov = index.siblingAtColumn(Enums::Outline::POV);
    lblPOVValue->setText(pov.data().toString());
    m_povChanged = connect(index.model(), &QAbstractItemModel::dataChanged, this,
                           [this, pov](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                               // The label updates only when the changed range covers the item: a
                               // change to rows 2 through 5 under the same parent refreshes an
                               // item at row 3 and ignores one at row 6.
                               if (pov.isValid() && topLeft.parent() == pov.parent()
                                   && topLeft.row() <= pov.row() && pov.row() <= bottomRight.row())
                                   lblPOVValue->setText(pov.data().toString());
                           });
}

void ItemStandIn::setPOVVisible(bool visible)
{
    lblPOV->setVisible(visible);
    lblPOVValue->setVisible(visible);
}
