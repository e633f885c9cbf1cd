/*
 * Routes messages from named loggers to a list of outputs, the terminal and optional files, all
 * held in one function-static State guarded by a recursive mutex. A message passes two filters:
 * the level found for its logger by walking up its dotted name, then each output's own threshold.
 * setUp must come first: it seeds the levels, adds the terminal, sends Qt's messages into log and
 * installs the terminate handler. logToFile adds files afterwards, and shutdown restores Qt's
 * previous handler and drops every output.
 */
#include "core/app/logging.h"

#include "core/app/functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdio>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace logging {

namespace {

struct Output
{
    int threshold = Debug;
    bool isFile = false;
    QString path;
    std::unique_ptr<QFile> file; // null for the terminal
};

struct State
{
    // Recursive, so a log call reached again on the same thread while the lock is held does not
    // deadlock.
    QRecursiveMutex mutex;
    // Keyed by dotted logger name; the empty name is the root that every lookup ends at, seeded at
    // Warning.
    QHash<QString, int> levels{{QString(), Warning}};
    std::vector<Output> outputs;
    bool handlerInstalled = false;
    QtMessageHandler previousHandler = nullptr;
};

State &state()
{
    static State s;
    return s;
}

void writeTerminal(const QString &line)
{
    // Converted with the local 8-bit encoding and flushed after every line, so terminal output is
    // not held back.
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // QtCriticalMsg maps to Error and QtFatalMsg to Critical; any type not listed stays Critical.
    int level = Critical;
    switch (type) {
    case QtDebugMsg: level = Debug; break;
    case QtInfoMsg: level = Info; break;
    case QtWarningMsg: level = Warning; break;
    case QtCriticalMsg: level = Error; break;
    case QtFatalMsg: level = Critical; break;
    }
    const QString logger = context.category && *context.category
                               ? QString::fromUtf8(context.category)
                               : QStringLiteral("qt.???");
    // With a debug build of Qt, two extra Debug lines carrying the source location and function
    // precede each message, filtered like any other.
    if (QLibraryInfo::isDebugBuild()) {
        const QString file = context.file ? QString::fromUtf8(context.file)
                                          : QStringLiteral("<unknown source file>");
        const QString function = context.function ? QString::fromUtf8(context.function)
                                                  : QStringLiteral("<unknown function>");
        log(logger, Debug, QStringLiteral(" @ %1 : %2").arg(file).arg(context.line));
        log(logger, Debug, QStringLiteral(" ! %1").arg(function));
    }
    log(logger, level, message);
}

[[noreturn]] void terminateHandler()
{
    QString description = QStringLiteral("unknown error");
    // The current exception is rethrown so its type can be caught and its what() text read;
    // terminate without an active exception gets its own description.
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &e) {
            description = QString::fromLocal8Bit(e.what());
        } catch (...) {
            description = QStringLiteral("non-standard exception");
        }
    } else {
        description = QStringLiteral("terminate called without an active exception");
    }
    void *frames[64];
    // Takes up to 64 frames; backtrace_symbols returns one malloc'd block, released with free once
    // the names are copied.
    const int count = backtrace(frames, 64);
    QString trace;
    if (char **symbols = backtrace_symbols(frames, count)) {
        for (int i = 0; i < count; ++i)
            trace += QStringLiteral("\n  ") + QString::fromLocal8Bit(symbols[i]);
        std::free(symbols);
    }
    log(QStringLiteral("pellucidan"), Critical,
        QStringLiteral("An unhandled exception has occurred!\n%1%2").arg(description, trace));
    // _Exit ends the process at once with status 1, without static destructors or atexit handlers;
    // file outputs flush each line, so the report is already written.
    std::_Exit(1);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString levelName(int level)
{
    switch (level) {
    case Debug: return QStringLiteral("DEBUG");
    case Info: return QStringLiteral("INFO");
    case Warning: return QStringLiteral("WARNING");
    case Error: return QStringLiteral("ERROR");
    case Critical: return QStringLiteral("CRITICAL");
    default: return QStringLiteral("Level %1").arg(level);
    }
}

int thresholdFromVerbosity(int counter)
{
    // Each verbosity count lowers the threshold by 10: 0 gives 40, 1 gives 30, and 3 gives 10.
    return 40 - 10 * counter;
}

