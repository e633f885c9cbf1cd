#include "core/storage/projectlock.h"

#include "core/app/version.h"
#include "core/storage/folderstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <optional>
#include <utility>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcProjectLock, "pellucidan.storage.projectlock")

namespace {

// A lock is a few hundred bytes; anything much larger at its place is not one.
constexpr qint64 maxLockSize = 16 * 1024;
const char *const programTag = "pellucidan-lock";

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(maxLockSize + 1);
}

QString bootId()
{
    static const QString id = QString::fromLatin1(readSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
    return id;
}

// Field 22 of /proc/<pid>/stat: the process's start in clock ticks since boot; -1 when unknown.
qint64 processStartTick(qint64 pid)
{
    const QByteArray stat = readSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // The command name (field 2) may hold blanks and parentheses: count from its last ")".
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // After the name, field 3 is at index 0, so field 22 is at index 19.
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const qint64 tick = fields.at(19).toLongLong(&ok);
    return ok ? tick : -1;
}

bool processIsAlive(const ProjectLockInfo &info)
{
    if (info.pid <= 0)
        return false;
    // After a reboot no process of the earlier boot runs any more.
    if (!info.bootId.isEmpty() && !bootId().isEmpty() && info.bootId != bootId())
        return false;
    if (::kill(pid_t(info.pid), 0) != 0 && errno != EPERM)
        return false;
    // The id may since have gone to another process: its start tells them apart.
    if (info.pidStart >= 0) {
        const qint64 tick = processStartTick(info.pid);
        if (tick >= 0 && tick != info.pidStart)
            return false;
    }
    return true;
}

std::optional<ProjectLockInfo> parse(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > maxLockSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("program")).toString() != QLatin1String(programTag))
        return std::nullopt;
    ProjectLockInfo info;
    info.host = object.value(QStringLiteral("host")).toString();
    info.pid = qint64(object.value(QStringLiteral("pid")).toDouble());
    info.started = QDateTime::fromString(object.value(QStringLiteral("started")).toString(), Qt::ISODate);
    info.version = object.value(QStringLiteral("version")).toString();
    info.bootId = object.value(QStringLiteral("bootId")).toString();
    info.pidStart = qint64(object.value(QStringLiteral("pidStart")).toDouble(-1));
    info.token = object.value(QStringLiteral("token")).toString();
    if (info.host.isEmpty() || info.pid <= 0)
        return std::nullopt;
    return info;
}

// Creates `path` holding `bytes`, failing when anything stands there: the bytes go to a
// temporary file first and are linked into place, so nobody ever reads a half-written lock.
bool createExclusively(const QString &path, const QByteArray &bytes, bool replace, QString *error)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".tmp-" + QByteArray::number(qint64(::getpid())) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.constData());
        *error = QString::fromLocal8Bit(std::strerror(writeErrno));
        return false;
    }
    int status = replace ? ::rename(temp.constData(), target.constData()) : ::link(temp.constData(), target.constData());
    int linkErrno = errno;
    if (!replace && status != 0 && linkErrno != EEXIST) {
        // Some file systems have no hard links; an exclusive create is the next best thing.
        const int direct = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (direct >= 0) {
            status = ::write(direct, bytes.constData(), size_t(bytes.size())) == bytes.size() ? 0 : -1;
            linkErrno = errno;
            ::fsync(direct);
            ::close(direct);
        } else {
            linkErrno = errno;
        }
    }
    if (!replace)
        ::unlink(temp.constData());
    if (status != 0) {
        *error = QString::fromLocal8Bit(std::strerror(linkErrno));
        return false;
    }
    syncDirectory(QFileInfo(path).absolutePath());
    return true;
}

} // namespace

ProjectLock::~ProjectLock()
{
    release();
}

QString ProjectLock::lockPathFor(const QString &markerPath)
{
    const QFileInfo marker(markerPath);
    return marker.absolutePath() + QStringLiteral("/.") + marker.fileName() + QStringLiteral(".lock");
}

ProjectLockInfo ProjectLock::currentProcess()
{
    ProjectLockInfo info;
    info.host = QSysInfo::machineHostName();
    info.pid = qint64(::getpid());
    info.started = QDateTime::currentDateTimeUtc();
    info.version = getVersion();
    info.bootId = bootId();
    info.pidStart = processStartTick(info.pid);
    info.token = QString::number(QRandomGenerator::system()->generate64(), 16);
    return info;
}

