#pragma once

// Small helpers several test units share: whole-file reads and writes, running the built
// pellucidan-cli, and pointing the user's settings at a throw-away folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>
#include "common/testpaths.h"

namespace testhelpers {

// While alive, no file of this process may grow past `bytes`: a write beyond fails as on a full
// disk, for the superuser too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old {};
    void (*m_handler)(int) = nullptr;
};

// Writes bytes to path, creating the folders on the way; fails the calling test when it cannot.
inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's bytes, or "<missing>" so a comparison shows the file was not there.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct CliRun
{
    int status = -1; // -1 when the command crashed or did not finish in time
    QByteArray out;
    QByteArray err;
};

// Runs the built pellucidan-cli with the given environment, feeding input on standard input.
inline CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment,
                     const QByteArray &input = QByteArray(), int timeoutMs = 60000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(testpaths::binDir(u"/pellucidan-cli"), arguments);
    process.waitForStarted();
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    CliRun run;
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    if (finished && process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Points the user's QSettings at dir/config and empties the application's own settings there.
inline void isolateUserSettings(const QTemporaryDir &dir)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir.filePath(QStringLiteral("config")));
    QSettings(QStringLiteral("pellucidan"), QStringLiteral("pellucidan")).clear();
}

// A small tmpfs mounted on a fresh folder for as long as the object lives, so a test can fill it
// and watch writers meet a real full disk. Mounting needs root (as in CI); elsewhere the test
// skips with the reason, except under CI=true, where not being able to mount is a failure.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes = 64 * 1024)
    {
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        m_path = m_dir.filePath(QStringLiteral("disk"));
        QDir().mkpath(m_path);
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_reason = QStringLiteral("cannot mount a small tmpfs (%1); run as root to test a full disk")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // Takes every free byte with a hidden filler file; new files can still be created (the
    // inodes are not the limit), but no byte can be written to them.
    bool fill()
    {
        const QByteArray name = QFile::encodeName(filePath(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace testhelpers

// Mounts `disk` (a testhelpers::SmallDisk) or ends the test: failing under CI=true, skipping elsewhere.
#define PELLUCIDAN_REQUIRE_SMALL_DISK(disk)                                                                   \
    do {                                                                                                       \
        if (!(disk).mounted()) {                                                                               \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                           \
                QFAIL(qPrintable((disk).reason()));                                                            \
            QSKIP(qPrintable((disk).reason()));                                                                \
        }                                                                                                      \
    } while (false)
