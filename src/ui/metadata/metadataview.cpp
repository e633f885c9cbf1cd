/*
 * Assembles the side panel from a properties view, a one-line and a full summary, the notes and
 * the revisions list. Each sits in a flat collapsible group without margins, and setItems routes
 * the items to edit to all of them. With no items the panel is disabled and every editor is
 * unbound. With one item every editor binds to it. With several, only the properties view edits
 * them all, while the summaries, notes and revisions are unbound and the one-line summary and the
 * revisions are disabled. The expanded state of the four groups is saved and restored in a fixed
 * order.
 */
#include "ui/metadata/metadataview.h"

#include "core/models/enums.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/metadata/lineeditview.h"
#include "ui/metadata/propertiesview.h"
#include "ui/metadata/revisions.h"
#include "ui/style/collapsiblegroupbox2.h"
#include "ui/style/style.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QVBoxLayout>

namespace Outline = Enums::Outline;

namespace {
// Builds a frameless multi-line editor with a transparent background, bound to the given column.
// Tab moves the focus instead of inserting a tab character.
MDEditCompleter *textField(const QString &name, const QString &placeholder, int column, QWidget *parent)
{
    auto *edit = new MDEditCompleter(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setColumn(column);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setTabChangesFocus(true);
    // The editor's own style is followed by the shared thin vertical scroll bar style.
    edit->setStyleSheet(u"QTextEdit { background: transparent; }"_qs + style::simpleScrollBarV());
    return edit;
}

// Wraps one widget in a flat collapsible group with a margin-free layout; the group takes
// ownership of the layout.
collapsibleGroupBox2 *group(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new collapsibleGroupBox2(parent, title);
    box->setFlat(true);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    box->setLayout(layout);
    return box;
}
}

metadataView::metadataView(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    properties = new propertiesView(this);
    properties->setObjectName(u"properties"_qs);
    // Keeps at least 50 pixels for the properties however small the panel gets.
    properties->setMinimumHeight(50);
    grpProperties = group(tr("Properties"), properties, this);

    auto *summary = new QWidget(this);
    auto *summaryLayout = new QVBoxLayout(summary);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    txtSummarySentence = new lineEditView(summary);
    txtSummarySentence->setObjectName(u"txtRedacSummarySentence"_qs);
    txtSummarySentence->setColumn(Outline::summarySentence);
    txtSummarySentence->setPlaceholderText(tr("One line summary"));
    txtSummarySentence->setAccessibleName(tr("One line summary"));
    txtSummarySentence->setStyleSheet(style::lineEditSS());
    auto *line = new QFrame(summary);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    txtSummaryFull = textField(u"txtRedacSummaryFull"_qs, tr("Full summary"), Outline::summaryFull, summary);
    txtSummaryFull->setAccessibleName(tr("Full summary"));
    summaryLayout->addWidget(txtSummarySentence);
    summaryLayout->addWidget(line);
    // The full summary takes the spare height below the one-line field and the separator.
    summaryLayout->addWidget(txtSummaryFull, 1);
    grpSummary = group(tr("Summary"), summary, this);

    txtNotes = textField(u"txtRedacNotes"_qs, tr("Notes / References"), Outline::notes, this);
    txtNotes->setAccessibleName(tr("Notes / References"));
    grpNotes = group(tr("Notes / References"), txtNotes, this);

    revisionsView = new revisions(this);
    revisionsView->setObjectName(u"revisions"_qs);
    revisionsView->setMinimumHeight(50);
    grpRevisions = group(tr("Revisions"), revisionsView, this);

    // The properties group does not stretch; the other three share any extra height equally.
    layout->addWidget(grpProperties);
    layout->addWidget(grpSummary, 1);
    layout->addWidget(grpNotes, 1);
    layout->addWidget(grpRevisions, 1);
    // Starts with no items, so the panel begins disabled. This first call also sets m_handledOnce.
    setItems({});
}

void metadataView::setModels(QAbstractItemModel *outline, characterModel *characters,
                             QStandardItemModel *labels, QStandardItemModel *status)
{
    properties->setModels(outline, characters, labels, status);
    txtSummarySentence->setModel(outline);
    txtSummaryFull->setModel(outline);
    txtNotes->setModel(outline);
    revisionsView->setModel(outline);
    // Both are reset so that the following setItems({}) is not skipped as a repeat, and the first
    // selection on the new model binds even if it equals the old one.
    m_lastItems.clear();
    m_handledOnce = false;
    setItems({});
}

void metadataView::selectionChanged(QItemSelectionModel *selection)
{
    setItems(selectedItems(selection));
}

void metadataView::setItems(const QList<QModelIndex> &items)
{
    // Persistent indexes are compared, so the same rows in the same order count as a repeat; the
    // same rows in another order rebind.
    QList<QPersistentModelIndex> persistent(items.cbegin(), items.cend());
    // A click on the item already shown must not rebind (it would reset the editors).
    if (m_handledOnce && persistent == m_lastItems)
        return;
    // Without this flag the first call with no items would match the empty m_lastItems and return
    // before disabling anything.
    m_handledOnce = true;
    m_lastItems = persistent;
    if (items.isEmpty()) {
        // The revisions view's enabled state is set in every branch, because it is enabled only
        // for a single item while the panel itself is also enabled for several.
        setEnabled(false);
        revisionsView->setEnabled(false);
        // unbind also empties the one-line field; the multi-line editors get an invalid index
        // instead.
        txtSummarySentence->unbind();
        txtSummaryFull->setCurrentModelIndex(QModelIndex());
        txtNotes->setCurrentModelIndex(QModelIndex());
        revisionsView->setCurrentModelIndex(QModelIndex());
    } else if (items.size() == 1) {
        setEnabled(true);
        // This undoes the disabling done by the several-items branch.
        txtSummarySentence->setEnabled(true);
        txtSummarySentence->setCurrentModelIndex(items.first());
        txtSummaryFull->setCurrentModelIndex(items.first());
        txtNotes->setCurrentModelIndex(items.first());
        revisionsView->setEnabled(true);
        revisionsView->setCurrentModelIndex(items.first());
    } else {
        setEnabled(true);
        // The field is emptied and made read-only, because the one-line summary is not edited for
        // several items at once.
        txtSummarySentence->unbind();
        txtSummarySentence->setEnabled(false);
        txtSummaryFull->setCurrentModelIndex(QModelIndex());
        txtNotes->setCurrentModelIndex(QModelIndex());
        revisionsView->setCurrentModelIndex(QModelIndex());
        revisionsView->setEnabled(false);
    }
    // The properties view always gets the items as they are and sets its own enabled state from
    // them.
    properties->setItems(items);
}

void metadataView::setDict(const QString &dictionary)
{
    // Only the two multi-line editors take a dictionary and spell checking.
    txtSummaryFull->setDict(dictionary);
    txtNotes->setDict(dictionary);
}

void metadataView::toggleSpellcheck(bool on)
{
    txtSummaryFull->toggleSpellcheck(on);
    txtNotes->toggleSpellcheck(on);
}

void metadataView::setPOVVisible(bool visible)
{
    properties->setPOVVisible(visible);
}

QList<bool> metadataView::saveState() const
{
    QList<bool> state;
    // The groups' order here is the order that restoreState applies.
    for (const collapsibleGroupBox2 *box : {grpProperties, grpSummary, grpNotes, grpRevisions})
        state.append(box->saveState());
    // Four group flags, then the revisions view's own flags appended after them.
    return state + revisionsView->saveState();
}

void metadataView::restoreState(const QList<bool> &state)
{
    const QList<collapsibleGroupBox2 *> boxes = {grpProperties, grpSummary, grpNotes, grpRevisions};
    // Only as many group flags as are given and at most four are applied; anything after the
    // fourth is not used here.
    for (int i = 0; i < boxes.size() && i < state.size(); ++i)
        boxes.at(i)->restoreState(state.at(i));
}
