#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What running an outside program gave.
struct ProcessResult
{
    bool started = false;  // false: the program could not be started (see error)
    bool timedOut = false; // the program was stopped after the time-out
    bool crashed = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    QString error; // why it failed to start, crashed or was stopped; empty otherwise

    bool finishedCleanly() const { return started && !timedOut && !crashed && exitCode == 0; }
};

// Generous: a long book through LaTeX takes minutes, yet a hung program must not block forever.
inline constexpr int kDefaultProcessTimeoutMs = 10 * 60 * 1000;

// Runs `program` with an argument list (never through a shell), writes `input` to its standard
// input and closes it, and collects both output streams until it ends or the time-out passes.
// Shows the application's wait cursor meanwhile when there is a GUI.
ProcessResult runProcess(const QString &program, const QStringList &arguments,
                         const QByteArray &input = QByteArray(),
                         int timeoutMs = kDefaultProcessTimeoutMs);

// The program and its arguments as a bracketed list of quoted texts, for error reports.
QString commandLineText(const QString &program, const QStringList &arguments);
