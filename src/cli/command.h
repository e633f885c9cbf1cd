#pragma once

#include <QStringList>

// One sub-command of pellucidan-cli. Each command file registers itself with a static
// CliCommandRegistration, so adding a command touches only its own file and the CMake list.
struct CliCommand
{
    QString name;
    QString synopsis; // one usage line, without the program name
    // Receives the arguments after the command name; returns the exit status
    // (0 success, 1 problem with the project or input, 2 usage).
    int (*run)(const QStringList &arguments) = nullptr;
    QString help; // what "pellucidan-cli COMMAND --help" prints below the usage line
};

QList<CliCommand> &cliCommands();

struct CliCommandRegistration
{
    explicit CliCommandRegistration(CliCommand command) { cliCommands().append(std::move(command)); }
};

// Helpers shared by the commands: one clear line on stderr, and the usage exit.
int cliError(const QString &message, int status = 1);
int cliUsage(const QString &message);
