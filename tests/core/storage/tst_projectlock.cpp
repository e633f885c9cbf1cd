/*
 * Tests ProjectLock, the lock file kept beside a project's marker. inspect reads whatever stands
 * at the lock path and sorts it into a state: free, ours, held by a live process here, stale, held
 * on another host, or foreign content. acquire decides from that state and its mode whether to
 * write its own lock, and release removes the lock only while it is still what that holder wrote.
 * initTestCase keeps one sleeping process alive as a live holder and records the id of another
 * that it kills; place writes each kind of holder record for the data-driven cases.
 */
#include "core/storage/projectformat.h"
#include "core/storage/projectlock.h"
#include "common/testhelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using testhelpers::readFile;
using testhelpers::writeFile;

class tst_ProjectLock : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_live;  // a process that runs for the whole test: a live holder on this host
    // The id of a process started and then killed in initTestCase, used for a holder that no
    // longer runs.
    qint64 m_deadPid = 0;

    QString marker() const { return m_dir->filePath(QStringLiteral("Novel.plq")); }
    // The lock path is derived from the marker; the first case shows it is a hidden file beside
    // the marker.
    QString lockFile() const { return ProjectLock::lockPathFor(marker()); }

    // Builds a holder record for pid on host, this machine by default, started now.
    ProjectLockInfo holder(qint64 pid, const QString &host = QSysInfo::machineHostName()) const
    {
        ProjectLockInfo info;
        info.host = host;
        info.pid = pid;
        info.started = QDateTime::currentDateTimeUtc();
        info.version = QStringLiteral("0.16.1");
        return info;
    }

    // What stands at the lock's place for each row of the tables below.
    void place(const QString &kind)
    {
        // For nothing, the place is left empty.
        if (kind == u"nothing")
            return;
        if (kind == u"directory") {
            // mkpath puts a directory exactly where the lock file would go.
            QVERIFY(QDir().mkpath(lockFile()));
            return;
        }
        QByteArray bytes;
        if (kind == u"this process") {
            bytes = ProjectLock::serialize(holder(QCoreApplication::applicationPid()));
        } else if (kind == u"a live process") {
            bytes = ProjectLock::serialize(holder(m_live.processId()));
        } else if (kind == u"a dead process") {
            bytes = ProjectLock::serialize(holder(m_deadPid));
        } else if (kind == u"a process of an earlier boot") {
            ProjectLockInfo info = holder(m_live.processId());
            info.bootId = QStringLiteral("00000000-0000-0000-0000-000000000000");
            bytes = ProjectLock::serialize(info);
        } else if (kind == u"a reused process id") {
            ProjectLockInfo info = holder(m_live.processId());
            info.pidStart = 1; // the live process started later than this
            bytes = ProjectLock::serialize(info);
        } else if (kind == u"another host") {
            // Pid 1 with a host name that is not this machine's.
            bytes = ProjectLock::serialize(holder(1, QStringLiteral("elsewhere.invalid")));
        } else if (kind == u"a note of the writer") {
            // Text that is not a serialized lock.
            bytes = "call the editor on Monday\n";
        } else if (kind == u"an empty file") {
            bytes = QByteArray();
        }
        writeFile(lockFile(), bytes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // sleep keeps m_live running while the cases run; cleanupTestCase kills it.
        m_live.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(m_live.waitForStarted());
        QProcess dead;
        dead.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY(dead.waitForStarted());
        m_deadPid = dead.processId();
        // Killed and waited for, so the recorded id belongs to no running child of this test.
        dead.kill();
        QVERIFY(dead.waitForFinished());
        QVERIFY(m_deadPid > 0);
    }

    void cleanupTestCase()
    {
        m_live.kill();
        m_live.waitForFinished();
    }

    void init() { m_dir = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_dir.reset(); }

    void theLockIsNeverAProjectMember()
    {
        const QString name = QFileInfo(lockFile()).fileName();
        // The lock is a dot-named file formed from the marker's name, in the marker's folder, and
        // projectFormat treats that name as no member at the top level or in the outline or
        // characters folders.
        QCOMPARE(name, QStringLiteral(".Novel.plq.lock"));
        QCOMPARE(QFileInfo(lockFile()).absolutePath(), QFileInfo(marker()).absolutePath());
        for (const QString &prefix : {QString(), QStringLiteral("outline/"), QStringLiteral("characters/")})
            QVERIFY2(!projectFormat::isMemberPath(prefix + name), qPrintable(prefix + name));
    }

    void inspectTellsWhoHoldsTheProject_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("inUse");
        QTest::newRow("no lock") << "nothing" << int(ProjectLockState::Free) << false;
        // Ours is not in use: the running process may open its own project again.
        QTest::newRow("this process") << "this process" << int(ProjectLockState::Ours) << false;
        QTest::newRow("a live process here") << "a live process" << int(ProjectLockState::Held) << true;
        QTest::newRow("a dead process here") << "a dead process" << int(ProjectLockState::Stale) << false;
        QTest::newRow("a process of an earlier boot") << "a process of an earlier boot" << int(ProjectLockState::Stale) << false;
        QTest::newRow("a process id now used by another") << "a reused process id" << int(ProjectLockState::Stale) << false;
        QTest::newRow("another host") << "another host" << int(ProjectLockState::Elsewhere) << true;
        // Anything that does not parse as a lock, an empty file included, or a directory is
        // Foreign and counts as in use.
        QTest::newRow("a file that is no lock") << "a note of the writer" << int(ProjectLockState::Foreign) << true;
        QTest::newRow("an empty file") << "an empty file" << int(ProjectLockState::Foreign) << true;
        QTest::newRow("a directory") << "directory" << int(ProjectLockState::Foreign) << true;
    }

    void inspectTellsWhoHoldsTheProject()
    {
        QFETCH(QString, standing);
        QFETCH(int, state);
        QFETCH(bool, inUse);
        place(standing);
        const ProjectLockStatus status = ProjectLock::inspect(marker());
        QCOMPARE(int(status.state), state);
        QCOMPARE(status.inUse(), inUse);
        QCOMPARE(status.path, lockFile());
        if (standing == u"another host")
            QCOMPARE(status.info.host, QStringLiteral("elsewhere.invalid"));
    }

    void acquireTakesOnlyWhatItMay_data()
    {
        QTest::addColumn<QString>("standing");
        QTest::addColumn<bool>("takeOver");
        QTest::addColumn<bool>("ok");
        QTest::newRow("free") << "nothing" << false << true;
        QTest::newRow("stale, taken over silently") << "a dead process" << false << true;
        QTest::newRow("held here, asked politely") << "a live process" << false << false;
        QTest::newRow("held here, opened anyway") << "a live process" << true << true;
        QTest::newRow("held elsewhere, asked politely") << "another host" << false << false;
        QTest::newRow("held elsewhere, opened anyway") << "another host" << true << true;
        QTest::newRow("a foreign file, even when forced") << "a note of the writer" << true << false;
        QTest::newRow("a directory, even when forced") << "directory" << true << false;
    }

    void acquireTakesOnlyWhatItMay()
    {
        QFETCH(QString, standing);
        QFETCH(bool, takeOver);
        QFETCH(bool, ok);
        place(standing);
        const QByteArray before = readFile(lockFile());
        ProjectLock lock;
        // TakeOver replaces a live or remote holder but never foreign content; IfFree takes only a
        // free or stale place.
        const auto result = lock.acquire(marker(), takeOver ? ProjectLock::Mode::TakeOver : ProjectLock::Mode::IfFree);
        QCOMPARE(result.ok, ok);
        QCOMPARE(lock.isHeld(), ok);
        if (ok) {
            QCOMPARE(ProjectLock::inspect(marker()).state, ProjectLockState::Ours);
            QCOMPARE(ProjectLock::inspect(marker()).info.pid, QCoreApplication::applicationPid());
        } else {
            QVERIFY(!result.error.isEmpty());
            QCOMPARE(readFile(lockFile()), before); // whatever stood there is untouched
        }
        lock.release();
        if (ok)
            QVERIFY(!QFileInfo::exists(lockFile()));
        else
            QCOMPARE(readFile(lockFile()), before);
        // No temporary file is left beside the marker.
        const QStringList left = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // At most the untouched foreign item remains; after a successful run the folder is empty,
        // since no marker is ever created.
        QVERIFY2(left.size() <= 1, qPrintable(left.join(u", ")));
    }

    // release leaves alone a lock whose contents another holder rewrote after this one acquired
    // it.
    void releaseLeavesALockSomeoneElseTookOver()
    {
        {
            ProjectLock lock;
            QVERIFY(lock.acquire(marker()).ok);
            // Another instance opened the project anyway and wrote its own lock.
            writeFile(lockFile(), ProjectLock::serialize(holder(m_live.processId())));
        } // released here
        QCOMPARE(ProjectLock::inspect(marker()).state, ProjectLockState::Held);
    }

    // Two ProjectLock objects in one process: the second sees Ours in result.before and takes the
    // lock, and only its own release removes the file.
    void aSecondHolderInThisProcessSeesItsOwnLock()
    {
        ProjectLock first;
        QVERIFY(first.acquire(marker()).ok);
        // The same program (say, a second window) finds the lock its own and may take it.
        ProjectLock second;
        const auto result = second.acquire(marker());
        QVERIFY(result.ok);
        QCOMPARE(result.before.state, ProjectLockState::Ours);
        first.release(); // no longer what the first one wrote: left alone
        QVERIFY(QFileInfo::exists(lockFile()));
        second.release();
        QVERIFY(!QFileInfo::exists(lockFile()));
    }
};

// No GUI application is created; QCoreApplication is enough, and its pid is what place records for
// this process.
QTEST_GUILESS_MAIN(tst_ProjectLock)
#include "tst_projectlock.moc"
