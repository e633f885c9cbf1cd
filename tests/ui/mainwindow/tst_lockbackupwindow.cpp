// The window and the project lock (a project in use asks first; read-only never saves) and
// backups (one per close of a changed project; restored as a new project).
#include "core/models/project.h"
#include "core/settings/appsettings.h"
#include "core/settings/settings.h"
#include "core/storage/projectbackup.h"
#include "core/storage/projectlock.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/editors/mdeditcompleter.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/projectpage.h"
#include "common/scripteddialogprovider.h"
#include "ui/welcome/welcome.h"
#include "common/testhelpers.h"

#include <QAction>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

// Test class that drives a real MainWindow against project locks and close-time backups. init
// gives each test a fresh folder, fresh settings and fresh scripted dialog answers. The data
// folder and the sleeping helper process last for the whole run.
class tst_LockBackupWindow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home; // the data folder (and its backups) of the whole run
    // Recreated by init and dropped by cleanup, so each test's projects live in a new folder;
    // path() may only be used between the two.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the answers and file names that the window's dialogs take in order; its calls list
    // records each dialog shown, with title, text and kind, for the tests to check.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    // Started in initTestCase and killed in cleanupTestCase; its pid makes a lock whose holder is
    // a process still running on this machine.
    QProcess m_live; // holds "the other program's" lock

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Creates and saves an empty project at marker through the welcome page. A failing QCOMPARE or
    // QVERIFY here only returns from this helper, so the calling test carries on.
    static void createProject(MainWindow &window, const QString &marker)
    {
        window.welcomePage()->createFile(marker, true);
        QCOMPARE(window.currentProject(), marker);
        QVERIFY(window.saveDatas());
    }

    // Types into the first summary editor, then polls until the window reports unsaved changes,
    // because the flag need not flip within the key clicks themselves.
    static void type(MainWindow &window, const QString &text)
    {
        QTest::keyClicks(window.projectPage()->summaryEditors.first(), text);
        QTRY_COMPARE(window.projectDirty(), std::optional<bool>(true));
    }

    // Snapshot of every file under folder, hidden ones included, keyed by path relative to folder.
    // Two snapshots compare equal only if no file was added, removed or rewritten.
    QMap<QString, QByteArray> filesUnder(const QString &folder) const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(QDir(folder).relativeFilePath(file), readFile(file));
        }
        return files;
    }

    // A lock of the live process: the project is open in another program.
    void lockElsewhere(const QString &marker)
    {
        ProjectLockInfo holder;
        holder.host = QSysInfo::machineHostName();
        holder.pid = m_live.processId();
        holder.started = QDateTime::currentDateTimeUtc();
        holder.version = QStringLiteral("0.16.1");
        writeFile(ProjectLock::lockPathFor(marker), ProjectLock::serialize(holder));
    }

    // Runs the command-line tool's info command on a project and parses its JSON output, with
    // XDG_RUNTIME_DIR pointed at the throw-away home. A failed run logs stderr, and output that is
    // not a JSON object gives an empty object, which callers check for.
    QJsonObject info(const QString &marker) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
        const auto run = testhelpers::runCli({QStringLiteral("info"), marker}, env);
        if (run.status != 0)
            qWarning() << run.err;
        return QJsonDocument::fromJson(run.out).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The backups go to the data folder under HOME in test mode: keep it in a throw-away place.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Test mode is switched on before backupRoot is read; the check stops the run before any
        // backup could land in the real user's folder.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(projectBackup::backupRoot().startsWith(m_home.path()));
        // A ten-minute sleep keeps a live process for every test, standing for the other program.
        m_live.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(m_live.waitForStarted());
    }

    void cleanupTestCase()
    {
        m_live.kill();
        m_live.waitForFinished();
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        testhelpers::isolateUserSettings(*m_dir);
        m_dialogs = std::make_unique<ScriptedDialogProvider>();
        // Settings are reset and the backups wiped, so each test counts only the backups it made
        // itself.
        settings().reset();
        QDir(projectBackup::backupRoot()).removeRecursively();
    }

    void cleanup()
    {
        // The dialog script goes before the folder, in the reverse order of init.
        m_dialogs.reset();
        m_dir.reset();
    }

    // One row per answer to the "Project in use" question. Cancel opens nothing, Open gives
    // read-only, and Ignore opens writable and takes the lock.
    void aProjectInUseAsksBeforeOpening_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("open read-only") << int(QMessageBox::Open) << true << true;
        QTest::newRow("open anyway") << int(QMessageBox::Ignore) << true << false;
    }

    void aProjectInUseAsksBeforeOpening()
    {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        QFETCH(bool, readOnly);
        const QString marker = path(QStringLiteral("Novel.plq"));
        {
            // A first window creates the project and closes it, showing the lock is ours while
            // open and deleted on close, so the only lock left afterwards is the fake one.
            MainWindow first;
            createProject(first, marker);
            QCOMPARE(ProjectLock::inspect(marker).state, ProjectLockState::Ours);
            QVERIFY(first.closeProject());
            QVERIFY(!QFileInfo::exists(ProjectLock::lockPathFor(marker)));
        }
        lockElsewhere(marker);
        // Kept byte for byte, to show that a window which does not take over the project leaves
        // the other program's lock untouched.
        const QByteArray theirs = readFile(ProjectLock::lockPathFor(marker));

        MainWindow window;
        m_dialogs->answers = {QMessageBox::StandardButton(answer)};
        QCOMPARE(window.loadProject(marker), opened);
        QCOMPARE(m_dialogs->count(QStringLiteral("question")), 1);
        QCOMPARE(m_dialogs->calls.first().title, QStringLiteral("Project in use"));
        // The question names the holder by its pid.
        QVERIFY(m_dialogs->calls.first().text.contains(QString::number(m_live.processId())));
        QCOMPARE(window.currentProject().isEmpty(), !opened);
        QCOMPARE(window.isReadOnly(), readOnly);
        // Save needs a writable open; Save as stays available read-only but is relabelled as
        // saving a copy.
        QCOMPARE(window.actSave->isEnabled(), opened && !readOnly);
        QCOMPARE(window.actSaveAs->isEnabled(), opened);
        QCOMPARE(window.actSaveAs->text(), readOnly ? u"Save a &copy as..."_qs : u"Sa&ve as..."_qs);
        if (readOnly)
            QCOMPARE(window.windowTitle(), QStringLiteral("Novel (read-only) - Pellucidan"));
        const bool ours = opened && !readOnly;
        // Only the writable open replaces the lock with ours; after Cancel or read-only the lock
        // is still Held and its file unchanged.
        QCOMPARE(ProjectLock::inspect(marker).state, ours ? ProjectLockState::Ours : ProjectLockState::Held);
        if (!ours)
            QCOMPARE(readFile(ProjectLock::lockPathFor(marker)), theirs);
    }

    void aReadOnlyProjectIsNeverSaved()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        {
            MainWindow first;
            createProject(first, marker);
            QVERIFY(first.closeProject());
        }
        // Backups left by the first window are removed, so the final check that no backup folder
        // exists concerns only the read-only session.
        QDir(projectBackup::backupRoot()).removeRecursively();
        lockElsewhere(marker);
        const auto onDisk = [&] {
            auto files = filesUnder(path(QStringLiteral("Novel")));
            files.insert(QStringLiteral("marker"), readFile(marker));
            files.insert(QStringLiteral("lock"), readFile(ProjectLock::lockPathFor(marker)));
            return files;
        };
        const auto before = onDisk();

        MainWindow window;
        m_dialogs->answers = {QMessageBox::Open};
        QVERIFY(window.loadProject(marker));
        QVERIFY(window.isReadOnly());
        type(window, QStringLiteral("Words that stay here"));
        // In read-only mode, saveDatas refuses, Save does nothing, and neither autosave timer is
        // left running.
        QVERIFY(!window.saveDatas());
        window.actSave->trigger(); // disabled: does nothing
        QVERIFY(!window.saveTimer()->isActive());
        QVERIFY(!window.saveTimerNoChanges()->isActive());
        QTRY_COMPARE(window.projectDirty(), std::optional<bool>(true));

        // Closing offers to drop the changes or stay, never to save them.
        m_dialogs->answers = {QMessageBox::Discard};
        // Answering Discard to the close question leaves every snapshotted file and the foreign
        // lock as they were, and makes no backup.
        QVERIFY(window.closeProject());
        QCOMPARE(m_dialogs->calls.last().title, QStringLiteral("Save project?"));
        QCOMPARE(onDisk(), before);
        QVERIFY(!QFileInfo::exists(projectBackup::backupFolderFor(marker)));
    }

    void aReadOnlyProjectCanBeSavedAsACopyToWorkOn()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        const QString copy = path(QStringLiteral("Mine.plq"));
        {
            MainWindow first;
            createProject(first, marker);
            QVERIFY(first.closeProject());
        }
        lockElsewhere(marker);
        const QByteArray theirLock = readFile(ProjectLock::lockPathFor(marker));
        const auto original = filesUnder(path(QStringLiteral("Novel")));

        MainWindow window;
        m_dialogs->answers = {QMessageBox::Open};
        QVERIFY(window.loadProject(marker));
        type(window, QStringLiteral("Words worth keeping"));
        // Its own place stays out of reach, even named through the dialog.
        m_dialogs->fileNames = {marker};
        // Naming the read-only project's own marker in Save as is refused: the window stays
        // read-only and the original files are untouched.
        window.welcomePage()->saveAsFile();
        QVERIFY(window.isReadOnly());
        QCOMPARE(filesUnder(path(QStringLiteral("Novel"))), original);

        m_dialogs->fileNames = {copy};
        // Saving to a new path switches the window to the copy, writable and locked by us, while
        // the original files and the other program's lock stay as they were.
        window.welcomePage()->saveAsFile();
        QCOMPARE(window.currentProject(), copy);
        QVERIFY(!window.isReadOnly());
        QVERIFY(window.actSave->isEnabled());
        QCOMPARE(window.actSaveAs->text(), u"Sa&ve as..."_qs);
        QCOMPARE(ProjectLock::inspect(copy).state, ProjectLockState::Ours);
        QCOMPARE(readFile(ProjectLock::lockPathFor(marker)), theirLock);
        QCOMPARE(filesUnder(path(QStringLiteral("Novel"))), original);
        // All the copy's file contents are joined, so the typed text counts wherever in the copy
        // it was stored.
        QVERIFY(filesUnder(path(QStringLiteral("Mine"))).values().join().contains("Words worth keeping"));
        QVERIFY(window.closeProject());
    }

    void saveAsTakesTheLockAlongUnlessTheTargetIsInUse()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        const QString busy = path(QStringLiteral("Busy.plq"));
        const QString other = path(QStringLiteral("Other.plq"));
        MainWindow window;
        createProject(window, marker);
        // Busy.plq gets only a lock file, no project.
        lockElsewhere(busy);

        m_dialogs->fileNames = {busy};
        // A Save as onto a locked target is refused: the window stays on marker, no Busy.plq is
        // written, and both locks keep their states.
        window.welcomePage()->saveAsFile();
        QCOMPARE(window.currentProject(), marker);
        QVERIFY(!QFileInfo::exists(busy));
        QCOMPARE(ProjectLock::inspect(busy).state, ProjectLockState::Held);
        QCOMPARE(ProjectLock::inspect(marker).state, ProjectLockState::Ours);

        m_dialogs->fileNames = {other};
        // A free target takes the lock along, and the old lock file is deleted.
        window.welcomePage()->saveAsFile();
        QCOMPARE(window.currentProject(), other);
        QCOMPARE(ProjectLock::inspect(other).state, ProjectLockState::Ours);
        QVERIFY(!QFileInfo::exists(ProjectLock::lockPathFor(marker)));
        QVERIFY(window.closeProject());
        QVERIFY(!QFileInfo::exists(ProjectLock::lockPathFor(other)));
    }

    void eachCloseOfAChangedProjectLeavesABackupThatRestoresAsANewProject()
    {
        const QString marker = path(QStringLiteral("Novel.plq"));
        MainWindow window;
        createProject(window, marker);
        // Three rounds of open, type and close, each leaving one backup; round 0 uses the project
        // that createProject left open.
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                QVERIFY(window.loadProject(marker));
            type(window, QStringLiteral(" change %1").arg(i));
            QVERIFY(window.closeProject());
        }
        // Opened and closed without a change: no fourth backup.
        QVERIFY(window.loadProject(marker));
        // This close follows an open with no change, so the count below stays 3.
        QVERIFY(window.closeProject());
        const QString folder = projectBackup::backupFolderFor(marker);
        // The checks below take the first entry as the newest and the last as the oldest: the last
        // holds "change 0" but not "change 2".
        const QStringList backups = projectBackup::backupsOf(marker, folder);
        QCOMPARE(backups.size(), 3);

        // Restore the newest from the welcome page, as a new project beside the original.
        const QString restored = path(QStringLiteral("Restored.plq"));
        // The restore takes two file names in order: first the backup to read, then the new
        // project's path.
        m_dialogs->fileNames = {backups.first(), restored};
        QTest::mouseClick(window.welcomePage()->btnRestoreBackup, Qt::LeftButton);
        QCOMPARE(window.currentProject(), restored);
        QVERIFY(window.closeProject());
        // The second-to-last recorded dialog, the backup pick, carries the backup root as its
        // text.
        QCOMPARE(m_dialogs->calls.at(m_dialogs->calls.size() - 2).text, projectBackup::backupRoot());
        const QJsonObject original = info(marker);
        QVERIFY(!original.isEmpty());
        // The info output of the restored project equals the original's, since the newest backup
        // already held all three changes.
        QCOMPARE(info(restored), original);

        // From the File menu while a project is open: the open one closes, the copy opens; an
        // existing project is never restored over.
        QVERIFY(window.loadProject(marker));
        const auto originalFiles = filesUnder(path(QStringLiteral("Novel")));
        // Restoring onto an existing project's marker shows a critical message; the open project
        // stays current and its files unchanged.
        m_dialogs->fileNames = {backups.last(), marker};
        window.actRestoreBackup->trigger();
        QCOMPARE(m_dialogs->calls.last().kind, QStringLiteral("critical"));
        QCOMPARE(window.currentProject(), marker);
        QCOMPARE(filesUnder(path(QStringLiteral("Novel"))), originalFiles);

        const QString older = path(QStringLiteral("Older.plq"));
        // Restoring the oldest backup to a new path opens it; its summary cell has the first
        // change but not the last.
        m_dialogs->fileNames = {backups.last(), older};
        window.actRestoreBackup->trigger();
        QCOMPARE(window.currentProject(), older);
        QVERIFY(window.project()->mdlFlatData()->index(1, 1).data().toString().contains(QStringLiteral("change 0")));
        QVERIFY(!window.project()->mdlFlatData()->index(1, 1).data().toString().contains(QStringLiteral("change 2")));
        QCOMPARE(filesUnder(path(QStringLiteral("Novel"))), originalFiles);
    }

    void noBackupWhenTheSettingIsOff()
    {
        // With backup on close turned off, even a changed project's close leaves the backup list
        // empty.
        appSettings::setBackupOnClose(false);
        const QString marker = path(QStringLiteral("Novel.plq"));
        MainWindow window;
        createProject(window, marker);
        type(window, QStringLiteral("more"));
        QVERIFY(window.closeProject());
        QVERIFY(projectBackup::backupsOf(marker, projectBackup::backupFolderFor(marker)).isEmpty());
    }
};

QTEST_MAIN(tst_LockBackupWindow)
#include "tst_lockbackupwindow.moc"
