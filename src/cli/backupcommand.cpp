// pellucidan-cli backup: a ZIP of a project, on demand.
#include "cli/command.h"
#include "cli/projectio.h"

#include "core/settings/appsettings.h"
#include "core/storage/projectbackup.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// Reads "--to DIR" and one project path, checks both, and lets projectBackup::makeBackup write the
// ZIP. It prints only the resulting path on stdout, so a script can capture it; every failure goes
// through cliUsage (status 2) or cliError (status 1).
int runBackup(const QStringList &arguments)
{
    quietLogging();
    QString path;
    QString folder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--to") {
            // The pre-increment consumes the folder value, so the loop does not see it again as a
            // path; "--to" as the last argument is a usage error.
            if (++i >= arguments.size())
                return cliUsage(QStringLiteral("--to needs a folder"));
            folder = arguments.at(i);
        } else if (const std::optional<int> status = takeProjectPath(argument, path)) {
            return *status;
        }
    }
    if (const std::optional<int> status = requireProjectFile(QStringLiteral("backup"), path))
        return *status;
    // A folder that does not exist yet passes this check and is left to makeBackup; only an
    // existing path that is not a folder is refused.
    if (!folder.isEmpty() && QFileInfo(folder).exists() && !QFileInfo(folder).isDir())
        return cliError(QStringLiteral("%1 is not a folder").arg(folder));

    projectBackup::BackupOptions options;
    options.folder = folder;
    // Only the backups folder of the program is pruned; a folder of the user's is left as it is.
    if (folder.isEmpty())
        options.keep = appSettings::backupCount();
    // keep stays at its default when --to is given, per the rule above.
    const projectBackup::BackupResult result = projectBackup::makeBackup(path, options);
    if (!result.ok)
        return cliError(QStringLiteral("no backup of %1: %2").arg(path, result.error));
    QTextStream(stdout) << result.path << '\n';
    return 0;
}

const CliCommandRegistration backupCommand({QStringLiteral("backup"), QStringLiteral("backup PATH.plq [--to DIR]"),
                                            runBackup,
    QStringLiteral("Writes a ZIP backup of the project now and prints its path. Without --to it goes\n"
                   "to the data folder's backups/ and only the newest backupCount backups are kept.")});

} // namespace
