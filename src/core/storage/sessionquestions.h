#pragma once

#include "core/models/project.h"

#include <QStringList>

struct ProjectLockStatus;

// The writer's answer when the project about to be opened is held by another program.
enum class ProjectInUseAnswer {
    ReadOnly,   // open it without ever saving
    OpenAnyway, // take the lock over
    Cancel,
};

// Every question the open project's session may have to ask. The window answers with its
// dialogs; tests answer with scripts. Each call may run an event loop.
class SessionQuestions
{
public:
    virtual ~SessionQuestions() = default;

    // Files that are not the project's stand where a save must write (full paths): true moves
    // them aside, false saves nothing.
    virtual bool moveFilesAside(const QStringList &files) = 0;
    // Files of ours another program changed since they were read or written (full paths), which
    // the save would replace.
    virtual OutsideChangeAnswer filesChangedOnDisk(const QStringList &files) = 0;
    // Texts another program changed that have no unsaved edits here (full paths): true loads them.
    virtual bool reloadChangedTexts(const QStringList &files) = 0;
    // The project is in use by another program.
    virtual ProjectInUseAnswer projectInUse(const QString &markerPath, const ProjectLockStatus &status) = 0;
};
