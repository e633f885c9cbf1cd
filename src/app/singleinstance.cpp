/*
 * Keeps one running instance per user. start first tries handOver, which connects to the socket
 * path, sends one encoded request line and waits for "ok\n". If nobody confirms, start removes any
 * leftover socket and listens. The listening instance accepts connections in acceptConnection,
 * which caps their number, times them out and checks the peer's user. readRequest then decodes one
 * line, answers and emits requested. A lock file held during start stops two simultaneous starts
 * from both recreating the socket.
 */
#include "app/singleinstance.h"

#include "core/app/logging.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString logger = QStringLiteral("pellucidan.app.singleinstance");
// Bounds each wait: the lock, the connect, the write and the reply. So a start facing an
// unresponsive instance can take several times this long.
constexpr int handOverTimeoutMs = 3000;
// A request is one short line; anything longer is not ours.
constexpr qint64 maxRequestBytes = 64 * 1024;
// Connections held open at once, and how long one may stay without a request: idle clients
// must never use up the descriptors the server needs to hear the next start.
constexpr int maxConnections = 16;
constexpr int idleTimeoutMs = 5000;

bool sameUser(const QLocalSocket *socket)
{
#ifdef SO_PEERCRED
    // SO_PEERCRED yields the credentials of the connecting process; a failed query counts as
    // another user.
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
#else
    Q_UNUSED(socket);
    return true; // the socket lives in a folder only this user can enter
#endif
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::serverPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // When no runtime folder is known, a per-uid folder under the temp path is used, for example
    // "<temp>/pellucidan-1000/pellucidan-instance" for uid 1000.
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/pellucidan-%1").arg(getuid());
    return QDir(folder).filePath(QStringLiteral("pellucidan-instance"));
}

QByteArray SingleInstance::encodeRequest(const QString &projectPath)
{
    if (projectPath.isEmpty())
        return QByteArrayLiteral("show\n");
    // Every byte except unreserved characters and '/' is percent-encoded, so a tab or newline in a
    // path cannot break the one-line framing. For example, "/home/a b.plq" becomes
    // "open\t/home/a%20b.plq\n".
    return QByteArrayLiteral("open\t") + projectPath.toUtf8().toPercentEncoding("/") + '\n';
}

bool SingleInstance::decodeRequest(const QByteArray &line, QString *projectPath)
{
    // readLine keeps the newline; one trailing newline is dropped before matching.
    const QByteArray trimmed = line.endsWith('\n') ? line.chopped(1) : line;
    if (trimmed == "show") {
        projectPath->clear();
        return true;
    }
    if (!trimmed.startsWith("open\t"))
        return false;
    // mid(5) skips the five bytes of "open\t".
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(trimmed.mid(5)));
    // Only a project marker by its absolute path; nothing else is ever opened from a request.
    if (!QDir::isAbsolutePath(path) || !path.endsWith(QStringLiteral(".plq")) || path.contains(QChar(0)))
        return false;
    *projectPath = path;
    return true;
}

SingleInstance::Role SingleInstance::start(const QString &projectPath)
{
    const QString path = serverPath();
    // Creates the folder, which the temp fallback needs before a lock or socket can be made there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Two starts at the same moment must not both remove and recreate the socket.
    QLockFile election(path + QStringLiteral(".lock"));
    // A lock older than 10 s, such as one left by a crashed start, is treated as stale and taken
    // over.
    election.setStaleLockTime(10000);
    // On a timeout the start goes on without the lock. The lock is released when election goes out
    // of scope at return.
    if (!election.tryLock(handOverTimeoutMs))
        logging::log(logger, logging::Info, QStringLiteral("Could not take %1; going on alone").arg(election.fileName()));

    if (handOver(projectPath))
        return Role::HandedOver;

    // Nobody answered: a socket left there is a crashed instance's.
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    // Restricts access to the socket to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        logging::log(logger, logging::Warning,
                     QStringLiteral("Later starts cannot hand their projects here: %1 (%2)")
                         .arg(m_server->errorString(), path));
        // Failing to listen still makes this start the primary; it just cannot receive hand-overs.
        delete m_server;
        m_server = nullptr;
        return Role::Primary;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return Role::Primary;
}

bool SingleInstance::handOver(const QString &projectPath)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(handOverTimeoutMs))
        return false;
    socket.write(encodeRequest(projectPath));
    if (!socket.waitForBytesWritten(handOverTimeoutMs))
        return false;
    QElapsedTimer clock;
    clock.start();
    // waitForReadyRead can return with only part of a line, so the loop repeats. It passes the
    // remaining budget each time, so the total wait stays within handOverTimeoutMs.
    while (!socket.canReadLine() && clock.elapsed() < handOverTimeoutMs) {
        if (!socket.waitForReadyRead(int(handOverTimeoutMs - clock.elapsed())))
            break;
    }
    // Only the exact reply "ok\n" counts as confirmation; anything else makes this start run on
    // its own.
    const bool confirmed = socket.canReadLine() && socket.readLine() == "ok\n";
    if (confirmed) {
        logging::log(logger, logging::Info,
                     QStringLiteral("Handed %1 to the running Pellucidan")
                         .arg(projectPath.isEmpty() ? QStringLiteral("the start") : projectPath));
    } else {
        logging::log(logger, logging::Warning, QStringLiteral("The running Pellucidan did not answer; starting anew"));
    }
    return confirmed;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // At the cap, the oldest connection goes: a later start is always heard.
        m_open.removeIf([](const QPointer<QLocalSocket> &open) { return open.isNull(); });
        // Dead entries were removed just before, so only live connections count. With 16 live, the
        // oldest is aborted before the new one joins.
        while (m_open.size() >= maxConnections) {
            QLocalSocket *oldest = m_open.takeFirst();
            logging::log(logger, logging::Info, QStringLiteral("Too many connections; closed the oldest"));
            oldest->abort();
            oldest->deleteLater();
        }
        m_open.append(socket);
        // Every connection is aborted 5 s after it is accepted, answered or not. The socket is the
        // timer's context, so the timer is dropped if the socket is deleted first.
        QTimer::singleShot(idleTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (!sameUser(socket)) {
            logging::log(logger, logging::Warning, QStringLiteral("Refused a connection of another user"));
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // Bytes that arrived before the readyRead connection was made would not raise the signal
        // again, so they are read now.
        if (socket->bytesAvailable() > 0)
            readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    // Waits for a whole line; more than maxRequestBytes without a newline aborts the connection.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > maxRequestBytes)
            socket->abort();
        return;
    }
    QString projectPath;
    if (!decodeRequest(socket->readLine(maxRequestBytes), &projectPath)) {
        logging::log(logger, logging::Warning, QStringLiteral("Ignored a malformed request"));
        socket->abort();
        return;
    }
    // The answer goes out before requested is emitted, so the waiting start gets its confirmation
    // whatever the receivers of requested then do.
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT requested(projectPath);
}
