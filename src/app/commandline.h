#pragma once

#include <QString>
#include <QStringList>

// The parsed command line of the application.
struct CommandLine
{
    bool console = false;
    int verbose = 30;        // terminal threshold: 40 - 10 * (1 + number of -v)
    QString logfile;         // null when not given
    QString filename;        // null when not given; an existing ".plq" file
};

struct CommandLineResult
{
    enum class Status { Ok, Help, Error };
    Status status = Status::Ok;
    CommandLine options;
    QString error; // the message after "<program>: error: "
};

// Parses the arguments after the program name. FILENAME must end in ".plq" and be an existing
// regular file.
CommandLineResult parseCommandLine(const QStringList &arguments);

// "usage: pellucidan [-h] [--console] [-v] [-L LOGFILE] [FILENAME]"
QString commandLineUsage(const QString &program = QStringLiteral("pellucidan"));
// The full help text: usage, description and options.
QString commandLineHelp(const QString &program = QStringLiteral("pellucidan"));
// The usage line and "<program>: error: <message>", as printed on a parse failure.
QString commandLineErrorText(const QString &message, const QString &program = QStringLiteral("pellucidan"));
