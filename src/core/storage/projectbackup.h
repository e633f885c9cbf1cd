#pragma once

#include <QString>
#include <QStringList>

// Backups of projects: one ZIP per backup, which is itself a project in the archive form (the
// members at their relative paths), named "<project>_<UTC time>_<tag>.zip". The tag is made from
// the project's full path, so two projects of the same name share a folder but never prune or
// compare against each other's backups.
namespace projectBackup {

// The data folder's "backups" folder.
QString backupRoot();
// A project name made safe as one folder name: no separators, no leading dots, not empty.
QString sanitizedName(const QString &projectName);
// root/<sanitized project name>; root defaults to backupRoot().
QString backupFolderFor(const QString &markerPath, const QString &root = QString());
// The backups of this project in `folder`, newest first (full paths).
QStringList backupsOf(const QString &markerPath, const QString &folder);

struct BackupOptions
{
    QString folder;             // where the ZIP goes; empty: backupFolderFor(marker)
    int keep = 0;               // keep the newest N of this project's backups there; 0 keeps all
    bool onlyIfChanged = false; // skip when the newest backup holds the same project
};

struct BackupResult
{
    bool ok = false;
    bool unchanged = false; // nothing written: the newest backup holds the same content
    QString path;           // the new backup (or the newest one when unchanged)
    QString error;
    QStringList removed; // old backups pruned
};

// Makes a backup of the project as it is on disk (not the models in memory): the members of a
// folder project, or the archive of an archive project. Foreign files are not backed up.
BackupResult makeBackup(const QString &markerPath, const BackupOptions &options = BackupOptions());

struct RestoreResult
{
    bool ok = false;
    QString path; // the new project's marker
    QString error;
};

// Writes a backup out as a new project at targetMarker, which must not exist yet (nor its
// folder): a version-1 backup becomes a folder project, anything else an archive copy. Only
// member paths are ever unpacked, so no entry of a damaged or hostile archive lands elsewhere.
RestoreResult restoreBackup(const QString &backupPath, const QString &targetMarker);

} // namespace projectBackup
