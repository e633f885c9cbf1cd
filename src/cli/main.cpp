#include "cli/command.h"
#include "core/app/version.h"
#include "core/compile/converters.h"
#include "core/storage/htmltext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

QList<CliCommand> &cliCommands()
{
    static QList<CliCommand> commands;
    return commands;
}

int cliError(const QString &message, int status)
{
    // Messages name files, and a file name may hold control characters (an escape sequence that
    // clears the terminal, a bidirectional override): they are shown as \xNN. Line breaks and
    // tabs stay, for the reports of outside programs.
    QString shown;
    shown.reserve(message.size());
    for (const QChar c : message) {
        const char16_t code = c.unicode();
        if ((code < 0x20 && code != u'\n' && code != u'\t') || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029
            || (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069))
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    QTextStream(stderr) << "pellucidan-cli: " << shown << '\n';
    return status;
}

int cliUsage(const QString &message)
{
    return cliError(message + QStringLiteral(" (see pellucidan-cli --help)"), 2);
}

static void printHelp()
{
    QTextStream out(stdout);
    out << "Usage: pellucidan-cli COMMAND [ARGUMENTS...]\n"
           "       pellucidan-cli --help | --version\n\n"
           "A headless companion of Pellucidan for scripts and CI.\n";
    auto commands = cliCommands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
    if (!commands.isEmpty()) {
        out << "\nCommands:\n";
        for (const auto &command : commands)
            out << "  pellucidan-cli " << command.synopsis << '\n';
        out << "\n\"pellucidan-cli COMMAND --help\" describes one command.\n";
    }
    out << "\nExit status: 0 success, 1 a problem with the project or a failed save, 2 usage.\n";
}

static const CliCommand *findCommand(const QString &name)
{
    for (const auto &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

static int printCommandHelp(const CliCommand &command)
{
    QTextStream out(stdout);
    out << "Usage: pellucidan-cli " << command.synopsis << '\n';
    if (!command.help.isEmpty())
        out << '\n' << command.help.trimmed() << '\n';
    out << "\nExit status: 0 success, 1 a problem with the project or a failed save, 2 usage.\n";
    return 0;
}

// The commands report problems themselves, one line each; Qt's own notices (such as the
// missing runtime folder when run as root) would only clutter the output of scripts.
static void cliMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool ours = context.category && qstrncmp(context.category, "pellucidan", 10) == 0;
    if (type == QtCriticalMsg || type == QtFatalMsg || (ours && type == QtWarningMsg))
        QTextStream(stderr) << "pellucidan-cli: " << message << '\n';
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(cliMessageHandler);
    // The story models paint colour swatches and read the palette, which needs a GUI application;
    // without a display the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pellucidan"));
    QCoreApplication::setApplicationName(QStringLiteral("pellucidan"));
    QCoreApplication::setApplicationVersion(getVersion());
    // Texts stored as HTML by older versions are read through pandoc when it is there.
    htmlText::setConverter(&HTML2PlainText);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return cliUsage(QStringLiteral("no command given"));
    const QString name = arguments.takeFirst();
    if (name == u"-h" || name == u"--help" || name == u"help") {
        if (!arguments.isEmpty()) {
            const CliCommand *command = findCommand(arguments.first());
            if (!command)
                return cliUsage(QStringLiteral("unknown command \"%1\"").arg(arguments.first()));
            return printCommandHelp(*command);
        }
        printHelp();
        return 0;
    }
    if (name == u"--version" || name == u"-V") {
        QTextStream(stdout) << "pellucidan-cli " << getVersion() << '\n';
        return 0;
    }
    if (const CliCommand *command = findCommand(name)) {
        // Only right after the command name: later arguments may be values ("set … title --help").
        if (!arguments.isEmpty() && (arguments.first() == u"--help" || arguments.first() == u"-h"))
            return printCommandHelp(*command);
        return command->run(arguments);
    }
    return cliUsage(QStringLiteral("unknown command \"%1\"").arg(name));
}
