#pragma once

// What the screenshot programs share: the project opened as the writer would, or why not.
#include "core/models/project.h"
#include "core/settings/settings.h"
#include "core/storage/loadsave.h"

#include <QStandardPaths>

#include <cstdio>

namespace shothelpers {

// Throw-away standard paths and default settings, then the project at `path`; on failure the
// reason goes to standard error.
inline bool openProject(Project &project, const char *path)
{
    QStandardPaths::setTestModeEnabled(true);
    settings().reset();
    const ProjectLoadResult loaded = loadProject(project, QString::fromLocal8Bit(path));
    if (!loaded.opened)
        std::fprintf(stderr, "%s\n", qPrintable(loaded.message));
    return loaded.opened;
}

} // namespace shothelpers
