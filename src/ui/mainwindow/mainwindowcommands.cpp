// What the window's actions do: the commands that act on the focused view or editor, search,
// spell checking and the Help menu.
#include "ui/mainwindow/mainwindow.h"
#include "core/storage/projectsession.h"

#include "core/app/logging.h"
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "ui/common/formatcommands.h"
#include "ui/common/outlinecommands.h"
#include "ui/common/uifunctions.h"
#include "ui/editors/texteditview.h"
#include "ui/exporters/exporterdialog.h"
#include "ui/importers/importerdialog.h"
#include "ui/mainwindow/projectpage.h"
#include "ui/mainwindow/tabs/editortab.h"
#include "ui/search/searchpanel.h"
#include "ui/views/treeview.h"
#include "ui/style/aboutdialog.h"
#include "ui/common/dialogprovider.h"
#include "ui/welcome/welcome.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenu>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUndoStack>

// Wires the window's actions to their handlers and runs the commands behind them. Before reading
// the project, several commands write pending typing back through m_session or m_projectPage. That
// way dialogs, undo, search and outline commands see the latest text. Edit, Organize and Format
// actions have no fixed target: focusChanged records the last focused widget implementing
// OutlineCommands or FormatCommands, and each action looks that widget up when it fires. Undo and
// Redo run through one QUndoGroup, and bindUndoActions points it at the open project's stack.
Q_LOGGING_CATEGORY(lcCommands, "pellucidan.mainwindow.commands")

namespace {
// Where "Technical Support" leads.
const char *const supportAddress = "https://pellucidan.org/support";
} // namespace

// Opens the import dialog without blocking the window, offering the outline folder current in the
// editor tab. Nothing happens when no project is open. The dialog deletes itself on close and is
// recorded in m_currentDialog.
void MainWindow::doImport()
{
    if (!project())
        return;
    m_session->commitPendingEdits();
    // The folder current in the editor's outline tree is offered under "Import under:".
    QModelIndex current;
    if (m_projectPage && m_projectPage->editorTab) {
        const treeView *tree = m_projectPage->editorTab->treeRedacOutline;
        // A current index is taken only when the tree has a selection; otherwise an invalid index
        // goes to the dialog.
        if (tree && tree->selectionModel() && tree->selectionModel()->hasSelection())
            current = tree->currentIndex();
    }
    auto *dialog = new importerDialog(this, project(), current);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_currentDialog = dialog;
    dialog->show();
    // Centres the dialog on the window by subtracting its own centre from the window's centre. For
    // example, a window centred at (800,450) and a 400×300 dialog, whose rect centre is (199,149),
    // puts the dialog at (601,301).
    dialog->move(geometry().center() - dialog->rect().center());
}

// Works like doImport for the export dialog, with no folder to offer.
void MainWindow::doCompile()
{
    if (!project())
        return;
    m_session->commitPendingEdits(); // the preview shows the words just typed
    auto *dialog = new exporterDialog(this, project());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_currentDialog = dialog;
    dialog->show();
    dialog->move(geometry().center() - dialog->rect().center());
}

