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

#include <csignal>
#include <sys/resource.h>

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
    process.start(QStringLiteral(PELLUCIDAN_BIN_DIR "/pellucidan-cli"), arguments);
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

} // namespace testhelpers
