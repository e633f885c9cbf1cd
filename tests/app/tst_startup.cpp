/*
 * Checks how the GUI program starts, both in-process and as a child process. The in-process tests
 * call parseCommandLine, the help and error texts, translationCandidates, and SingleInstance's
 * request encoding and local server directly. The process tests start the built binary with
 * environment(), which gives it a temporary HOME, its own XDG folders and its own runtime folder,
 * then check exit codes, output, log files and project locks. The hand-over test depends on order:
 * the first process must hold its project's lock before the second starts, and the second must
 * exit before the first is stopped with SIGTERM.
 */
#include "app/commandline.h"
#include "app/singleinstance.h"
#include "app/startup.h"
#include "core/storage/projectlock.h"
#include "common/testpaths.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

namespace {

// Whether the process has a handler of its own for `signal` (its SigCgt mask in /proc).
bool catchesSignal(qint64 pid, int signal)
{
    // Reads the kernel's status text for the process; returns false when it cannot be opened, as
    // happens once the process is gone.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // SigCgt holds a hex mask with bit n-1 set for each caught signal n. For SIGTERM, 15, the
        // mask 0000000000004000 gives (0x4000 >> 14) & 1 = 1. mid(7) drops the seven characters of
        // "SigCgt:".
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void verbosityCounts_data();
    void verbosityCounts();
    void logFileOption_data();
    void logFileOption();
    void projectArgumentIsChecked();
    void usageErrors_data();
    void usageErrors();
    void helpIsRecognised();
    void translationOrder();

    void badProjectArgumentsExitWithStatus2_data();
    void badProjectArgumentsExitWithStatus2();
    void helpPrintsTheDescription();
    void sigtermClosesAndLogs();
    void requestsAreReadBackOnlyWhenTheyAreProjects_data();
    void requestsAreReadBackOnlyWhenTheyAreProjects();
    void aSecondStartHandsItsProjectToTheRunningOne();
    void idleConnectionsNeverStopTheServerHearingAStart();

private:
    QString binary() const { return testpaths::binDir(u"/pellucidan"); }
    QProcessEnvironment environment(const QString &home) const;
};

// The threshold starts at 30 and drops by 10 for each flag, and grouped letters count one by one.
// So -vvv is three flags, 30 - 30 = 0, and -vvvv reaches -10.
void tst_Startup::verbosityCounts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("threshold");
    QTest::newRow("no flag shows warnings") << QStringList() << 30;
    QTest::newRow("one flag shows info") << QStringList{"-v"} << 20;
    QTest::newRow("two flags show debug") << QStringList{"-v", "--verbose"} << 10;
    QTest::newRow("grouped flags count one by one") << QStringList{"-vvv"} << 0;
    QTest::newRow("four flags let everything through") << QStringList{"-vvvv"} << -10;
}

void tst_Startup::verbosityCounts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, threshold);
    const CommandLineResult result = parseCommandLine(arguments);
    QCOMPARE(result.status, CommandLineResult::Status::Ok);
    QCOMPARE(result.options.verbose, threshold);
}

// Covers every spelling of the log option, including one grouped after -v; the %# in the first row
// passes through parsing unchanged.
void tst_Startup::logFileOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("logfile");
    QTest::newRow("short option") << QStringList{"-L", "/tmp/a-%#.log"} << "/tmp/a-%#.log";
    QTest::newRow("short option attached") << QStringList{"-L/tmp/b.log"} << "/tmp/b.log";
    QTest::newRow("long option") << QStringList{"--logfile", "/tmp/c.log"} << "/tmp/c.log";
    QTest::newRow("long option with equals") << QStringList{"--logfile=/tmp/d.log"} << "/tmp/d.log";
    QTest::newRow("after a verbosity flag") << QStringList{"-vL", "/tmp/e.log"} << "/tmp/e.log";
    QTest::newRow("absent") << QStringList{"--console"} << QString();
}

void tst_Startup::logFileOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, logfile);
    const CommandLineResult result = parseCommandLine(arguments);
    QCOMPARE(result.status, CommandLineResult::Status::Ok);
    QCOMPARE(result.options.logfile, logfile);
    // Also tells a null string from an empty one: without the option, logfile stays null.
    QCOMPARE(result.options.logfile.isNull(), logfile.isNull());
}

void tst_Startup::projectArgumentIsChecked()
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("book.plq"));
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // An existing book.plq is accepted even though the file is empty.
    CommandLineResult result = parseCommandLine({project});
    QCOMPARE(result.status, CommandLineResult::Status::Ok);
    QCOMPARE(result.options.filename, project);

    // notes.txt does not exist either, yet gets the type error, so the suffix is checked before
    // existence.
    result = parseCommandLine({QStringLiteral("notes.txt")});
    QCOMPARE(result.status, CommandLineResult::Status::Error);
    QCOMPARE(result.error, QStringLiteral("only pellucidan projects (.plq) are supported!"));

    result = parseCommandLine({QStringLiteral("missing.plq")});
    QCOMPARE(result.status, CommandLineResult::Status::Error);
    QCOMPARE(result.error, QStringLiteral("the project missing.plq does not exist!"));

    // A folder named like a project is not a project file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.plq")));
    result = parseCommandLine({dir.filePath(QStringLiteral("folder.plq"))});
    QCOMPARE(result.status, CommandLineResult::Status::Error);
}

