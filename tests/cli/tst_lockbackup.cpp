// The project lock and backups seen from outside: pellucidan-cli and two running programs.
#include "core/storage/projectlock.h"
#include "common/testhelpers.h"
#include "common/testpaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

// Each test drives pellucidan-cli, and in one test the pellucidan program, as child processes
// whose home and data folders lie in a fresh temporary directory, then checks results only through
// files on disk, exit statuses and printed output.
class tst_LockBackup : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() and destroyed in cleanup(), so each test function starts from an empty
    // directory and leaves nothing behind.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Started once in initTestCase() and killed in cleanupTestCase(), so its pid names a running
    // process on this host through every test.
    QProcess m_live; // a process that stays alive: the holder of "someone else's" lock

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Points HOME and the XDG folders into the test directory, so backups the tools make without
    // --to land under home/data, which is why tests look in
    // home/data/pellucidan/pellucidan/backups/Novel; the offscreen platform lets the GUI program
    // start without a display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("home/runtime")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    testhelpers::CliRun cli(const QStringList &arguments) const
    {
        return testhelpers::runCli(arguments, environment());
    }

    // Runs info and parses its standard output; if the run fails or prints no JSON object,
    // fromJson gives a null document and object() an empty one, which the backup test rejects with
    // isEmpty().
    QJsonObject info(const QString &project) const
    {
        const auto run = cli({QStringLiteral("info"), project});
        return QJsonDocument::fromJson(run.out).object();
    }

    // Creates Name.plq from the "Short Story" template and returns its path even when creation
    // fails; the failure is only warned about, so the caller's later checks are what fail.
    QString newProject(const QString &name = QStringLiteral("Novel"))
    {
        const QString marker = path(name + QStringLiteral(".plq"));
        const auto run = cli({QStringLiteral("new"), marker, QStringLiteral("--template"), QStringLiteral("Short Story")});
        if (run.status != 0)
            qWarning() << run.err;
        return marker;
    }

    // Everything of the project on disk: the marker and its folder.
    QMap<QString, QByteArray> projectFiles(const QString &marker) const
    {
        QMap<QString, QByteArray> files{{QFileInfo(marker).fileName(), readFile(marker)}};
        // Drops the ".plq" suffix: dir/Novel.plq becomes dir/Novel, the project folder beside the
        // marker.
        const QString folder = marker.chopped(4);
        // Hidden files are included and keys are relative to the test directory, such as
        // "Novel/...", so two snapshots taken around a refused command compare byte for byte.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(QDir(m_dir->path()).relativeFilePath(file), readFile(file));
        }
        return files;
    }

    // Writes a lock file in the format ProjectLock itself serializes, naming this host and the
    // given pid, so any tool that reads it sees the project as held by that process.
    void lockBy(const QString &marker, qint64 pid)
    {
        ProjectLockInfo holder;
        holder.host = QSysInfo::machineHostName();
        holder.pid = pid;
        holder.started = QDateTime::currentDateTimeUtc();
        holder.version = QStringLiteral("0.16.1");
        writeFile(ProjectLock::lockPathFor(marker), ProjectLock::serialize(holder));
    }

    // Zip files directly in the folder, sorted by name; a folder that does not exist gives an
    // empty list.
    QStringList backupsIn(const QString &folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(testpaths::binDir(u"/pellucidan-cli")), "pellucidan-cli is not built");
        // Needs a sleep executable on PATH; 600 seconds outlasts the whole test run.
        m_live.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(m_live.waitForStarted());
    }

    void cleanupTestCase()
    {
        m_live.kill();
        // Waits so the killed process is reaped before the test binary exits.
        m_live.waitForFinished();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Qt expects XDG_RUNTIME_DIR to exist, be owned by the user and have mode 0700, so it is
        // made with owner-only permissions before any tool runs.
        QVERIFY(QDir().mkpath(path(QStringLiteral("home/runtime"))));
        QFile::setPermissions(path(QStringLiteral("home/runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void cleanup() { m_dir.reset(); }

    // A backup made with --to prints its zip path, and info opened on that zip reports the same
    // outline, characters and labels as the original project.
    void backupMakesAZipThatOpensAsTheSameProject()
    {
        const QString marker = newProject();
        const auto run = cli({QStringLiteral("backup"), marker, QStringLiteral("--to"), path(QStringLiteral("saved"))});
        QVERIFY2(run.status == 0, run.err.constData());
        // trimmed() drops the newline the CLI prints after the path.
        const QString backup = QString::fromUtf8(run.out).trimmed();
        QVERIFY2(backup.startsWith(path(QStringLiteral("saved/Novel_"))) && backup.endsWith(QLatin1String(".zip")),
                 qPrintable(backup));
        const QJsonObject original = info(marker);
        const QJsonObject copy = info(backup);
        QVERIFY(!original.isEmpty());
        QCOMPARE(copy.value(QStringLiteral("outline")), original.value(QStringLiteral("outline")));
        QCOMPARE(copy.value(QStringLiteral("characters")), original.value(QStringLiteral("characters")));
        QCOMPARE(copy.value(QStringLiteral("labels")), original.value(QStringLiteral("labels")));

        // Without --to, into the data folder's backups, one more each time it is asked.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(cli({QStringLiteral("backup"), marker}).status, 0);
        // Two runs must leave two zip files, so two backups taken in a row get different names
        // instead of one replacing the other.
        QCOMPARE(backupsIn(path(QStringLiteral("home/data/pellucidan/pellucidan/backups/Novel"))).size(), 2);
    }

    // Usage errors must exit with 2 and a project that does not exist with 1; both print only to
    // standard error.
    void backupUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("no project") << QStringList{QStringLiteral("backup")} << 2;
        QTest::newRow("--to without folder") << QStringList{QStringLiteral("backup"), QStringLiteral("Novel.plq"), QStringLiteral("--to")} << 2;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("backup"), QStringLiteral("Novel.plq"), QStringLiteral("--all")} << 2;
        QTest::newRow("a missing project") << QStringList{QStringLiteral("backup"), QStringLiteral("Missing.plq")} << 1;
    }

    void backupUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        newProject();
        // Relative .plq names become paths in the test directory: "Novel.plq" then names the
        // project just created, so those rows fail on their options alone, while "Missing.plq"
        // names nothing.
        for (QString &argument : arguments) {
            if (argument.endsWith(QLatin1String(".plq")))
                argument = path(argument);
        }
        const auto run = cli(arguments);
        QCOMPARE(run.status, status);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    void savingIntoAProjectInUseNeedsForce_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // "PROJECT" sits at index 1 and is replaced by the real marker path in the test.
        QTest::newRow("save") << QStringList{QStringLiteral("save"), QStringLiteral("PROJECT")};
        QTest::newRow("save as folder") << QStringList{QStringLiteral("save"), QStringLiteral("PROJECT"), QStringLiteral("--zip")};
        QTest::newRow("set") << QStringList{QStringLiteral("set"), QStringLiteral("PROJECT"), QStringLiteral("2"),
                                            QStringLiteral("title"), QStringLiteral("Changed")};
    }

    void savingIntoAProjectInUseNeedsForce()
    {
        QFETCH(QStringList, arguments);
        const QString marker = newProject();
        arguments.replace(1, marker);
        // The lock names m_live, a live process, so the CLI sees the project as held by someone
        // else.
        lockBy(marker, m_live.processId());
        // Kept to prove afterwards that a forced save does not rewrite or remove the other
        // holder's lock.
        const QByteArray lock = readFile(ProjectLock::lockPathFor(marker));
        const auto before = projectFiles(marker);

        const auto refused = cli(arguments);
        QCOMPARE(refused.status, 1);
        // The refusal must name the option that overrides it and the pid of the holder.
        QVERIFY2(refused.err.contains("--force") && refused.err.contains(QByteArray::number(m_live.processId())),
                 refused.err.constData());
        QCOMPARE(projectFiles(marker), before);

        // --force goes right after "set", or after the project path for save: {"save", marker,
        // "--zip"} becomes {"save", marker, "--force", "--zip"}, and {"set", marker, "2", ...}
        // becomes {"set", "--force", marker, "2", ...}.
        arguments.insert(arguments.first() == u"set" ? 1 : 2, QStringLiteral("--force"));
        const auto forced = cli(arguments);
        QVERIFY2(forced.status == 0, forced.err.constData());
        // The holder still has it open: its lock stays as it was.
        QCOMPARE(readFile(ProjectLock::lockPathFor(marker)), lock);
    }

    // The lock names a pid whose process has already ended; the CLI treats it as abandoned, saves
    // without --force and removes the lock when done.
    void aLockLeftByADeadProcessIsTakenOver()
    {
        const QString marker = newProject();
        QProcess gone;
        gone.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(gone.waitForStarted());
        lockBy(marker, gone.processId());
        // Killing and waiting reaps the process, so its pid no longer names a running process when
        // the CLI checks it.
        gone.kill();
        QVERIFY(gone.waitForFinished());

        const auto run = cli({QStringLiteral("set"), marker, QStringLiteral("2"), QStringLiteral("title"), QStringLiteral("Kept")});
        QVERIFY2(run.status == 0, run.err.constData());
        // The lock the CLI took over is gone once it finishes.
        QVERIFY(!QFileInfo::exists(ProjectLock::lockPathFor(marker)));
        QVERIFY(QJsonDocument(info(marker)).toJson().contains("Kept"));
    }

    // Two programs on one project: the first holds it, a save from outside is refused, a
    // SIGKILL leaves the lock behind and the next program takes it over without asking.
    void aKilledProgramsLockIsTakenOverByTheNextOne()
    {
        const QString app = testpaths::binDir(u"/pellucidan");
        QVERIFY2(QFileInfo::exists(app), "pellucidan is not built");
        const QString marker = newProject();
        const QString lockPath = ProjectLock::lockPathFor(marker);

        QProcess first;
        first.setProcessEnvironment(environment());
        first.start(app, {marker});
        QVERIFY(first.waitForStarted());
        // The program writes its lock some time after it starts, so this polls up to 30 seconds
        // until the lock names its pid.
        QTRY_VERIFY_WITH_TIMEOUT(ProjectLock::inspect(marker).info.pid == first.processId(), 30000);
        QCOMPARE(ProjectLock::inspect(marker).state, ProjectLockState::Held);
        // While the program holds the lock, a save from the CLI without --force exits with 1.
        QCOMPARE(cli({QStringLiteral("save"), marker}).status, 1);

        ::kill(pid_t(first.processId()), SIGKILL);
        // SIGKILL gives the program no chance to remove its lock, so the file remains but names a
        // dead pid and inspect() reports it Stale.
        QVERIFY(first.waitForFinished());
        QCOMPARE(ProjectLock::inspect(marker).state, ProjectLockState::Stale);

        QProcess second;
        second.setProcessEnvironment(environment());
        second.start(app, {marker});
        QVERIFY(second.waitForStarted());
        // The second program replaces the stale lock with its own pid without any option.
        QTRY_VERIFY_WITH_TIMEOUT(ProjectLock::inspect(marker).info.pid == second.processId(), 30000);

        // A normal end (SIGTERM closes the window) leaves a backup and removes the lock.
        ::kill(pid_t(second.processId()), SIGTERM);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lockPath));
        // Exactly one backup: the killed program made none, the cleanly ended one made one.
        QCOMPARE(backupsIn(path(QStringLiteral("home/data/pellucidan/pellucidan/backups/Novel"))).size(), 1);
    }
};

// Runs the test without a GUI application; the GUI runs only in the child processes.
QTEST_GUILESS_MAIN(tst_LockBackup)
#include "tst_lockbackup.moc"