void setLoggerLevel(const QString &logger, int level)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.levels.insert(logger, level);
}

int effectiveLevel(const QString &logger)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    QString name = logger;
    // The nearest configured ancestor wins: "qt.text.font" tries "qt.text.font", then "qt.text",
    // then "qt", then the root. An empty name goes straight to the root.
    while (!name.isEmpty()) {
        const auto it = s.levels.constFind(name);
        if (it != s.levels.constEnd())
            return *it;
        const qsizetype dot = name.lastIndexOf(u'.');
        name = dot < 0 ? QString() : name.left(dot);
    }
    return s.levels.value(QString(), Warning);
}

QString formatTerminalLine(int level, const QString &message)
{
    return levelName(level) + QStringLiteral("> ") + message;
}

QString formatFileLine(const QDateTime &time, const QString &logger, int level, const QString &message)
{
    const QString stamp = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz"));
    return stamp + QStringLiteral(" - ") + logger + QStringLiteral(" - ") + levelName(level) +
           QStringLiteral(" - ") + message;
}

void log(const QString &logger, int level, const QString &message)
{
    // Checked before this function locks and reads the clock, so a message its logger filters out
    // costs only the lookup.
    if (level < effectiveLevel(logger))
        return;
    State &s = state();
    QMutexLocker lock(&s.mutex);
    const QDateTime now = QDateTime::currentDateTime();
    for (Output &output : s.outputs) {
        if (level < output.threshold)
            continue;
        if (output.file) {
            output.file->write(formatFileLine(now, logger, level, message).toUtf8() + '\n');
            output.file->flush(); // a crash right after must not lose the line
        } else {
            writeTerminal(formatTerminalLine(level, message));
        }
    }
}

void integrateQtLogging()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // Repeated calls keep the first saved handler, which shutdown restores.
    if (s.handlerInstalled)
        return;
    s.previousHandler = qInstallMessageHandler(qtMessageHandler);
    s.handlerInstalled = true;
}

void setUp(int consoleLevel)
{
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        // The root stays at Warning, while the program's own loggers and Qt's pass messages from
        // Debug up, leaving the choice to the output thresholds.
        s.levels.insert(QString(), Warning);
        s.levels.insert(QStringLiteral("pellucidan"), Debug);
        s.levels.insert(QStringLiteral("qt"), Debug);
        Output terminal;
        terminal.threshold = consoleLevel;
        s.outputs.push_back(std::move(terminal));
    }
    // Our own categories are Qt messages, so the handler goes in now rather than after the
    // application object: nothing logged during start-up bypasses the outputs.
    integrateQtLogging();
    // Unhandled exceptions are reported by terminateHandler through the outputs set up above.
    std::set_terminate(terminateHandler);
    log(QStringLiteral("pellucidan"), Debug, QStringLiteral("Logging to STDERR."));
}

QString formatLogName(const QString &pattern, qint64 pid, const QDateTime &now)
{
    QString withPid;
    withPid.reserve(pattern.size() + 8);
    // The first pass turns "%#" into the process id unless a '%' precedes it. So
    // "pellucidan#%#.log" with id 4242 gives "pellucidan#4242.log", while "%%#" is left for the
    // second pass to turn into a literal "%#".
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) == u'#' &&
            (i == 0 || pattern.at(i - 1) != u'%')) {
            withPid += QString::number(pid);
            ++i;
        } else {
            withPid += pattern.at(i);
        }
    }

    const QDate date = now.date();
    const QTime time = now.time();
    QString result;
    for (qsizetype i = 0; i < withPid.size(); ++i) {
        const QChar c = withPid.at(i);
        if (c != u'%' || i + 1 >= withPid.size()) {
            result += c;
            continue;
        }
        const QChar conversion = withPid.at(++i);
        switch (conversion.unicode()) {
        case 'Y': result += QString::number(date.year()); break;
        case 'y': result += twoDigits(date.year() % 100); break;
        case 'm': result += twoDigits(date.month()); break;
        case 'd': result += twoDigits(date.day()); break;
        case 'H': result += twoDigits(time.hour()); break;
        case 'I': result += twoDigits(time.hour() % 12 == 0 ? 12 : time.hour() % 12); break;
        case 'M': result += twoDigits(time.minute()); break;
        case 'S': result += twoDigits(time.second()); break;
        case 'j': result += QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QLatin1Char('0')); break;
        case '%': result += u'%'; break;
        default: {
            // The remaining conversions (names of days and months, %p, %Z...) as the C library
            // writes them for this time.
            std::tm tm{};
            tm.tm_year = date.year() - 1900;
            tm.tm_mon = date.month() - 1;
            tm.tm_mday = date.day();
            tm.tm_hour = time.hour();
            tm.tm_min = time.minute();
            tm.tm_sec = time.second();
            // dayOfWeek runs from 1 (Monday) to 7 (Sunday), and modulo 7 gives the 0-for-Sunday
            // count std::tm uses; tm_yday is zero-based.
            tm.tm_wday = date.dayOfWeek() % 7;
            tm.tm_yday = date.dayOfYear() - 1;
            tm.tm_isdst = -1;
            const QByteArray format = QByteArray("%") + char(conversion.toLatin1());
            char buffer[128] = {};
            // A conversion character outside Latin-1 becomes 0 and skips strftime. When strftime
            // writes nothing, including for output longer than the 128-byte buffer, the two
            // characters are kept as they were.
            const size_t written = conversion.toLatin1() != 0
                                       ? std::strftime(buffer, sizeof buffer, format.constData(), &tm)
                                       : 0;
            if (written > 0)
                result += QString::fromLocal8Bit(buffer, qsizetype(written));
            else
                result += u'%' + conversion;
        }
        }
    }
    return result;
}

