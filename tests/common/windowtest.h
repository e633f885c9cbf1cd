#pragma once

// What every window test starts from: its own folder holding the user's settings, a scripted
// dialog provider, and the project settings as a new project has them.
#include "common/scripteddialogprovider.h"
#include "common/testhelpers.h"
#include "core/settings/settings.h"

#include <QTemporaryDir>

#include <memory>

namespace windowtest {

// A folder made beforehand (to point HOME into it first) is kept.
inline void start(std::unique_ptr<QTemporaryDir> &dir, std::unique_ptr<ScriptedDialogProvider> &dialogs)
{
    if (!dir)
        dir = std::make_unique<QTemporaryDir>();
    testhelpers::isolateUserSettings(*dir);
    dialogs = std::make_unique<ScriptedDialogProvider>();
    settings().reset();
}

inline void stop(std::unique_ptr<QTemporaryDir> &dir, std::unique_ptr<ScriptedDialogProvider> &dialogs)
{
    dialogs.reset();
    dir.reset();
}

} // namespace windowtest
