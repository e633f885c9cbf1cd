/*
 * Builds the outline item editor: a point of view chooser, a word count goal, a one line summary
 * and a longer summary, all bound to columns of the outline model. setModels gives each editor its
 * model and then clears the selection; setItems then binds every editor to no item, one item or
 * several items according to how many are passed. Spelling settings reach only the long summary
 * editor.
 */
#include "ui/metadata/basicitemview.h"

#include "core/models/charactermodel.h"
#include "core/models/enums.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/metadata/cmboutlinecharacterchoser.h"
#include "ui/metadata/lineeditview.h"
#include "ui/metadata/propertiesview.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace Outline = Enums::Outline;

basicItemView::basicItemView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    lblPOV = new QLabel(tr("POV:"), this);
    cmbPOV = new cmbOutlineCharacterChoser(this);
    cmbPOV->setObjectName(u"cmbOutlinePOV"_qs);
    lblPOV->setBuddy(cmbPOV);
    txtGoal = new lineEditView(this);
    txtGoal->setObjectName(u"txtOutlineGoal"_qs);
    txtGoal->setColumn(Outline::setGoal);
    // The validator allows 0 to 9999999, which is also why the length is capped at 7 digits.
    txtGoal->setValidator(new QIntValidator(0, 9999999, txtGoal));
    txtGoal->setMaxLength(7);
    txtGoal->setPlaceholderText(tr("Word count"));
    txtGoal->setAccessibleName(tr("Goal:"));
    txtGoal->setStyleSheet(u"QLineEdit { border-radius: 6px; }"_qs);
    row->addWidget(lblPOV);
    row->addWidget(cmbPOV, 1);
    row->addWidget(new QLabel(tr("Goal:"), this));
    row->addWidget(txtGoal);
    layout->addLayout(row);
    txtSummarySentence = new lineEditView(this);
    txtSummarySentence->setObjectName(u"txtOutlineSummarySentence"_qs);
    txtSummarySentence->setColumn(Outline::summarySentence);
    txtSummarySentence->setPlaceholderText(tr("One line summary"));
    txtSummarySentence->setAccessibleName(tr("One line summary"));
    layout->addWidget(txtSummarySentence);
    layout->addWidget(new QLabel(tr("Few sentences summary:"), this));
    txtSummaryFull = new MDEditCompleter(this);
    txtSummaryFull->setObjectName(u"txtOutlineSummaryFull"_qs);
    txtSummaryFull->setAccessibleName(tr("Few sentences summary:"));
    txtSummaryFull->setColumn(Outline::summaryFull);
    // Tab moves focus to the next widget instead of inserting a tab character.
    txtSummaryFull->setTabChangesFocus(true);
    layout->addWidget(txtSummaryFull, 1);
    // Disabled until setItems receives at least one item.
    setEnabled(false);
}

void basicItemView::setModels(QAbstractItemModel *outline, characterModel *characters, QStandardItemModel *,
                              QStandardItemModel *)
{
    cmbPOV->setModels(characters, outline);
    txtGoal->setModel(outline);
    txtSummarySentence->setModel(outline);
    txtSummaryFull->setModel(outline);
    // Clearing drops bindings that referred to the previous model.
    setItems({});
}

void basicItemView::selectionChanged(QItemSelectionModel *selection)
{
    setItems(selectedItems(selection));
}

// Empty clears and disables every editor, one item uses single binding, and two or more use
// multiple binding, where each editor shows how the items differ.
void basicItemView::setItems(const QList<QModelIndex> &items)
{
    setEnabled(!items.isEmpty());
    if (items.isEmpty()) {
        cmbPOV->setCurrentModelIndexes({});
        txtGoal->unbind();
        txtSummarySentence->unbind();
        txtSummaryFull->setCurrentModelIndex(QModelIndex());
    } else if (items.size() == 1) {
        cmbPOV->setCurrentModelIndex(items.first());
        txtGoal->setCurrentModelIndex(items.first());
        txtSummarySentence->setCurrentModelIndex(items.first());
        txtSummaryFull->setCurrentModelIndex(items.first());
    } else {
        cmbPOV->setCurrentModelIndexes(items);
        txtGoal->setCurrentModelIndexes(items);
        txtSummarySentence->setCurrentModelIndexes(items);
        txtSummaryFull->setCurrentModelIndexes(items);
    }
}

void basicItemView::setDict(const QString &dictionary)
{
    txtSummaryFull->setDict(dictionary);
}

void basicItemView::toggleSpellcheck(bool on)
{
    txtSummaryFull->toggleSpellcheck(on);
}

void basicItemView::setPOVVisible(bool visible)
{
    lblPOV->setVisible(visible);
    cmbPOV->setVisible(visible);
}