// Run from setupUi after the actions, menus, undo actions, welcome page and search dock exist,
// since the connections below use all of them.
void MainWindow::connectActions()
{
    connect(actOpen, &QAction::triggered, m_welcome, [this] { m_welcome->openFile(); });
    connect(actSave, &QAction::triggered, this, [this] { saveInBackground(); });
    connect(actSaveAs, &QAction::triggered, m_welcome, [this] { m_welcome->saveAsFile(); });
    connect(actCloseProject, &QAction::triggered, this, [this] { closeProject(); });
    connect(actRestoreBackup, &QAction::triggered, m_welcome, [this] { m_welcome->restoreBackup(); });
    connect(actQuit, &QAction::triggered, this, &QWidget::close);
    connect(actImport, &QAction::triggered, this, &MainWindow::doImport);
    connect(actCompile, &QAction::triggered, this, &MainWindow::doCompile);
    connect(actBack, &QAction::triggered, this, &MainWindow::navigateBack);
    connect(actForward, &QAction::triggered, this, &MainWindow::navigateForward);
    connect(actModeSimple, &QAction::triggered, this, [this] { setMode(true); });
    connect(actModeFiction, &QAction::triggered, this, [this] { setMode(false); });
    connect(actAbout, &QAction::triggered, this, [this] {
        auto *about = new aboutDialog(this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->showCentred(this);
    });
    connect(actSearch, &QAction::triggered, this, &MainWindow::showSearch);
    connect(actSettings, &QAction::triggered, this, [this] { showSettings(0); });
    connect(actLabels, &QAction::triggered, this, [this] { showSettings(3); });
    connect(actStatus, &QAction::triggered, this, [this] { showSettings(4); });
    connectTools();
    connect(actSupport, &QAction::triggered, this, [] { openURL(QString::fromLatin1(supportAddress)); });
    connect(actLocateLog, &QAction::triggered, this, &MainWindow::locateLogFile);
    // Listens to toggled rather than triggered, so a setChecked from code also reaches
    // toggleSpellcheck.
    connect(actSpellcheck, &QAction::toggled, this, &MainWindow::toggleSpellcheck);

    // Edit and Organize act on the outline view that last had the focus.
    const QList<std::pair<QAction *, void (OutlineCommands::*)()>> outlineCommands{
        {actCut, &OutlineCommands::cut},           {actCopy, &OutlineCommands::copy},
        {actPaste, &OutlineCommands::paste},       {actDelete, &OutlineCommands::deleteItems},
        {actRename, &OutlineCommands::rename},     {actMoveUp, &OutlineCommands::moveUp},
        {actMoveDown, &OutlineCommands::moveDown}, {actMerge, &OutlineCommands::merge},
        {actSplitDialog, &OutlineCommands::splitDialog}, {actSplitCursor, &OutlineCommands::splitCursor}};
    for (const auto &[action, command] : outlineCommands) {
        // Copies the member pointer into a plain local because a structured binding cannot be
        // captured by a lambda before C++20.
        const auto call = command;
        connect(action, &QAction::triggered, this, [this, call] {
            // Typing not yet written back goes to the model before the command reads it.
            if (m_projectPage)
                m_projectPage->commitPendingEdits();
            // When no outline view has been recorded, the action does nothing.
            if (OutlineCommands *view = lastFocusedOutlineView())
                (view->*call)();
        });
    }

    // Format acts on the Markdown editor that had the focus last.
    const auto format = [this](QAction *action, const std::function<void(FormatCommands &)> &command) {
        // The editor is looked up each time the action fires, not when it is connected. Format
        // commands do not commit pending edits first.
        connect(action, &QAction::triggered, this, [this, command] {
            if (FormatCommands *editor = lastFocusedMarkdownEditor())
                command(*editor);
        });
    };
    format(actHeaderSetextL1, [](FormatCommands &e) { e.titleSetext(1); });
    format(actHeaderSetextL2, [](FormatCommands &e) { e.titleSetext(2); });
    // actHeaderAtx is indexed from zero, so levels 1 to 6 use elements 0 to 5. The level is
    // captured by value, so each action keeps its own.
    for (int level = 1; level <= 6; ++level)
        format(actHeaderAtx[level - 1], [level](FormatCommands &e) { e.titleATX(level); });
    format(actFormatBold, [](FormatCommands &e) { e.bold(); });
    format(actFormatItalic, [](FormatCommands &e) { e.italic(); });
    format(actFormatStrike, [](FormatCommands &e) { e.strike(); });
    format(actFormatVerbatim, [](FormatCommands &e) { e.verbatim(); });
    format(actFormatSuperscript, [](FormatCommands &e) { e.superscript(); });
    format(actFormatSubscript, [](FormatCommands &e) { e.subscript(); });
    format(actFormatCommentLines, [](FormatCommands &e) { e.commentLine(); });
    format(actFormatList, [](FormatCommands &e) { e.unorderedList(); });
    format(actFormatOrderedList, [](FormatCommands &e) { e.orderedList(); });
    format(actFormatBlockquote, [](FormatCommands &e) { e.blockquote(); });
    format(actFormatCommentBlock, [](FormatCommands &e) { e.comment(); });
    format(actFormatClear, [](FormatCommands &e) { e.clearFormat(); });

    // Focus changes anywhere in the application update the last-focused targets the commands above
    // rely on.
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::focusChanged);
}

// Builds Undo and Redo as disabled actions driven by the QUndoGroup and inserts them, then a
// separator, before the first entry of the Edit menu. On an empty menu, first is null and all
// three are appended.
void MainWindow::createUndoActions()
{
    m_undoGroup = new QUndoGroup(this);
    const auto make = [this](const QString &name, const QString &icon, const QList<QKeySequence> &keys) {
        auto *action = new QAction(QIcon::fromTheme(icon), QString(), this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setEnabled(false);
        return action;
    };
    // Ctrl+Shift+Z redoes whatever the platform's own redo keys are.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // Prepending makes Ctrl+Shift+Z the first shortcut, which QAction treats as its primary one.
    // The contains check keeps it from being listed twice.
    if (!redoKeys.contains(ctrlShiftZ))
        redoKeys.prepend(ctrlShiftZ);
    actUndo = make(u"actUndo"_qs, u"edit-undo"_qs, QKeySequence::keyBindings(QKeySequence::Undo));
    actRedo = make(u"actRedo"_qs, u"edit-redo"_qs, redoKeys);
    // label returns a slot that names the step. With the step "Typing", the undo text becomes
    // "&Undo Typing"; an empty step falls back to the plain "&Undo".
    const auto label = [](QAction *action, const QString &plain, const QString &named) {
        return [action, plain, named](const QString &step) {
            action->setText(step.isEmpty() ? plain : QString(named).arg(step));
        };
    };
    // Called once with an empty step, so both actions have plain text before any stack is bound.
    label(actUndo, tr("&Undo"), tr("&Undo %1"))(QString());
    label(actRedo, tr("&Redo"), tr("&Redo %1"))(QString());
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, actRedo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, actUndo, label(actUndo, tr("&Undo"), tr("&Undo %1")));
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, actRedo, label(actRedo, tr("&Redo"), tr("&Redo %1")));
    // Typing still waiting to be written back belongs in the model before a step is undone.
    connect(actUndo, &QAction::triggered, this, [this] {
        m_session->commitPendingEdits();
        m_undoGroup->undo();
    });
    connect(actRedo, &QAction::triggered, this, [this] {
        m_session->commitPendingEdits();
        m_undoGroup->redo();
    });
    QAction *first = menuEdit->actions().value(0);
    menuEdit->insertActions(first, {actUndo, actRedo});
    menuEdit->insertSeparator(first);
}

