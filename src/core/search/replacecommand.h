#pragma once

#include "core/search/projectreplace.h"

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class Project;

// A replacement across the project as one undo step. Each field is written through its
// model's setData, so every view and editor follows and a text keeps its old version as a
// revision when revisions are on. A field that changed meanwhile (typing after the
// replacement) is left as it is rather than overwritten with an older text.
class ProjectReplaceCommand : public QUndoCommand
{
public:
    struct Change
    {
        ReplaceField field; // its text is not used: before and after say what to write
        QString before;
        QString after;
    };

    ProjectReplaceCommand(Project *project, QList<Change> changes, int replacements,
                          const QString &description = QString());

    void redo() override;
    void undo() override;

    const QList<Change> &changes() const { return m_changes; }
    int replacements() const { return m_replacements; }
    // Fields the last redo or undo could not write because they no longer held the text
    // expected there.
    int skipped() const { return m_skipped; }

private:
    void write(bool forward);

    QPointer<Project> m_project;
    QList<Change> m_changes;
    int m_replacements = 0;
    int m_skipped = 0;
};