void tst_Startup::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "unrecognized arguments: --frobnicate";
    QTest::newRow("log file without a value") << QStringList{"-L"} << "argument -L/--logfile: expected one argument";
    // After --, x.txt is taken as the project argument and fails the suffix check.
    QTest::newRow("second positional argument")
        << QStringList{"--", "x.txt"} << "only pellucidan projects (.plq) are supported!";
}

void tst_Startup::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLineResult result = parseCommandLine(arguments);
    QCOMPARE(result.status, CommandLineResult::Status::Error);
    QCOMPARE(result.error, error);
    // The full error text is the usage, then the program's error line, then a newline.
    QCOMPARE(commandLineErrorText(result.error),
             commandLineUsage() + QStringLiteral("\npellucidan: error: ") + error + u'\n');
}

void tst_Startup::helpIsRecognised()
{
    QCOMPARE(parseCommandLine({QStringLiteral("-h")}).status, CommandLineResult::Status::Help);
    // --help still gives Help when it follows another flag.
    QCOMPARE(parseCommandLine({QStringLiteral("-v"), QStringLiteral("--help")}).status,
             CommandLineResult::Status::Help);
    const QString help = commandLineHelp();
    QVERIFY(help.startsWith(QStringLiteral("usage: pellucidan [-h] [--console] [-v] [-L LOGFILE] [FILENAME]\n")));
    QVERIFY(help.contains(QStringLiteral("\nRun the pellucidan application.\n")));
    QVERIFY(help.contains(QStringLiteral("lower the threshold for messages logged to the terminal")));
    QVERIFY(help.contains(QStringLiteral("override the default log file location")));
    QVERIFY(help.contains(QStringLiteral("the pellucidan project (.plq) to open")));
}

void tst_Startup::translationOrder()
{
    using startup::translationCandidates;
    // The cases are: with true and no file name, the result is empty even for fr-CA; a file name
    // is returned alone. With false, the languages fr-CA, en-US and de give only the fr_CA file,
    // with the hyphen turned into an underscore. A list holding only EN-us gives nothing.
    QCOMPARE(translationCandidates(QString(), true, {QStringLiteral("fr-CA")}), QStringList());
    QCOMPARE(translationCandidates(QStringLiteral("pellucidan_de.qm"), true, {}),
             QStringList{QStringLiteral("pellucidan_de.qm")});
    QCOMPARE(translationCandidates(QString(), false,
                                   {QStringLiteral("fr-CA"), QStringLiteral("en-US"), QStringLiteral("de")}),
             QStringList{QStringLiteral("pellucidan_fr_CA.qm")});
    QCOMPARE(translationCandidates(QString(), false, {QStringLiteral("EN-us")}), QStringList());
}

QProcessEnvironment tst_Startup::environment(const QString &home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    // Each test's own runtime folder, so parallel runs never hand projects to each other.
    QDir(home).mkpath(QStringLiteral("runtime"));
    // The runtime folder gets read, write and search permission for its owner alone.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    // Offscreen, so the started programs need no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void tst_Startup::badProjectArgumentsExitWithStatus2_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message");
    QTest::newRow("a text file") << "notes.txt" << "pellucidan: error: only pellucidan projects (.plq) are supported!";
    QTest::newRow("a missing project") << "missing.plq" << "pellucidan: error: the project missing.plq does not exist!";
}

void tst_Startup::badProjectArgumentsExitWithStatus2()
{
    QFETCH(QString, argument);
    QFETCH(QString, message);
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(environment(home.path()));
    // The working folder is the empty home, so the relative missing.plq really is missing.
    process.setWorkingDirectory(home.path());
    process.start(binary(), {argument});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    // Standard error must hold exactly two lines: the usage line and the error line.
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("usage: pellucidan ")));
    QCOMPARE(lines.at(1), message);
    // No window, no log file: the data folder was never created.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data/pellucidan"))));
}

void tst_Startup::helpPrintsTheDescription()
{
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(environment(home.path()));
    process.start(binary(), {QStringLiteral("-h")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(QStringLiteral("Run the pellucidan application.")));
}

void tst_Startup::sigtermClosesAndLogs()
{
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(environment(home.path()));
    // %# in the pattern becomes the process id: pid 4242 writes run-4242.log, which is the name
    // built below.
    const QString pattern = home.filePath(QStringLiteral("run-%#.log"));
    process.start(binary(), {QStringLiteral("-L"), pattern});
    QVERIFY(process.waitForStarted(20000));
    const QString log = home.filePath(QStringLiteral("run-%1.log").arg(process.processId()));
    // Waits until the program has written to its log before polling for the handler.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 20000);
    // The handler is installed once the window is built; a signal before it would kill the program.
    QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(process.processId(), SIGTERM), 20000);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // SIGTERM must end in a normal exit with status 0, a message on stdout and lines in the log.
    QVERIFY(QString::fromLocal8Bit(process.readAllStandardOutput()).contains(QStringLiteral("SIGTERM received, quit.")));

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY(text.contains(QStringLiteral(" - INFO - Logging to file: ") + log));
    QVERIFY(text.contains(QStringLiteral(" - INFO - SIGTERM received. Quitting...")));
    QVERIFY(text.contains(QStringLiteral(" - INFO - Pellucidan 0.16.1")));
    QVERIFY(text.contains(QStringLiteral("  * Qt ")));
    // --logfile replaces the default location: no logs folder was made.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("data/pellucidan/logs"))));
}


