/*
 * Writes a group of files so that each target is replaced whole, by a rename, only after its new
 * bytes are on disk. stage writes each file's bytes to a dot-named temporary beside it, or in a
 * staging folder. flush forces the temporaries to disk, and commit renames each one over its
 * target and records a FileStamp of the written bytes. The calls go in that order: commit flushes
 * first when flush was not called, and the destructor removes temporaries that were never
 * committed. stampOfFile and changedSince use these stamps to tell whether a target changed after
 * it was written.
 */
#include "core/storage/durablebatch.h"

#include "core/app/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDurableBatch, "pellucidan.storage.durablebatch")

namespace {

// Coarsest modification-time grain among the filesystems a project may live on (FAT: 2 s).
constexpr qint64 timeGrainNs = 2'000'000'000;

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString cannotWrite(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("atomicfile", "Cannot write %1: %2").arg(path, reason);
}

// Reads the real-time clock in nanoseconds, the same clock that sets modification times, so the
// two can be compared.
qint64 nowNs()
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// takenNs is the moment the stamp was made, not the moment the file was written; changedSince
// compares the two.
FileStamp stampOf(const struct stat &info)
{
    FileStamp stamp;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.takenNs = nowNs();
    return stamp;
}

} // namespace

FileStamp stampOfFile(const QString &path)
{
    struct stat info {};
    // A failed stat, or anything other than a regular file, gives an invalid stamp.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return stampOf(info);
}

bool changedSince(const QString &path, const FileStamp &stamp, const QByteArray &known)
{
    const FileStamp now = stampOfFile(path);
    // A file that cannot be stamped, a missing one for instance, is reported as unchanged.
    if (!now.isValid())
        return false;
    // A size that differs from the known bytes decides the case without reading the file.
    if (now.size != qint64(known.size()))
        return true;
    // Same size and time, and the time well before the stamp was taken: no later write can
    // hide in the same tick of the clock.
    if (stamp.isValid() && now.size == stamp.size && now.modifiedNs == stamp.modifiedNs
        && now.modifiedNs + timeGrainNs < stamp.takenNs)
        return false;
    // Example: with the modification time at 10.0 s and the stamp taken at 13.0 s, 12.0 < 13.0 and
    // the read is skipped. With the stamp taken at 11.0 s, the file is read and compared byte for
    // byte.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // cannot tell: treat as changed rather than overwrite blindly
    return file.readAll() != known;
}

DurableBatch::~DurableBatch()
{
    // Removes the temporaries still staged. Commit empties the list, so files already committed
    // are not touched.
    for (const Staged &staged : std::as_const(m_staged))
        ::unlink(QFile::encodeName(staged.temporary).constData());
}

bool DurableBatch::stage(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo target(path);
    // Without a staging folder the temporary goes beside its target, on the same filesystem, where
    // rename can replace the target.
    const QString folder = m_stagingFolder.isEmpty() ? target.absolutePath() : m_stagingFolder;
    struct stat existing {};
    // The target is stat'ed only for its permissions; a target that does not exist yet is fine.
    const bool exists = ::stat(QFile::encodeName(path).constData(), &existing) == 0;

    // Dot-named, so no reader of the folder ever takes a left-over temporary for a member.
    int fd = -1;
    QString temporary;
    // Tries up to 16 random names. O_EXCL makes a name already taken fail with EEXIST and try
    // again, while any other error stops at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = folder + QStringLiteral("/.") + target.fileName()
            + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = cannotWrite(path, systemError(errno));
        return false;
    }
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777); // the replacement keeps the file's permissions
    bool ok = writeAllBytes(fd, bytes);
    int code = ok ? 0 : errno;
    struct stat written {};
    // The fstat after writing gives the stamp of exactly these bytes. Rename keeps the size and
    // modification time, so the stamp also holds for the target after commit.
    if (ok && ::fstat(fd, &written) != 0) {
        ok = false;
        code = errno;
    }
    // close can report a delayed write error, so its failure also fails the stage; the code of the
    // first error is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(QFile::encodeName(temporary).constData());
        *error = cannotWrite(path, systemError(code));
        return false;
    }
    m_staged.append({path, temporary, stampOf(written)});
    // Any new stage means the batch must be flushed again.
    m_flushed = false;
    return true;
}