// Adds the project's stack to the group only if it is not already there, then makes it active.
// With no project, the active stack becomes null, and the group's canUndo/canRedo signals disable
// both actions.
void MainWindow::bindUndoActions(Project *project)
{
    QUndoStack *projectStack = project ? project->undoStack() : nullptr;
    if (projectStack && !m_undoGroup->stacks().contains(projectStack))
        m_undoGroup->addStack(projectStack);
    m_undoGroup->setActiveStack(projectStack);
}

void MainWindow::focusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(old);
    // Focus leaving the application (now null) is no choice of another editor: keep both.
    if (!now)
        return;
    // The Markdown editor is kept only while the focus sits exactly on one. Focusing any other
    // widget clears it, so Format commands then do nothing.
    m_lastFocusedMarkdownEditor = dynamic_cast<FormatCommands *>(now) ? now : nullptr;
    // The outline view is found by walking up the parents, so focus on a child widget still finds
    // its view. Focusing something with no such ancestor keeps the view recorded before.
    for (QWidget *widget = now; widget; widget = widget->parentWidget()) {
        if (dynamic_cast<OutlineCommands *>(widget)) {
            m_lastFocusedOutlineView = widget;
            break;
        }
    }
}

// Casts the stored widget back to the command interface. The result is null when nothing was
// recorded.
OutlineCommands *MainWindow::lastFocusedOutlineView() const
{
    return dynamic_cast<OutlineCommands *>(m_lastFocusedOutlineView.data());
}

FormatCommands *MainWindow::lastFocusedMarkdownEditor() const
{
    return dynamic_cast<FormatCommands *>(m_lastFocusedMarkdownEditor.data());
}

void MainWindow::showSearch()
{
    dckSearch->show();
    dckSearch->raise();
    // Wide enough for a result's words around the match, not only its title.
    if (!dckSearch->isFloating()) {
        // Aims for a quarter of the window's width, at least 360 but never more than half. A
        // 1000-wide window gives 360, a 2000-wide one gives 500, and a 600-wide one is capped at
        // 300.
        const int wanted = qMin(qMax(360, width() / 4), width() / 2);
        // Only ever widens the dock; a wider width the user chose is kept.
        if (dckSearch->width() < wanted)
            resizeDocks({dckSearch}, {wanted}, Qt::Horizontal);
    }
    // When searchTextInput is null, the focus stays where it was.
    if (QLineEdit *input = m_searchPanel->searchTextInput) {
        input->setFocus();
        input->selectAll();
    }
}

// Stores the choice, applies it to each textEditView anywhere among the window's children, then
// emits spellcheckChanged for views connected to that signal.
void MainWindow::toggleSpellcheck(bool enabled)
{
    settings().setValue(QStringLiteral("spellcheck"), enabled);
    for (textEditView *editor : findChildren<textEditView *>())
        editor->toggleSpellcheck(enabled);
    Q_EMIT spellcheckChanged(enabled);
}

void MainWindow::locateLogFile()
{
    const QString path = logging::getLogFilePath();
    // An empty path means this session has no log, so only an explanation is shown.
    if (path.isEmpty()) {
        dialogProvider().information(this, tr("Sorry!"),
                                     u"<p><b>"_qs + tr("This session is not being logged.") + u"</b></p>"_qs);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const QMessageBox::StandardButton answer = dialogProvider().information(
        this, tr("A log file is a Work in Progress!"),
        u"<p><b>"_qs + tr("The log file \"%1\" will continue to be written to until Pellucidan is closed.")
                               .arg(name.toHtmlEscaped())
            + u"</b></p><p>"_qs
            + tr("It will now be displayed in your file manager, but is of limited use until you "
                 "close Pellucidan.")
            + u"</p>"_qs);
    // Any answer but Ok, including closing the box, stops before the file manager opens.
    if (answer != QMessageBox::Ok)
        return;
    // On failure, the path is logged and also shown, escaped, in an error box.
    if (!showInFolder(path)) {
        qCWarning(lcCommands).noquote() << "Cannot show the log file" << path;
        dialogProvider().critical(
            this, tr("Error!"),
            u"<p><b>"_qs
                + tr("An error was encountered while trying to show the log file below in your file manager.")
                + u"</b></p><p>"_qs + path.toHtmlEscaped() + u"</p>"_qs);
    }
}