void tst_Startup::requestsAreReadBackOnlyWhenTheyAreProjects_data()
{
    // Some rows round-trip paths through encodeRequest, including a tab and a newline, which the
    // raw lines use to split and to end a request. Another row encodes the empty path of a plain
    // show request. The raw lines test what decodeRequest refuses.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    QTest::newRow("a path with spaces, tabs and accents")
        << SingleInstance::encodeRequest(QStringLiteral("/home/é l/a\tb\nc.plq")) << true << "/home/é l/a\tb\nc.plq";
    QTest::newRow("only to be shown") << SingleInstance::encodeRequest(QString()) << true << QString();
    QTest::newRow("a relative path") << QByteArray("open\tnovel.plq\n") << false << QString();
    QTest::newRow("not a project") << QByteArray("open\t/etc/passwd\n") << false << QString();
    QTest::newRow("an unknown verb") << QByteArray("delete\t/a.plq\n") << false << QString();
}

void tst_Startup::requestsAreReadBackOnlyWhenTheyAreProjects()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    QVERIFY(line.endsWith('\n'));
    // decoded starts as a sentinel and is compared only when the line is accepted, so whatever a
    // rejection leaves in it is not checked.
    QString decoded = QStringLiteral("unchanged");
    QCOMPARE(SingleInstance::decodeRequest(line, &decoded), accepted);
    if (accepted)
        QCOMPARE(decoded, path);
}

void tst_Startup::aSecondStartHandsItsProjectToTheRunningOne()
{
    QTemporaryDir home;
    const QProcessEnvironment env = environment(home.path());
    QStringList markers;
    // Creates two real projects with the command-line program's new command, so both starts get
    // valid .plq files.
    for (const QString &name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        const QString marker = home.filePath(name + QStringLiteral(".plq"));
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(testpaths::binDir(u"/pellucidan-cli"), {QStringLiteral("new"), marker});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        markers << marker;
    }

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(binary(), {markers.at(0)});
    QVERIFY(first.waitForStarted(20000));
    // The first process is up once it holds the first project's lock; only then does the second
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(ProjectLock::inspect(markers.at(0)).info.pid == first.processId(), 30000);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(binary(), {markers.at(1)});
    // The second process hands over its project and exits on its own with status 0.
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);

    // The running program closed its project (unchanged: no question) and opened the other.
    QTRY_VERIFY_WITH_TIMEOUT(ProjectLock::inspect(markers.at(1)).info.pid == first.processId(), 30000);
    // The first project's lock file must be gone, so the lock was released and not just left
    // behind.
    QTRY_VERIFY(!QFileInfo::exists(ProjectLock::lockPathFor(markers.at(0))));

    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);
}

void tst_Startup::idleConnectionsNeverStopTheServerHearingAStart()
{
    QTemporaryDir runtime;
    // Points this process's runtime folder at a fresh temporary one before the server starts, as
    // environment() does for child processes.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    SingleInstance server;
    // With no project to hand over, start must make this process the primary.
    QCOMPARE(server.start(QString()), SingleInstance::Role::Primary);
    QSignalSpy requested(&server, &SingleInstance::requested);

    // Many clients that connect and never say anything.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(SingleInstance::serverPath());
    }
    // Waits until every idle client has either connected or failed, so all 200 are in place before
    // the real request.
    QTRY_VERIFY(std::all_of(idle.cbegin(), idle.cend(), [](const auto &socket) {
        return socket->state() != QLocalSocket::ConnectingState;
    }));

    // A start's request is still heard and answered.
    QLocalSocket start;
    start.connectToServer(SingleInstance::serverPath());
    QVERIFY(start.waitForConnected(3000));
    start.write(SingleInstance::encodeRequest(QStringLiteral("/tmp/Novel.plq")));
    // The request must still arrive within 5 seconds despite the idle clients, and it must carry
    // the same path.
    QVERIFY(requested.wait(5000));
    QCOMPARE(requested.first().first().toString(), QStringLiteral("/tmp/Novel.plq"));

    // The server holds only a few of them open, and none for long.
    QTRY_VERIFY(std::count_if(idle.cbegin(), idle.cend(), [](const auto &socket) {
        return socket->state() == QLocalSocket::ConnectedState;
    }) <= 16);
    // At most 16 idle clients may stay connected at first, and within 15 seconds none may be, so
    // the server closes idle clients itself.
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(idle.cbegin(), idle.cend(), [](const auto &socket) {
        return socket->state() == QLocalSocket::ConnectedState;
    }), 15000);
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