QString formatLogName(const QString &pattern)
{
    return formatLogName(pattern, QCoreApplication::applicationPid(), QDateTime::currentDateTime());
}

int pruneLogs(const QString &folder, const QDateTime &now)
{
    int deleted = 0;
    const QDir dir(folder);
    // Every regular file in the folder counts, hidden ones included; links and other entries are
    // skipped.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile())
            continue;
        QDateTime changed = entry.metadataChangeTime();
        // The metadata-change time comes first and the birth time is the fallback; a file with
        // neither is kept.
        if (!changed.isValid())
            changed = entry.birthTime();
        if (!changed.isValid())
            continue;
        // Days are whole and truncated: a file changed 34 days and 23 hours ago counts 34 and
        // stays. One of 35 days or more is removed if the system allows it.
        const qint64 days = changed.secsTo(now) / 86400;
        if (days >= 35 && QFile::remove(entry.absoluteFilePath()))
            ++deleted;
    }
    return deleted;
}

QString getDefaultLogFile()
{
    const QString folder = writablePath(QStringLiteral("logs"));
    // Old files are pruned each time the default is asked for; the returned path is still a
    // pattern, which logToFile formats.
    pruneLogs(folder);
    return QDir(folder).filePath(QStringLiteral("%Y-%m-%d_%H-%M-%S_pellucidan#%#.log"));
}

bool logToFile(int fileLevel, const QString &pattern)
{
    // Every pattern, given or default, goes through formatLogName, so a given pattern may use the
    // same conversions.
    const QString path = formatLogName(pattern.isEmpty() ? getDefaultLogFile() : pattern);
    auto file = std::make_unique<QFile>(path);
    // Truncate empties an existing file of the same name. On failure, the warning reaches only the
    // outputs already open.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        log(QStringLiteral("pellucidan"), Warning,
            QStringLiteral("Cannot log to file '%1'. Reason: %2").arg(path, file->errorString()));
        return false;
    }
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        Output output;
        output.threshold = fileLevel;
        output.isFile = true;
        output.path = QFileInfo(path).absoluteFilePath();
        output.file = std::move(file);
        s.outputs.push_back(std::move(output));
    }
    // Logged after the output is added, so the line also lands in the new file when its threshold
    // lets Info through.
    log(QStringLiteral("pellucidan"), Info, QStringLiteral("Logging to file: %1").arg(path));
    return true;
}

QString getLogFilePath()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    for (const Output &output : s.outputs) {
        if (output.isFile)
            return output.path;
    }
    return QString();
}

void shutdown()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (s.handlerInstalled) {
        qInstallMessageHandler(s.previousHandler);
        s.handlerInstalled = false;
    }
    // Clearing destroys each QFile, which closes the files. Logger levels stay, and log writes
    // nowhere until outputs are added again.
    s.outputs.clear();
}

} // namespace logging
