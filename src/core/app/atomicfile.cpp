#include "core/app/atomicfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <optional>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcAtomicFile, "pellucidan.app.atomicfile")

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A symbolic link at the target is written through: the file it names is replaced, the link
// stays. A chain that does not end (a loop) is refused rather than replaced by a file.
std::optional<QString> resolveLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40; ++depth) {
        if (!info.isSymLink())
            return info.absoluteFilePath();
        info.setFile(info.symLinkTarget());
    }
    return std::nullopt;
}

} // namespace

bool writeAllBytes(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const auto fail = [&path](const QString &reason) {
        const QString error = QCoreApplication::translate("atomicfile", "Cannot write %1: %2")
                                  .arg(path, reason);
        qCWarning(lcAtomicFile).noquote() << error;
        return WriteResult{false, error};
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("atomicfile", "no file name"));
    const std::optional<QString> resolved = resolveLinks(path);
    if (!resolved)
        return fail(systemError(ELOOP));
    const QString target = *resolved;
    const QFileInfo targetInfo(target);
    const QByteArray targetName = QFile::encodeName(target);

    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(systemError(EISDIR));

    // The temporary is written and flushed by hand: every write and the flush are checked
    // before the rename, so a full disk never puts a short file in the target's place.
    // Dot-named, so no reader of the folder takes a left-over one for a file of its own.
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.") + targetInfo.fileName()
                                      + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                      QLatin1Char('0')));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(systemError(errno));
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777); // the replacement keeps the file's permissions

    bool ok = writeAllBytes(fd, bytes);
    int code = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        code = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(temporary.constData(), targetName.constData()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temporary.constData());
        return fail(systemError(code));
    }
    // The rename itself survives a crash only once the folder's entry list is on disk.
    const int folder = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return WriteResult{true, QString()};
}

ReadResult readRegularFile(const QString &path, qint64 limit)
{
    ReadResult result;
    const auto fail = [&result, &path](const QString &reason) {
        result.error = QCoreApplication::translate("atomicfile", "Cannot read %1: %2").arg(path, reason);
        return result;
    };
    // Non-blocking, so that opening a pipe with no writer returns at once; checked below.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(systemError(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return fail(systemError(code));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info.st_mode) ? QCoreApplication::translate("atomicfile", "it is a folder")
                                          : QCoreApplication::translate("atomicfile", "it is not a regular file"));
    }
    if (qint64(info.st_size) > limit) {
        ::close(fd);
        return fail(QCoreApplication::translate("atomicfile", "it is larger than %1 MB").arg(limit / (1024 * 1024)));
    }
    // Taken before reading: a change while reading then shows as a change, never hides.
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    result.stamp.size = qint64(info.st_size);
    result.stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    result.stamp.takenNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    // O_NONBLOCK stays: it changes nothing for a regular file on almost every file system, and
    // a project of two thousand texts reads faster without two more system calls per file.
    // One byte past the limit at most: the file may grow while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t read = ::read(fd, chunk, sizeof chunk);
        if (read < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) { // a file system that does heed it for a regular file
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
                continue;
            }
            const int code = errno;
            ::close(fd);
            return fail(systemError(code));
        }
        if (read == 0)
            break;
        bytes.append(chunk, qsizetype(read));
        if (bytes.size() > limit) {
            ::close(fd);
            return fail(QCoreApplication::translate("atomicfile", "it is larger than %1 MB").arg(limit / (1024 * 1024)));
        }
    }
    ::close(fd);
    result.ok = true;
    result.bytes = std::move(bytes);
    return result;
}
