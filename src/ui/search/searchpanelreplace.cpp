// The search panel's replace row: a replacement, its two options and "Replace all…", which
// previews every match across the project before one undoable step changes them.
#include "ui/search/searchpanel.h"

#include "core/models/project.h"
#include "core/search/projectreplace.h"
#include "core/search/replacecommand.h"
#include "core/search/replacepreviewmodel.h"
#include "ui/common/uifunctions.h"
#include "ui/search/replacepreviewdialog.h"
#include "ui/search/searchmenu.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

// Replace messages go to their own category, so they can be switched on apart from the rest of the
// search code.
Q_LOGGING_CATEGORY(lcSearchReplace, "pellucidan.search.replace")

void SearchPanel::createReplaceRow()
{
    replaceTextInput = new QLineEdit(this);
    replaceTextInput->setObjectName(QStringLiteral("replaceTextInput"));
    replaceTextInput->setAccessibleName(tr("Replace with"));
    replaceTextInput->setFrame(false);
    replaceTextInput->setClearButtonEnabled(true);
    replaceTextInput->setPlaceholderText(tr("Replace with..."));

    // The two checkable actions are only read when "Replace all…" runs; toggling them starts
    // nothing by itself.
    auto *options = new QMenu(this);
    actPreserveCase = options->addAction(tr("Preserve case"));
    actPreserveCase->setObjectName(QStringLiteral("actPreserveCase"));
    actPreserveCase->setCheckable(true);
    actPreserveCase->setToolTip(tr("\"anna\" becomes \"mara\", \"Anna\" \"Mara\", \"ANNA\" \"MARA\""));
    actInReferences = options->addAction(tr("Also in references"));
    actInReferences->setObjectName(QStringLiteral("actInReferences"));
    actInReferences->setCheckable(true);
    btnReplaceOptions = new QToolButton(this);
    btnReplaceOptions->setObjectName(QStringLiteral("btnReplaceOptions"));
    btnReplaceOptions->setAutoRaise(true);
    btnReplaceOptions->setIcon(QIcon::fromTheme(QStringLiteral("preferences-system-symbolic")));
    btnReplaceOptions->setToolTip(tr("Replace options"));
    btnReplaceOptions->setMenu(options);
    btnReplaceOptions->setPopupMode(QToolButton::InstantPopup);

    btnReplaceAll = new QPushButton(tr("Replace all…"), this);
    btnReplaceAll->setObjectName(QStringLiteral("btnReplaceAll"));
    btnReplaceAll->setFlat(true);
    btnReplaceAll->setToolTip(tr("Shows every match of the search text with its replacement before anything changes"));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(replaceTextInput, 1);
    row->addWidget(btnReplaceOptions);
    row->addWidget(btnReplaceAll);
    // The row is appended to the panel's existing layout, which must already be set and be a
    // QVBoxLayout when this runs.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    // The button and Return in the replacement field start the same flow; replaceAll ignores a
    // second request while a preview is open.
    connect(btnReplaceAll, &QPushButton::clicked, this, &SearchPanel::replaceAll);
    connect(replaceTextInput, &QLineEdit::returnPressed, this, &SearchPanel::replaceAll);
}

ReplacePreviewDialog *SearchPanel::previewDialog() const
{
    // m_preview is a QPointer, so this turns null once the dialog closes and deletes itself.
    return m_preview;
}

void SearchPanel::replaceAll()
{
    const QString find = searchTextInput->text();
    // An empty search text does nothing, and an open preview blocks a new one, so at most one plan
    // is pending.
    if (find.isEmpty() || m_preview)
        return;
    // The project is asked for on every call; with no callback or no open project nothing happens.
    Project *project = m_project ? m_project() : nullptr;
    if (!project)
        return;
    // The first three flags follow the search menu, so the replace finds the same matches as the
    // search; the last two come from this row's menu.
    ReplaceFlags flags;
    flags.caseSensitive = menu->caseSensitive();
    flags.wholeWord = menu->matchWords();
    flags.regex = menu->regex();
    flags.preserveCase = actPreserveCase->isChecked();
    flags.inReferences = actInReferences->isChecked();
    const QString replacement = replaceTextInput->text();
    const Replacer replacer(find, replacement, flags);
    // An invalid replacer is logged and shown in the status bar for five seconds; the project is
    // not searched.
    if (!replacer.isValid()) {
        qCInfo(lcSearchReplace).noquote() << "Cannot replace:" << replacer.errorString();
        statusMessage(replacer.errorString(), 5000, 2);
        return;
    }
    ReplacePlan plan;
    {
        // The wait cursor covers only the project-wide search and is restored right after it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        plan = projectReplace::find(*project, replacer, menu->options());
        QApplication::restoreOverrideCursor();
    }
    // With no match the old results are dropped and the "no results" label is shown, as after an
    // empty search.
    if (plan.matches.isEmpty()) {
        clearResults();
        lblNoResults->show();
        statusMessage(tr("Nothing to replace: no match of “%1”.").arg(find), 5000, 1);
        return;
    }
    // The plan moves into the dialog; from here its model holds it, and applyReplacement reads it
    // back from there.
    m_preview = new ReplacePreviewDialog(std::move(plan), find, replacement, this);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once; the text changes only if the dialog is accepted, through
    // applyReplacement.
    connect(m_preview, &QDialog::accepted, this, &SearchPanel::applyReplacement);
    m_preview->open();
}

void SearchPanel::applyReplacement()
{
    // Reached from the dialog's accepted signal; this guard covers a dialog that is already gone.
    if (!m_preview)
        return;
    Project *project = m_project ? m_project() : nullptr;
    if (!project)
        return;
    // Only the matches the writer kept ticked in the preview (chosen) go into the command.
    const ReplacePreviewModel *model = m_preview->model();
    const QString description = tr("Replace “%1” with “%2”").arg(searchTextInput->text(), replaceTextInput->text());
    std::unique_ptr<ProjectReplaceCommand> command =
        projectReplace::makeCommand(*project, model->plan(), model->chosen(), description);
    // A null command means there is nothing to change: no message, no signal, no new search.
    if (!command)
        return;
    // The counts are read before the push, because release() hands the command to the undo stack.
    const int matches = command->replacements();
    const int fields = int(command->changes().size());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // QUndoStack::push runs the command's redo(), which applies every change, so the whole
    // replacement is a single undo step.
    project->undoStack()->push(command.release());
    QApplication::restoreOverrideCursor();
    statusMessage(tr("Replaced %n match(es).", nullptr, matches), 5000, 1);
    Q_EMIT replaced(matches, fields);
    // The old results point at text that changed.
    search();
}