QByteArray ProjectLock::serialize(const ProjectLockInfo &info)
{
    QJsonObject object{
        {QStringLiteral("program"), QLatin1String(programTag)},
        {QStringLiteral("host"), info.host},
        {QStringLiteral("pid"), double(info.pid)},
        {QStringLiteral("started"), info.started.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("version"), info.version},
    };
    if (!info.bootId.isEmpty())
        object.insert(QStringLiteral("bootId"), info.bootId);
    if (info.pidStart >= 0)
        object.insert(QStringLiteral("pidStart"), double(info.pidStart));
    if (!info.token.isEmpty())
        object.insert(QStringLiteral("token"), info.token);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

ProjectLockStatus ProjectLock::inspect(const QString &markerPath)
{
    ProjectLockStatus status;
    status.path = lockPathFor(markerPath);
    struct stat st;
    if (::lstat(QFile::encodeName(status.path).constData(), &st) != 0) {
        // Only a missing file is free; anything we cannot even look at may be in use.
        status.state = errno == ENOENT ? ProjectLockState::Free : ProjectLockState::Foreign;
        return status;
    }
    if (!S_ISREG(st.st_mode) || st.st_size > maxLockSize) {
        status.state = ProjectLockState::Foreign;
        return status;
    }
    const std::optional<ProjectLockInfo> info = parse(readSmallFile(status.path));
    if (!info) {
        status.state = ProjectLockState::Foreign;
        return status;
    }
    status.info = *info;
    if (info->host != QSysInfo::machineHostName())
        status.state = ProjectLockState::Elsewhere;
    else if (info->pid == qint64(::getpid()) && (info->bootId.isEmpty() || info->bootId == bootId()))
        status.state = ProjectLockState::Ours;
    else
        status.state = processIsAlive(*info) ? ProjectLockState::Held : ProjectLockState::Stale;
    return status;
}

ProjectLock::AcquireResult ProjectLock::acquire(const QString &markerPath, Mode mode)
{
    release();
    AcquireResult result;
    const QString path = lockPathFor(markerPath);
    const QByteArray bytes = serialize(currentProcess());
    // Two tries: a lock that vanishes between the look and the write is simply free.
    for (int attempt = 0; attempt < 2; ++attempt) {
        result.before = inspect(markerPath);
        const ProjectLockState state = result.before.state;
        if (state == ProjectLockState::Foreign) {
            result.error = QCoreApplication::translate("ProjectLock", "%1 is not a lock file of this program; it is left alone.").arg(path);
            return result;
        }
        const bool mayReplace = state == ProjectLockState::Stale || state == ProjectLockState::Ours
            || (mode == Mode::TakeOver && state != ProjectLockState::Free);
        if (state != ProjectLockState::Free && !mayReplace) {
            result.error = QCoreApplication::translate("ProjectLock", "The project is in use (%1).").arg(path);
            return result;
        }
        QString error;
        // Two programs taking over one stale lock at once: only the one whose lock stands won.
        if (createExclusively(path, bytes, state != ProjectLockState::Free, &error) && readSmallFile(path) == bytes) {
            if (state == ProjectLockState::Stale)
                qCInfo(lcProjectLock).noquote() << "Took over the stale lock" << path << "of process"
                                                << result.before.info.pid << "(no longer running)";
            else if (state == ProjectLockState::Held || state == ProjectLockState::Elsewhere)
                qCWarning(lcProjectLock).noquote() << "Took over the lock" << path << "of process"
                                                   << result.before.info.pid << "on" << result.before.info.host;
            m_path = path;
            m_written = bytes;
            result.ok = true;
            return result;
        }
        if (!error.isEmpty() && (state != ProjectLockState::Free || !QFileInfo::exists(path))) {
            result.error = QCoreApplication::translate("ProjectLock", "Cannot write the lock file %1: %2").arg(path, error);
            qCWarning(lcProjectLock).noquote() << result.error;
            return result;
        }
        // Someone created it between the look and the write: look again.
    }
    result.error = QCoreApplication::translate("ProjectLock", "The project is in use (%1).").arg(path);
    return result;
}

void ProjectLock::release()
{
    if (m_path.isEmpty())
        return;
    const QString path = std::exchange(m_path, QString());
    const QByteArray written = std::exchange(m_written, QByteArray());
    // Another instance may have taken the lock over ("open anyway"): then it is theirs.
    if (readSmallFile(path) != written) {
        qCInfo(lcProjectLock).noquote() << "The lock" << path << "is no longer ours; left in place";
        return;
    }
    if (!QFile::remove(path))
        qCWarning(lcProjectLock).noquote() << "Cannot remove the lock" << path;
}
