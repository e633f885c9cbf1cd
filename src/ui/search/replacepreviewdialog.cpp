/*
 * Builds the replace preview dialog around a ReplacePreviewModel that takes over the plan, showing
 * one row per match in a tree view painted by ReplacePreviewDelegate. Two buttons tick every match
 * or none through the model. The summary label and the Replace button's state are recomputed from
 * the model's counts whenever it emits chosenCountChanged, and once during construction. The
 * button box accepts or rejects the dialog; the ticked matches remain readable through model()
 * afterwards.
 */
#include "ui/search/replacepreviewdialog.h"

#include "core/search/replacepreviewmodel.h"
#include "ui/search/replacepreviewdelegate.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

ReplacePreviewDialog::ReplacePreviewDialog(ReplacePlan plan, const QString &find, const QString &replacement,
                                           QWidget *parent)
    : QDialog(parent), m_find(find), m_replacement(replacement)
{
    setObjectName(QStringLiteral("ReplacePreviewDialog"));
    setWindowTitle(tr("Replace in the project"));
    // The model is a child of the dialog and is freed with it; the plan is moved in rather than
    // copied.
    m_model = new ReplacePreviewModel(std::move(plan), this);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    // Plain text, so a find or replacement string containing markup shows literally.
    lblSummary->setTextFormat(Qt::PlainText);

    lstMatches = new QTreeView(this);
    lstMatches->setObjectName(QStringLiteral("lstMatches"));
    lstMatches->setRootIsDecorated(false);
    // One height for every row: the view then lays out ten thousand rows without measuring them.
    lstMatches->setUniformRowHeights(true);
    lstMatches->setAlternatingRowColors(true);
    lstMatches->setAllColumnsShowFocus(true);
    lstMatches->setItemDelegate(new ReplacePreviewDelegate(lstMatches));
    lstMatches->setModel(m_model);
    lstMatches->header()->setStretchLastSection(true);
    // The place column starts 240 px wide; the last column stretches over the rest.
    lstMatches->setColumnWidth(ReplacePreviewModel::PlaceColumn, 240);

    btnAll = new QPushButton(tr("Tick all"), this);
    btnAll->setObjectName(QStringLiteral("btnAll"));
    btnNone = new QPushButton(tr("Tick none"), this);
    btnNone->setObjectName(QStringLiteral("btnNone"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // An accept-role button makes the box emit accepted, which is connected to accept below.
    btnReplace = buttons->addButton(tr("Replace"), QDialogButtonBox::AcceptRole);
    btnReplace->setObjectName(QStringLiteral("btnReplace"));
    btnReplace->setDefault(true);

    auto *row = new QHBoxLayout;
    row->addWidget(btnAll);
    row->addWidget(btnNone);
    row->addStretch(1);
    row->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lstMatches, 1);
    layout->addLayout(row);
    resize(860, 520);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With the model as context the lambdas are disconnected once the model is destroyed.
    connect(btnAll, &QPushButton::clicked, m_model, [this] { m_model->setAllChosen(true); });
    connect(btnNone, &QPushButton::clicked, m_model, [this] { m_model->setAllChosen(false); });
    connect(m_model, &ReplacePreviewModel::chosenCountChanged, this, &ReplacePreviewDialog::updateSummary);
    // Called once here so the label and button reflect the initial ticks before any signal
    // arrives.
    updateSummary();
}

void ReplacePreviewDialog::updateSummary()
{
    const int total = m_model->rowCount();
    const int chosen = m_model->chosenCount();
    // %n picks the plural form from the total, the two strings fill %1 and %2, then the ticked
    // count fills %3, e.g. 3 of 12 match(es) ticked.
    lblSummary->setText(tr("Replace “%1” with “%2”: %3 of %n match(es) ticked.", nullptr, total)
                            .arg(m_find, m_replacement)
                            .arg(chosen));
    // Replace is enabled only while at least one match is ticked.
    btnReplace->setEnabled(chosen > 0);
}
