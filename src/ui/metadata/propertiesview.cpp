/*
 * Builds the properties form: a bold title field above form rows for point of view, status, label,
 * compile flag and word goal. It passes the models and the edited items on to each editor.
 * setModels makes a new point-of-view filter over the character model for the POV choser. setItems
 * binds every editor to no item, one item or several, and sets the row labels in italics while
 * several are edited. selectedItems, which metadataView also uses, reduces a selection to its
 * distinct column-0 indexes.
 */
#include "ui/metadata/propertiesview.h"

#include "core/models/characterpovmodel.h"
#include "core/models/enums.h"
#include "ui/metadata/chkoutlinecompile.h"
#include "ui/metadata/cmboutlinecharacterchoser.h"
#include "ui/metadata/cmboutlinelistchoser.h"
#include "ui/metadata/lineeditview.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

namespace Outline = Enums::Outline;

QList<QModelIndex> selectedItems(QItemSelectionModel *selection)
{
    QList<QModelIndex> items;
    // A null selection gives no items.
    if (!selection)
        return items;
    // selectedIndexes has one index per selected cell. Mapping each to column 0 and skipping
    // repeats folds a row into one item at its first place; for example, cells in columns 0, 1 and
    // 3 of one row give a single entry.
    for (const QModelIndex &index : selection->selectedIndexes()) {
        const QModelIndex item = index.siblingAtColumn(0);
        if (!items.contains(item))
            items.append(item);
    }
    return items;
}

propertiesView::propertiesView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtTitle = new lineEditView(this);
    txtTitle->setObjectName(u"txtRedacTitle"_qs);
    txtTitle->setFrame(false);
    // The title is shown bold, without a frame or background, above the form.
    txtTitle->setStyleSheet(u"QLineEdit { background: transparent; font-weight: bold; }"_qs);
    layout->addWidget(txtTitle);

    auto *form = new QFormLayout;
    // Labels are parented to this widget; the form places them once rows are added.
    const auto label = [this](const QString &text) { return new QLabel(text, this); };
    lblPOV = label(tr("POV"));
    lblStatus = label(tr("Status"));
    lblLabel = label(tr("Label"));
    lblCompile = label(tr("Compile"));
    lblGoal = label(tr("Goal"));
    cmbPOV = new cmbOutlineCharacterChoser(this);
    cmbPOV->setObjectName(u"cmbRedacPOV"_qs);
    cmbStatus = new cmbOutlineStatusChoser(this);
    cmbStatus->setObjectName(u"cmbRedacStatus"_qs);
    cmbLabel = new cmbOutlineLabelChoser(this);
    cmbLabel->setObjectName(u"cmbRedacLabel"_qs);
    chkCompile = new chkOutlineCompile(this);
    chkCompile->setObjectName(u"chkRedacCompile"_qs);
    txtGoal = new lineEditView(this);
    txtGoal->setObjectName(u"txtRedacGoal"_qs);
    txtGoal->setColumn(Outline::setGoal);
    // The range 0 to 9999999 and a maximum length of 7 both cap the goal at seven digits.
    txtGoal->setValidator(new QIntValidator(0, 9999999, txtGoal));
    txtGoal->setMaxLength(7);
    txtGoal->setFrame(false);
    txtGoal->setFixedWidth(90);
    txtGoal->setPlaceholderText(tr("Word count"));
    txtGoal->setStyleSheet(u"QLineEdit { border-radius: 6px; }"_qs);
    // Named outright: screen readers do not always follow a form's labels.
    txtTitle->setAccessibleName(tr("Title"));
    cmbPOV->setAccessibleName(tr("POV"));
    cmbStatus->setAccessibleName(tr("Status"));
    cmbLabel->setAccessibleName(tr("Label"));
    chkCompile->setAccessibleName(tr("Compile"));
    txtGoal->setAccessibleName(tr("Goal"));
    form->addRow(lblPOV, cmbPOV);
    form->addRow(lblStatus, cmbStatus);
    form->addRow(lblLabel, cmbLabel);
    form->addRow(lblCompile, chkCompile);
    form->addRow(lblGoal, txtGoal);
    layout->addLayout(form);
    layout->addStretch();
    // Stays disabled until setItems is given items.
    setEnabled(false);
}

void propertiesView::setModels(QAbstractItemModel *outline, characterModel *characters,
                               QStandardItemModel *labels, QStandardItemModel *status)
{
    // The previous point-of-view model is deleted only once control returns to the event loop,
    // after cmbPOV has been switched to the new one below.
    if (m_povModel)
        m_povModel->deleteLater();
    // Without a character model, the POV choser gets a null model and so offers no characters.
    m_povModel = characters ? new characterPOVModel(characters, this) : nullptr;
    txtTitle->setModel(outline);
    txtGoal->setModel(outline);
    chkCompile->setModel(outline);
    cmbPOV->setModels(m_povModel, outline);
    cmbStatus->setModels(status, outline);
    cmbLabel->setModels(labels, outline);
}

void propertiesView::selectionChanged(QItemSelectionModel *selection)
{
    setItems(selectedItems(selection));
}

void propertiesView::setItems(const QList<QModelIndex> &items)
{
    // The form is editable only while something is bound.
    setEnabled(!items.isEmpty());
    const bool several = items.size() > 1;
    for (QLabel *label : {lblPOV, lblStatus, lblLabel, lblCompile, lblGoal}) {
        QFont font = label->font();
        // Italic labels show that a value applies to several items at once.
        font.setItalic(several);
        label->setFont(font);
    }
    if (items.isEmpty()) {
        txtTitle->unbind();
        txtGoal->unbind();
        // The chosers take an empty list, and rebuild with no values selects no entry.
        chkCompile->setCurrentModelIndexes({});
        cmbPOV->setCurrentModelIndexes({});
        cmbStatus->setCurrentModelIndexes({});
        cmbLabel->setCurrentModelIndexes({});
    } else if (!several) {
        txtTitle->setCurrentModelIndex(items.first());
        txtGoal->setCurrentModelIndex(items.first());
        chkCompile->setCurrentModelIndex(items.first());
        cmbPOV->setCurrentModelIndex(items.first());
        cmbStatus->setCurrentModelIndex(items.first());
        cmbLabel->setCurrentModelIndex(items.first());
    } else {
        txtTitle->setCurrentModelIndexes(items);
        txtGoal->setCurrentModelIndexes(items);
        chkCompile->setCurrentModelIndexes(items);
        cmbPOV->setCurrentModelIndexes(items);
        cmbStatus->setCurrentModelIndexes(items);
        cmbLabel->setCurrentModelIndexes(items);
    }
}

void propertiesView::setPOVVisible(bool visible)
{
    // The label and the choser are hidden together, so no bare label is left in the form.
    lblPOV->setVisible(visible);
    cmbPOV->setVisible(visible);
}
