/*
 * Forwards SIGINT and SIGTERM to the event loop. The C handler writes the signal number as one
 * byte into one end of a socket pair. A socket notifier on the other end wakes readSignal, which
 * emits received for each byte. The pair lives at file scope and is created by the first watcher;
 * later watchers reuse it.
 */
#include "app/signalwatcher.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSignals, "pellucidan.app.signalwatcher")

namespace {

// The value -1 marks a pair that has not been created yet.
int pipeEnds[2] = {-1, -1};

void onSignal(int signal)
{
    // The number is cut to one byte, which holds SIGINT and SIGTERM.
    const unsigned char byte = static_cast<unsigned char>(signal);
    const ssize_t ignored = ::write(pipeEnds[0], &byte, 1);
    (void)ignored;
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent)
{
    // When the pair cannot be made, m_notifier stays null, so isActive reports false and the
    // destructor leaves the handlers alone.
    if (pipeEnds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qCWarning(lcSignals) << "Cannot watch SIGINT and SIGTERM:" << strerror(errno);
        return;
    }
    for (int end : pipeEnds) // a full pipe must never block the handler; reads drain it
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::readSignal);

    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

// Restores the default actions, so a later signal ends the process instead of writing to a pair
// that no notifier reads.
SignalWatcher::~SignalWatcher()
{
    if (!m_notifier)
        return;
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

QString SignalWatcher::signalName(int signal)
{
    switch (signal) {
    case SIGINT: return QStringLiteral("SIGINT");
    case SIGTERM: return QStringLiteral("SIGTERM");
    default: return QStringLiteral("signal %1").arg(signal);
    }
}

void SignalWatcher::readSignal()
{
    unsigned char byte = 0;
    // The read end is non-blocking, so the loop drains every queued byte and stops at the first
    // read that returns nothing.
    while (::read(pipeEnds[1], &byte, 1) == 1)
        Q_EMIT received(int(byte));
}
