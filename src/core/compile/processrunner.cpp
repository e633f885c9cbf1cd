/*
 * Runs an outside program synchronously. The input is written at once and the write channel is
 * closed; the run is then polled in steps of at most a second, with both output streams drained at
 * each step, until the program ends or the time-out kills it. Start failure, time-out, crash and
 * exit code are gathered in a ProcessResult. A scoped BusyCursor shows the wait cursor during the
 * run, only in a GUI application's main thread. commandLineText renders a command for logs and
 * messages.
 */
#include "core/compile/processrunner.h"

#include <QCoreApplication>
#include <QCursor>
#include <QThread>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>

Q_LOGGING_CATEGORY(lcProcess, "pellucidan.compile.processrunner")

namespace {

// The wait cursor only exists in the application; the command-line tool has no cursor.
class BusyCursor
{
public:
    BusyCursor()
    {
        // Cursors belong to the GUI thread; a run on a worker thread leaves them alone.
        m_active = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr
                   && QThread::currentThread() == QCoreApplication::instance()->thread();
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    // Restores only a cursor it set itself, keeping the override-cursor stack balanced.
    ~BusyCursor()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_active = false;
};

} // namespace

ProcessResult runProcess(const QString &program, const QStringList &arguments,
                         const QByteArray &input, int timeoutMs)
{
    ProcessResult result;
    BusyCursor busy;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    qCDebug(lcProcess).noquote() << "Running" << commandLineText(program, arguments);
    process.start(QIODevice::ReadWrite);
    // If the program does not come up within 30 seconds, started stays false and exitCode stays
    // -1.
    if (!process.waitForStarted(30000)) {
        result.error = QCoreApplication::translate("processRunner", "Could not start \"%1\": %2").arg(program, process.errorString());
        qCWarning(lcProcess).noquote() << result.error;
        return result;
    }
    result.started = true;

    // QProcess buffers the input and keeps writing it while it waits below, draining both
    // outputs at the same time, so a large book cannot dead-lock against the pipes.
    QElapsedTimer clock;
    clock.start();
    if (!input.isEmpty())
        process.write(input);
    // Closing the channel sends end-of-file after the buffered input, which a program reading its
    // input to the end needs in order to finish.
    process.closeWriteChannel();

    while (process.state() != QProcess::NotRunning) {
        // The budget left: with the default 600000 ms and 599500 ms elapsed, 500 ms remain.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            process.kill();
            process.waitForFinished(5000);
            result.timedOut = true;
            // The seconds are rounded up: 1500 ms reads "2 seconds".
            result.error = QCoreApplication::translate("processRunner", "\"%1\" did not finish within %2 seconds and was stopped.")
                               .arg(program)
                               .arg((timeoutMs + 999) / 1000);
            qCWarning(lcProcess).noquote() << result.error;
            break;
        }
        // Each wait lasts at most one second, so the deadline is checked and the pipes are drained
        // at least that often.
        process.waitForFinished(int(qMin<qint64>(left, 1000)));
        result.standardOutput += process.readAllStandardOutput();
        result.standardError += process.readAllStandardError();
    }
    // Collects what arrived after the loop's last read.
    result.standardOutput += process.readAllStandardOutput();
    result.standardError += process.readAllStandardError();
    // After a time-out the killed process's exit code is not read, so exitCode stays -1.
    if (!result.timedOut) {
        result.exitCode = process.exitCode();
        if (process.exitStatus() == QProcess::CrashExit) {
            result.crashed = true;
            result.error = QCoreApplication::translate("processRunner", "\"%1\" stopped unexpectedly: %2").arg(program, process.errorString());
            qCWarning(lcProcess).noquote() << result.error;
        }
    }
    return result;
}

QString commandLineText(const QString &program, const QStringList &arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size() + 1);
    // Backslashes are doubled before quotes are escaped, so the escape's own backslash is not
    // doubled: it's becomes 'it\'s'.
    for (const QString &part : QStringList{program} + arguments)
        quoted.append(u'\'' + QString(part).replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")) + u'\'');
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}
