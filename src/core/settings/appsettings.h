#pragma once

// Typed access to the application settings (Qt's settings store, organisation and application
// "pellucidan") that the core reads; the window's layout keys stay with the window.
namespace appSettings {

// "backupOnClose": a backup of the project when it closes, if it changed since the last one.
bool backupOnClose();
void setBackupOnClose(bool enabled);
// "backupCount": how many backups of each project are kept (at least 1).
int backupCount();
void setBackupCount(int count);

} // namespace appSettings