bool DurableBatch::flush(QString *error)
{
    // A second flush with nothing staged since does nothing.
    if (m_flushed)
        return true;
    QString reason;
    if (!flushStaged(m_staged, &reason)) {
        // On failure every temporary is removed and the batch is emptied, so a commit after a
        // failed flush renames nothing.
        for (const Staged &file : std::as_const(m_staged)) {
            ::unlink(QFile::encodeName(file.temporary).constData());
        }
        m_staged.clear();
        qCWarning(lcDurableBatch).noquote() << "Cannot flush the files of a save:" << reason;
        if (error)
            *error = reason;
        return false;
    }
    m_flushed = true;
    return true;
}

bool DurableBatch::flushStaged(const QList<Staged> &staged, QString *reason)
{
    auto fail = [reason](int code) {
        *reason = systemError(code);
        return false;
    };
    // A few files are flushed one by one; past that, one flush of each filesystem carries them
    // all at once (it also flushes what other programs wrote there, so it is not worth it for
    // the one text of an ordinary save).
    constexpr qsizetype fewFiles = 8;
#ifdef __linux__
    // Example: a save of 20 files on one filesystem costs one syncfs instead of 20 fsyncs.
    if (staged.size() > fewFiles) {
        QHash<dev_t, QString> filesystems;
        for (const Staged &file : staged) {
            struct stat info {};
            if (::stat(QFile::encodeName(file.temporary).constData(), &info) != 0)
                return fail(errno);
            // One temporary per device is enough to open that filesystem for syncfs.
            if (!filesystems.contains(info.st_dev))
                filesystems.insert(info.st_dev, file.temporary);
        }
        for (const QString &member : std::as_const(filesystems)) {
            const int fd = ::open(QFile::encodeName(member).constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                return fail(errno);
            const int synced = ::syncfs(fd);
            // errno is saved before close, which may change it.
            const int code = errno;
            ::close(fd);
            if (synced != 0)
                return fail(code);
        }
    }
    // On Linux with more than eight files, syncfs has already run and the per-file loop is
    // skipped; on other systems every file is fsynced.
    const bool flushEach = staged.size() <= fewFiles;
#else
    const bool flushEach = true;
#endif
    for (qsizetype i = 0; flushEach && i < staged.size(); ++i) {
        const Staged &file = staged.at(i);
        const int fd = ::open(QFile::encodeName(file.temporary).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            const int code = errno;
            if (fd >= 0)
                ::close(fd);
            return fail(code);
        }
        ::close(fd);
    }
    return true;
}

DurableBatch::Outcome DurableBatch::commit()
{
    Outcome outcome;
    if (!m_flushed) {
        // A copy is taken because a failed flush clears m_staged, and each file must still be
        // reported as failed.
        const QList<Staged> staged = m_staged;
        QString reason;
        if (!flush(&reason)) {
            for (const Staged &file : staged)
                outcome.failed.append({file.target, cannotWrite(file.target, reason)});
            return outcome;
        }
    }
    // The batch is emptied before renaming, so the destructor never unlinks a temporary that has
    // already become a target.
    const QList<Staged> staged = std::exchange(m_staged, {});
    m_flushed = false;

    for (const Staged &file : std::as_const(staged)) {
        // Each rename replaces its target in one step. A failure affects only that file, and the
        // remaining files are still committed.
        if (::rename(QFile::encodeName(file.temporary).constData(), QFile::encodeName(file.target).constData()) != 0) {
            const int code = errno;
            ::unlink(QFile::encodeName(file.temporary).constData());
            outcome.failed.append({file.target, cannotWrite(file.target, systemError(code))});
            continue;
        }
        outcome.committed.append({file.target, file.stamp});
    }
    return outcome;
}
