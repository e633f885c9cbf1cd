// Edit › Undo and Redo of the project's own history (outline and project-wide edits such as a
// replacement across the book). Typing keeps its own undo in each text: Ctrl+Z there undoes in
// the document, as text fields always do; everywhere else it reaches the project's history.
#include "ui/mainwindow/mainwindow.h"

#include "core/models/project.h"
#include "ui/mainwindow/projectpage.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QUndoGroup>
#include <QUndoStack>

void MainWindow::createProjectUndoActions()
{
    m_undoGroup = new QUndoGroup(this);
    actUndo = new QAction(QIcon::fromTheme(QStringLiteral("edit-undo")), tr("&Undo"), this);
    actUndo->setObjectName(QStringLiteral("actUndo"));
    actUndo->setShortcut(QKeySequence::Undo);
    actRedo = new QAction(QIcon::fromTheme(QStringLiteral("edit-redo")), tr("&Redo"), this);
    actRedo->setObjectName(QStringLiteral("actRedo"));
    actRedo->setShortcut(QKeySequence::Redo);
    actUndo->setEnabled(false);
    actRedo->setEnabled(false);
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, actRedo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, actUndo, [this](const QString &text) {
        actUndo->setText(text.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(text));
    });
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, actRedo, [this](const QString &text) {
        actRedo->setText(text.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(text));
    });
    // Typing that waits for its pause goes into the models first, so the history acts on
    // what the writer sees.
    connect(actUndo, &QAction::triggered, this, [this] {
        m_projectPage->commitPendingEdits();
        m_undoGroup->undo();
    });
    connect(actRedo, &QAction::triggered, this, [this] {
        m_projectPage->commitPendingEdits();
        m_undoGroup->redo();
    });
    QAction *first = menuEdit->actions().value(0);
    menuEdit->insertActions(first, {actUndo, actRedo});
    menuEdit->insertSeparator(first);
}

void MainWindow::bindProjectUndoStack()
{
    if (!m_undoGroup || !m_project)
        return;
    QUndoStack *undoHistory = m_project->undoStack();
    if (!m_undoGroup->stacks().contains(undoHistory))
        m_undoGroup->addStack(undoHistory);
    m_undoGroup->setActiveStack(undoHistory);
}
