/*
 * Turns the arguments after the program name into a CommandLineResult, and builds the usage, help
 * and error texts that the caller prints. parseCommandLine walks the list once. Positional
 * arguments go to takeFilename, and long and grouped short options are handled inline, all writing
 * into one ParseState. A help flag returns at once. A bad project or a missing log file value sets
 * Error through fail and stops the walk. Unknown arguments are only gathered, and are reported
 * together after the walk.
 */
#include "app/commandline.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// State shared by the helpers during one parse; result is what parseCommandLine finally returns.
struct ParseState
{
    CommandLineResult result;
    // Starts at 1 and each -v adds one, so that with no -v the verbose threshold works out to 30.
    int verbosity = 1;
    bool haveFile = false;
    QStringList unrecognised;
};

// Returns false so that callers can write "return fail(...)" and stop parsing in one step.
bool fail(CommandLineResult &result, const QString &message)
{
    result.status = CommandLineResult::Status::Error;
    result.error = message;
    return false;
}

// The first positional argument is the project; any later one is only recorded as unrecognised,
// and true is returned so parsing goes on.
bool takeFilename(ParseState &state, const QString &argument)
{
    if (state.haveFile) {
        state.unrecognised << argument;
        return true;
    }
    state.haveFile = true;
    // The extension is checked before existence, so "notes.txt" gets the extension message even
    // when no such file exists.
    if (!argument.endsWith(QStringLiteral(".plq")))
        return fail(state.result, QCoreApplication::translate("commandline", "only pellucidan projects (.plq) are supported!"));
    if (!QFileInfo(argument).isFile())
        return fail(state.result, QCoreApplication::translate("commandline", "the project %1 does not exist!").arg(argument));
    state.result.options.filename = argument;
    return true;
}

} // namespace

QString commandLineUsage(const QString &program)
{
    return QStringLiteral("usage: %1 [-h] [--console] [-v] [-L LOGFILE] [FILENAME]").arg(program);
}

QString commandLineHelp(const QString &program)
{
    // Names of up to 20 characters are padded to 22 columns, so the help starts at column 24. "-L
    // LOGFILE, --logfile LOGFILE" has 29 characters, so it gets its own line and its help is
    // indented by 24 spaces to the same column.
    const auto row = [](const QString &names, const QString &help) -> QString {
        // Names and help share a line when the names leave room, as usual for help texts.
        if (names.size() <= 20)
            return QStringLiteral("  ") + names.leftJustified(22, u' ') + help + u'\n';
        return QStringLiteral("  ") + names + QStringLiteral("\n") + QString(24, u' ') + help + u'\n';
    };
    QString text = commandLineUsage(program) + QStringLiteral("\n\n");
    text += QCoreApplication::translate("commandline", "Run the pellucidan application.") + QStringLiteral("\n\n");
    text += QCoreApplication::translate("commandline", "positional arguments:") + u'\n';
    text += row(QStringLiteral("FILENAME"), QCoreApplication::translate("commandline", "the pellucidan project (.plq) to open"));
    text += u'\n' + QCoreApplication::translate("commandline", "options:") + u'\n';
    text += row(QStringLiteral("-h, --help"), QCoreApplication::translate("commandline", "show this help message and exit"));
    text += row(QStringLiteral("--console"), QCoreApplication::translate("commandline", "open a debugging console beside the main window"));
    text += row(QStringLiteral("-v, --verbose"), QCoreApplication::translate("commandline", "lower the threshold for messages logged to the terminal"));
    text += row(QStringLiteral("-L LOGFILE, --logfile LOGFILE"), QCoreApplication::translate("commandline", "override the default log file location"));
    return text;
}

QString commandLineErrorText(const QString &message, const QString &program)
{
    // For example, "usage: ... [FILENAME]\nprog: error: the project x.plq does not exist!\n".
    return commandLineUsage(program) + u'\n' + program + QStringLiteral(": error: ") + message + u'\n';
}

CommandLineResult parseCommandLine(const QStringList &arguments)
{
    ParseState state;
    CommandLineResult &result = state.result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A lone "-" and every argument after "--" count as positional, so they take the filename
        // path and its .plq check.
        if (optionsEnded || argument == u"-" || !argument.startsWith(u'-')) {
            if (!takeFilename(state, argument))
                return result;
            continue;
        }
        if (argument == u"--") {
            optionsEnded = true;
            continue;
        }
        if (argument.startsWith(QStringLiteral("--"))) {
            const qsizetype equals = argument.indexOf(u'=');
            // The option name is the text before any '='. For example, "--logfile=run.log" gives
            // the name "--logfile" and the value "run.log".
            const QString name = argument.left(equals < 0 ? argument.size() : equals);
            // "--help=x" and "--console=1" do not match here and fall through to unrecognised.
            if (name == u"--help" && equals < 0) {
                result.status = CommandLineResult::Status::Help;
                return result;
            }
            if (name == u"--console" && equals < 0) {
                result.options.console = true;
            } else if (name == u"--verbose" && equals < 0) {
                ++state.verbosity;
            } else if (name == u"--logfile") {
                if (equals >= 0) {
                    result.options.logfile = argument.mid(equals + 1);
                } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(u'-')) {
                    result.options.logfile = arguments.at(++i);
                } else {
                    fail(result, QCoreApplication::translate("commandline", "argument -L/--logfile: expected one argument"));
                    return result;
                }
            } else {
                state.unrecognised << argument;
            }
            continue;
        }
        // Short options, which may be grouped: -vv, -vL file, -Lfile.
        for (qsizetype j = 1; j < argument.size(); ++j) {
            const QChar flag = argument.at(j);
            if (flag == u'h') {
                result.status = CommandLineResult::Status::Help;
                return result;
            }
            if (flag == u'v') {
                ++state.verbosity;
            } else if (flag == u'L') {
                // "-Lrun.log" takes the rest of the group as the value. The break ends the group,
                // since nothing of it is left to read as flags.
                if (j + 1 < argument.size()) {
                    result.options.logfile = argument.mid(j + 1);
                } else if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(u'-')) {
                    result.options.logfile = arguments.at(++i);
                } else {
                    fail(result, QCoreApplication::translate("commandline", "argument -L/--logfile: expected one argument"));
                    return result;
                }
                break;
            } else {
                // An unknown first flag reports the whole argument, and a later one reports "-"
                // plus the rest. For example, "-vx" reports "-x" and drops the remainder of the
                // group.
                state.unrecognised << (j == 1 ? argument : QStringLiteral("-") + argument.mid(j));
                break;
            }
        }
    }
    // Reported only after the walk, so "-z -h" still yields Help, while "-z" alone yields an Error
    // listing "-z".
    if (!state.unrecognised.isEmpty()) {
        fail(result, QCoreApplication::translate("commandline", "unrecognized arguments: %1").arg(state.unrecognised.join(u' ')));
        return result;
    }
    // One -v gives verbosity 2 and a threshold of 20; "-vv" gives 3 and 10.
    result.options.verbose = 40 - 10 * state.verbosity;
    return result;
}
